#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "GameKifuData.h"
#include "GameSaveData.h"

namespace IgoSlot {

inline constexpr int RECORD_SLOTS = 100;
inline constexpr int SETTINGS_SLOT = 108;
// The game in progress, kept as a game record.
inline constexpr int KEPT_GAME_SLOT = 109;
inline constexpr int FIRST_GALLERY_SLOT = 600;

enum class SlotKind { GameRecord, Settings, GalleryProgress };

struct SlotIdentity {
    int number = 0;
    SlotKind kind = SlotKind::GameRecord;
};

// The slot a file holds, from its name "Slot_<n>.dat" (any folder); nothing for a foreign name.
std::optional<SlotIdentity> IdentifySlot(std::string_view path);

// Why a file of that name is no slot of the game; nothing for a slot's name.
std::optional<std::string> ForeignNameReason(std::string_view path);

// The bytes of a slot file, read only when it is a regular file no larger than its slot's record can
// be (a link is followed: the tool's user names the file). Otherwise, or for a foreign name, the reason.
std::variant<std::vector<std::uint8_t>, std::string> ReadSlotFile(const std::string& path);

// Why a slot file cannot be decoded: a foreign name, too short, or a digest that does not match.
// Nothing when the file is fit to decode.
std::optional<std::string> RejectionReason(std::string_view path, std::span<const std::uint8_t> bytes);

// A slot file that passed every check, with its record decoded (gallery progress is not decoded).
struct DecodedSlot {
    SlotIdentity identity;
    std::size_t fileSize = 0;
    std::optional<GameKifuData> gameRecord;
    std::optional<GameSaveData> settings;
};

// The decoded slot, or the reason it cannot be decoded: one of RejectionReason's, or a record
// that does not fit its file (truncated, or with impossible counts).
std::variant<DecodedSlot, std::string> DecodeSlot(std::string_view path, std::span<const std::uint8_t> bytes);

}  // namespace IgoSlot
