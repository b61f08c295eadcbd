// Any bytes as an SGF file: the reader either refuses them or gives a record that the engine
// check takes and that, written out again, reads back as the same game.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "RecordCheck.h"
#include "SgfRecordReader.h"
#include "SgfWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto read = sgf::ReadGameRecord(std::string_view(reinterpret_cast<const char*>(data), size));
    const GameKifuData* record = std::get_if<GameKifuData>(&read);
    if (record == nullptr) return 0;
    if (sgf::WriteObstacle(*record)) std::abort();
    auto again = sgf::ReadGameRecord(sgf::WriteSgf(*record, {"b", "w", "t", std::nullopt}));
    const GameKifuData* back = std::get_if<GameKifuData>(&again);
    if (back == nullptr || back->Kifu != record->Kifu || back->byIniBoard != record->byIniBoard ||
        !(back->playset == record->playset))
        std::abort();
    (void)sgf::CheckedRecord(*record);
    return 0;
}
