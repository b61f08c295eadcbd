/*
 * Converts an SGF game into a sealed record slot file. The target name is checked first, then the
 * SGF is opened, dated, serialized, measured, sealed and written, and the first step that fails
 * ends the import with a reason. The file is written last, so an earlier refusal leaves the target
 * untouched.
 */
#include "ImportCommand.h"

#include <ctime>
#include <variant>

#include "IgoSlot.h"
#include "SgfFile.h"
#include "SlotDigest.h"
#include "SlotFile.h"
#include "SlotFileLimit.h"

namespace IgoSlot {
namespace {

// As the record save screen dates a record: local time, "yyyy-MM-dd HH:mm:ss".
std::string LocalDateNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    // strftime returns the length without the terminator, so the string holds just the 19
    // characters of the date.
    return std::string(text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local));
}

int Refuse(std::ostream& err, const std::string& path, const std::string& reason) {
    err << "igo-slot: " << path << ": " << reason << "\n";
    return EXIT_BAD_FILE;
}

// Why the file cannot take a game record: not a slot's name, or a slot of another kind.
std::optional<std::string> RecordSlotObstacle(const std::string& slotPath) {
    if (std::optional<std::string> reason = ForeignNameReason(slotPath)) return reason;
    // The dereference relies on ForeignNameReason having returned nothing, which means
    // IdentifySlot finds a slot for this name.
    const SlotIdentity slot = *IdentifySlot(slotPath);
    // The kind alone is not enough: slot 109, the game in progress, is also a GameRecord, and the
    // number test keeps an import from writing over it.
    if (slot.kind != SlotKind::GameRecord || slot.number >= RECORD_SLOTS)
        return std::string("holds no game record (only slots 0 to 99 do)");
    return std::nullopt;
}

}  // namespace

int Import(const std::string& sgfPath, const std::string& slotPath, Existing existing, std::ostream& out,
           std::ostream& err) {
    if (std::optional<std::string> obstacle = RecordSlotObstacle(slotPath))
        return Refuse(err, slotPath, *obstacle);
    std::variant<GameKifuData, std::string> opened = sgf::OpenGameFile(sgfPath);
    if (const std::string* reason = std::get_if<std::string>(&opened)) return Refuse(err, sgfPath, *reason);
    GameKifuData& record = std::get<GameKifuData>(opened);
    // The date has to be set before GetBytes so that it is part of the serialized record.
    record.SetDate(LocalDateNow());
    std::vector<std::uint8_t> bytes = record.GetBytes();
    const int slot = IdentifySlot(slotPath)->number;
    // Sealing comes after the record is complete, because a later change to the bytes would no
    // longer match the digest.
    if (bytes.size() > SlotFileLimit::MaxBytes(slot) || !SlotDigest::Seal(bytes))
        return Refuse(err, sgfPath, "does not fit a record slot");
    if (std::optional<std::string> fault = WriteWholeFile(slotPath, bytes, existing))
        return Refuse(err, slotPath, *fault);
    // The first entry is a head and not a move, hence the subtraction: a kifuSize of 1 reports 0
    // moves.
    out << slotPath << ": " << record.kifuSize - 1 << " moves on " << record.playset.nBoardSize << " lines\n";
    return EXIT_OK;
}

}  // namespace IgoSlot
