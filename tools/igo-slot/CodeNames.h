#pragma once

#include <cstdint>
#include <string>

// Readable names for the numbers stored in slot files; unknown numbers are named as such.
namespace IgoSlot {

std::string StatusName(std::int32_t gameStatus);
std::string RuleName(std::int32_t rule);
std::string LevelText(std::int32_t level);
// "human", "computer (二段)" and so on, the level being the record's computer level.
std::string PlayerText(std::int32_t playerKind, std::int32_t level);
std::string GameTypeName(std::int32_t gameType);
std::string SenteName(std::int32_t humanID);
std::string LastMoveName(std::int32_t lastStone);
std::string ZoomModeName(std::int32_t zoomMode);
std::string ControlModeName(std::int32_t controlMode);
std::string BoardIndexText(std::int32_t boardID);
std::string HandicapIndexText(std::int32_t handiID);
std::string KomiIndexText(std::int32_t komiID);
// Komi in tenths of a point as a decimal number: 65 -> "6.5".
std::string KomiText(std::int64_t tenths);

// A stored text for a terminal or SGF: the terminators dropped, other control characters as spaces.
std::string PrintableText(const std::string& stored);

}  // namespace IgoSlot
