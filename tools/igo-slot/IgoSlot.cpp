/*
 * Checks the command line and routes it: "import" goes to Import, while "show" and "sgf" read a
 * slot file, decode it and print the result. RunCommand starts from bytes in memory, so decoding
 * and printing can run without a file on disk. Usage and Refuse each write one line to the error
 * stream and return the matching exit status.
 */
#include "IgoSlot.h"

#include <optional>

#include "ImportCommand.h"
#include "SgfCommand.h"
#include "ShowCommand.h"
#include "SlotFile.h"

namespace IgoSlot {
namespace {

constexpr std::string_view USAGE =
    "usage: igo-slot show FILE | igo-slot sgf FILE | igo-slot import FILE.sgf SLOT_FILE [--force]";

// "import" is absent because it writes a slot instead of decoding one; Main branches to it before
// asking here.
bool IsCommand(std::string_view command) {
    return command == "show" || command == "sgf";
}

int Usage(std::ostream& err) {
    err << USAGE << "\n";
    return EXIT_USAGE;
}

int Refuse(std::ostream& err, std::string_view path, const std::string& reason) {
    err << "igo-slot: " << path << ": " << reason << "\n";
    return EXIT_BAD_FILE;
}

// Settings and gallery slots decode without a game record and are refused first. SgfObstacle must
// then come back empty before GameRecordSgf may be called.
int Sgf(const DecodedSlot& slot, std::string_view path, std::ostream& out, std::ostream& err) {
    if (!slot.gameRecord) return Refuse(err, path, "holds no game record (only slots 0 to 99 do)");
    if (std::optional<std::string> obstacle = SgfObstacle(*slot.gameRecord))
        return Refuse(err, path, *obstacle);
    out << GameRecordSgf(*slot.gameRecord);
    return EXIT_OK;
}

}  // namespace

int RunCommand(std::string_view command, std::string_view path, std::span<const std::uint8_t> bytes,
               std::ostream& out, std::ostream& err) {
    if (!IsCommand(command)) return Usage(err);
    std::variant<DecodedSlot, std::string> decoded = DecodeSlot(path, bytes);
    if (const std::string* reason = std::get_if<std::string>(&decoded)) return Refuse(err, path, *reason);
    const DecodedSlot& slot = std::get<DecodedSlot>(decoded);
    if (command == "sgf") return Sgf(slot, path, out, err);
    PrintSlot(slot, out);
    return EXIT_OK;
}

namespace {

// "import FILE.sgf SLOT_FILE", with "--force" anywhere after the command.
int ImportMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Anything but "--force" counts as a path, so a mistyped option beside two paths makes a third
    // and ends in the usage text.
    std::vector<std::string> paths;
    Existing existing = Existing::Kept;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--force")
            existing = Existing::Replaced;
        else
            paths.push_back(args[i]);
    }
    if (paths.size() != 2) return Usage(err);
    return Import(paths[0], paths[1], existing, out, err);
}

}  // namespace

int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Tested before the argument count, since an import takes two paths and an optional flag, not
    // the single path of the other commands.
    if (!args.empty() && args[0] == "import") return ImportMain(args, out, err);
    if (args.size() != 2 || !IsCommand(args[0])) return Usage(err);
    std::variant<std::vector<std::uint8_t>, std::string> file = ReadSlotFile(args[1]);
    if (const std::string* reason = std::get_if<std::string>(&file)) return Refuse(err, args[1], *reason);
    return RunCommand(args[0], args[1], std::get<std::vector<std::uint8_t>>(file), out, err);
}

}  // namespace IgoSlot
