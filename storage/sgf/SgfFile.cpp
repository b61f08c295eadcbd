/*
 * Takes a path through three steps, each of which can end in a message instead of a record:
 * bounded read, SGF parsing, then the check of the moves.
 */
#include "SgfFile.h"

#include <string_view>

#include "RecordCheck.h"
#include "SgfRecordReader.h"
#include "igo/system/WholeFile.h"

namespace sgf {

std::variant<GameKifuData, std::string> OpenGameFile(const std::string& path) {
    namespace file = igo::system::WholeFile;
    const auto bytes = file::Read(path, MAX_FILE_BYTES, file::Links::Followed);
    if (!bytes) return std::string("not a regular file of at most 4 MiB that can be read");
    // The view borrows from `bytes`, which therefore has to outlive the parsing.
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    std::variant<GameKifuData, std::string> read = ReadGameRecord(text);
    if (std::holds_alternative<std::string>(read)) return read;
    return CheckedRecord(std::get<GameKifuData>(read));
}

}  // namespace sgf
