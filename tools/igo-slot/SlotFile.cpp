/*
 * Tells from a file's name which slot it is, reads it within that slot's size limit, and decodes
 * it once the digest matches. Reading and decoding each check the name themselves, so either can
 * be called alone. After ForeignNameReason returns nothing, IdentifySlot is dereferenced without
 * another test, so the two must keep agreeing.
 */
#include "SlotFile.h"

#include <charconv>
#include <filesystem>

#include "SlotDigest.h"
#include "SlotFileLimit.h"
#include "igo/system/WholeFile.h"

namespace IgoSlot {
namespace {

// A leading zero is refused so that "07" is not a second name for slot 7, while "0" itself passes.
std::optional<int> PlainDecimal(std::string_view digits) {
    if (digits.empty() || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Two failures are caught: a number too large for int sets the error, and trailing text as in
    // "12a" leaves the end pointer short of the last character.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<SlotIdentity> IdentifySlot(std::string_view path) {
    const std::string name = std::filesystem::path(path).filename().string();
    constexpr std::string_view prefix = "Slot_", suffix = ".dat";
    // Comparing with <= demands at least one character between prefix and suffix, so "Slot_.dat"
    // is refused.
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(suffix)) {
        return std::nullopt;
    }
    std::optional<int> number = PlainDecimal(
        std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - suffix.size()));
    if (!number) return std::nullopt;
    // Slot 109 lies outside the first hundred but holds the same kind of record. Numbers that fit
    // none of these tests, 100 to 107 and 110 to 599, fall through to nothing.
    if (*number < RECORD_SLOTS || *number == KEPT_GAME_SLOT)
        return SlotIdentity{*number, SlotKind::GameRecord};
    if (*number == SETTINGS_SLOT) return SlotIdentity{*number, SlotKind::Settings};
    if (*number >= FIRST_GALLERY_SLOT) return SlotIdentity{*number, SlotKind::GalleryProgress};
    return std::nullopt;
}

std::optional<std::string> ForeignNameReason(std::string_view path) {
    if (IdentifySlot(path)) return std::nullopt;
    return "not a save slot (the game names them Slot_0.dat to Slot_99.dat, Slot_108.dat, Slot_109.dat and "
           "Slot_600.dat on)";
}

std::variant<std::vector<std::uint8_t>, std::string> ReadSlotFile(const std::string& path) {
    if (std::optional<std::string> reason = ForeignNameReason(path)) return *reason;
    // The limit depends on the slot number, so the name has to be identified before the file is
    // read.
    const std::size_t limit = SlotFileLimit::MaxBytes(IdentifySlot(path)->number);
    std::optional<std::vector<std::uint8_t>> bytes =
        igo::system::WholeFile::Read(path, limit, igo::system::WholeFile::Links::Followed);
    if (!bytes)
        return "cannot be read (missing, not a regular file, or over " + std::to_string(limit) +
               " bytes, the most this slot holds)";
    return std::move(*bytes);
}

std::optional<std::string> RejectionReason(std::string_view path, std::span<const std::uint8_t> bytes) {
    if (std::optional<std::string> reason = ForeignNameReason(path)) return reason;
    if (bytes.size() < 16) return "too short to be a save slot (" + std::to_string(bytes.size()) + " bytes)";
    if (!SlotDigest::Matches(bytes))
        return "digest does not match: the file is damaged or was not written by the game";
    return std::nullopt;
}

std::variant<DecodedSlot, std::string> DecodeSlot(std::string_view path,
                                                  std::span<const std::uint8_t> bytes) {
    if (std::optional<std::string> reason = RejectionReason(path, bytes)) return *reason;
    // Both records start empty, and only the one that fits the slot's kind is created and loaded
    // below.
    DecodedSlot slot{*IdentifySlot(path), bytes.size(), std::nullopt, std::nullopt};
    // Stays true for gallery progress, which no branch below loads, so such a slot is accepted on
    // its name and digest alone.
    bool whole = true;
    if (slot.identity.kind == SlotKind::GameRecord) {
        whole = slot.gameRecord.emplace().Load(bytes);
    } else if (slot.identity.kind == SlotKind::Settings) {
        whole = slot.settings.emplace().Load(bytes);
    }
    // A failed Load may leave a partly filled record; returning the reason instead of the slot
    // keeps it from callers.
    if (!whole)
        return std::string("the record does not fit the file: it is truncated or holds impossible counts");
    return slot;
}

}  // namespace IgoSlot
