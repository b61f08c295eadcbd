/*
 * Turns the integer codes of a decoded slot into text for a reader. Functions with a fixed table
 * of names pass it to NameOf, while the level, handicap and komi functions work their text out
 * from the value. Nothing here rejects a number: a code without a name still prints, so raw file
 * contents can be passed in unchecked. The functions keep no state and return fresh strings.
 */
#include "CodeNames.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

#include "Global.h"
#include "MBridge.h"

namespace IgoSlot {
namespace {

using NamedValue = std::pair<std::int32_t, std::string_view>;

// Scans the table in order, so the first row with a matching code wins. The number is printed
// either way: with the board table, 2 gives "2 (19 lines)" and 7 gives "7 (unknown)". An array
// size larger than the rows given would add {0, ""} entries, which would match code 0 if no
// earlier row did.
template <std::size_t N>
std::string NameOf(std::int32_t value, const std::array<NamedValue, N>& names) {
    for (const auto& [known, name] : names)
        if (known == value) return std::to_string(value) + " (" + std::string(name) + ")";
    return std::to_string(value) + " (unknown)";
}

}  // namespace

std::string StatusName(std::int32_t gameStatus) {
    static constexpr std::array<NamedValue, 9> names{{
        {MBridge::SS_ST_NONE, "SS_ST_NONE"},
        {MBridge::SS_ST_REPLAY, "SS_ST_REPLAY, replaying"},
        {MBridge::SS_ST_EDIT_TERR, "SS_ST_EDIT_TERR, territory preview"},
        {MBridge::SS_ST_EDIT, "SS_ST_EDIT"},
        {MBridge::SS_ST_PLAY, "SS_ST_PLAY, in play"},
        {MBridge::SS_ST_AUTOPLAY, "SS_ST_AUTOPLAY"},
        {MBridge::SS_ST_NETPLAY, "SS_ST_NETPLAY"},
        {MBridge::SS_ST_INTERNETPLAY, "SS_ST_INTERNETPLAY"},
        {MBridge::SS_ST_GAMEOVER, "SS_ST_GAMEOVER, game over"},
    }};
    return NameOf(gameStatus, names);
}

std::string RuleName(std::int32_t rule) {
    static constexpr std::array<NamedValue, 3> names{{
        {MBridge::SS_RULE_KOREA, "SS_RULE_KOREA"},
        {MBridge::SS_RULE_JAPAN, "SS_RULE_JAPAN"},
        {MBridge::SS_RULE_CHINA, "SS_RULE_CHINA"},
    }};
    return NameOf(rule, names);
}

// The level keeps its number in front; when Global::LevelName has no name for it, "unknown" fills
// the brackets.
std::string LevelText(std::int32_t level) {
    std::optional<std::string_view> name = Global::LevelName(level);
    return std::to_string(level) + " (" + (name ? std::string(*name) : std::string("unknown")) + ")";
}

// The level matters only once the kind is known to be a computer, so a human or network player
// never shows one.
std::string PlayerText(std::int32_t playerKind, std::int32_t level) {
    if (playerKind == MBridge::SS_MAN) return "human";
    if (playerKind == MBridge::SS_NET) return "network player";
    if (!MBridge::IsComputer(playerKind)) return "player kind " + std::to_string(playerKind);
    std::optional<std::string_view> name = Global::LevelName(level);
    // An unnamed level falls back to its number here, as in "computer (level N)", so the text
    // still tells levels apart.
    return "computer (" + (name ? std::string(*name) : "level " + std::to_string(level)) + ")";
}

// The enumerators are cast to integers, rather than the stored value to the enum, so any number
// from a file can be compared and printed.
std::string GameTypeName(std::int32_t gameType) {
    static constexpr std::array<NamedValue, 3> names{{
        {std::int32_t(IgoGame::GAME_TYPE::COM_MAN), "COM_MAN, against the computer"},
        {std::int32_t(IgoGame::GAME_TYPE::MAN_MAN), "MAN_MAN, two players"},
        {std::int32_t(IgoGame::GAME_TYPE::COM_COM), "COM_COM"},
    }};
    return NameOf(gameType, names);
}

std::string SenteName(std::int32_t humanID) {
    static constexpr std::array<NamedValue, 3> names{{
        {std::int32_t(IgoGame::SENTE::SENTE_MAN), "SENTE_MAN, the human takes Black"},
        {std::int32_t(IgoGame::SENTE::SENTE_COM), "SENTE_COM, the computer takes Black"},
        {std::int32_t(IgoGame::SENTE::SENTE_NIGIRI), "SENTE_NIGIRI"},
    }};
    return NameOf(humanID, names);
}

std::string LastMoveName(std::int32_t lastStone) {
    static constexpr std::array<NamedValue, 3> names{{
        {std::int32_t(IgoGame::LASTMOVE_ID::LASTMOVE_NONE), "LASTMOVE_NONE"},
        {std::int32_t(IgoGame::LASTMOVE_ID::LASTMOVE_NUMBER), "LASTMOVE_NUMBER"},
        {std::int32_t(IgoGame::LASTMOVE_ID::LASTMOVE_RECT), "LASTMOVE_RECT"},
    }};
    return NameOf(lastStone, names);
}

std::string ZoomModeName(std::int32_t zoomMode) {
    static constexpr std::array<NamedValue, 3> names{{
        {std::int32_t(IgoGame::ZOOM_MODE::ZOOM_NONE), "ZOOM_NONE"},
        {std::int32_t(IgoGame::ZOOM_MODE::ZOOM_AUTO), "ZOOM_AUTO"},
        {std::int32_t(IgoGame::ZOOM_MODE::ZOOM_MANUAL), "ZOOM_MANUAL"},
    }};
    return NameOf(zoomMode, names);
}

std::string ControlModeName(std::int32_t controlMode) {
    static constexpr std::array<NamedValue, 3> names{{
        {std::int32_t(IgoGame::CONTROL_MODE::CONTROL_TOUCH), "CONTROL_TOUCH"},
        {std::int32_t(IgoGame::CONTROL_MODE::CONTROL_CURSOR), "CONTROL_CURSOR"},
        {std::int32_t(IgoGame::CONTROL_MODE::CONTROL_MANUAL), "CONTROL_MANUAL"},
    }};
    return NameOf(controlMode, names);
}

// The stored value is an index and not a line count: 1 means 13 lines, while 13 itself would print
// as "13 (unknown)".
std::string BoardIndexText(std::int32_t boardID) {
    static constexpr std::array<NamedValue, 3> names{{{0, "9 lines"}, {1, "13 lines"}, {2, "19 lines"}}};
    return NameOf(boardID, names);
}

// Index 0 is no handicap and each later index is one stone more than its number, so 1 gives "1 (2
// stones)" and 8 gives "8 (9 stones)". The sum is done in 64 bits, so the largest 32-bit index
// does not overflow.
std::string HandicapIndexText(std::int32_t handiID) {
    if (handiID == 0) return "0 (no handicap)";
    if (handiID < 0) return std::to_string(handiID) + " (unknown)";
    return std::to_string(handiID) + " (" + std::to_string(std::int64_t(handiID) + 1) + " stones)";
}

// The index counts half points, which are 5 tenths each: 13 becomes 65 tenths and prints "13 (komi
// 6.5)". Widening before the multiplication keeps large indexes from overflowing.
std::string KomiIndexText(std::int32_t komiID) {
    return std::to_string(komiID) + " (komi " + KomiText(std::int64_t(komiID) * 5) + ")";
}

// The sign is written separately because integer division drops it for values under one point: -5
// / 10 is 0, yet the text must be "-0.5".
std::string KomiText(std::int64_t tenths) {
    const std::int64_t magnitude = std::llabs(tenths);
    return (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
}

std::string PrintableText(const std::string& stored) {
    std::string text = stored;
    while (!text.empty() && text.back() == '\0') text.pop_back();
    // Only terminators at the end were dropped, so a zero byte inside the text becomes a space
    // here. The cast to unsigned char matters where char is signed: bytes of 0x80 and above, as in
    // UTF-8 Japanese, would otherwise compare as negative and be blanked.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return text;
}

}  // namespace IgoSlot
