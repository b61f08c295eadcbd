/*
 * Prints a decoded slot as lines of text, passing codes through the CodeNames functions and points
 * through GtpCoordinate. PrintSlot writes a header and then the part that fits the slot; a game
 * record continues with its start position and its moves. Unknown colours, codes and points are
 * printed with their numbers instead of stopping the output, so an odd record can still be
 * inspected.
 */
#include "ShowCommand.h"

#include <string>

#include "CodeNames.h"
#include "GtpCoordinate.h"
#include "HCommon.h"

namespace IgoSlot {
namespace {

std::string ColourLetter(std::int32_t colour) {
    if (colour == HCommon::SS_BLACK) return "B";
    if (colour == HCommon::SS_WHITE) return "W";
    return "colour " + std::to_string(colour);
}

// The pass test comes first because (-1, -1) would otherwise be reported as off the board. Both
// coordinates must be -1: (-1, 3) is not a pass and prints its raw values.
std::string PointText(std::int32_t x, std::int32_t y, std::int32_t boardSize) {
    if (x == -1 && y == -1) return "pass";
    std::optional<std::string> gtp = GtpCoordinate(x, y, boardSize);
    return gtp ? *gtp : "off the board (x " + std::to_string(x) + ", y " + std::to_string(y) + ")";
}

void PrintSettings(const GameSaveData& s, std::ostream& out) {
    out << "s_bEffect: " << (s.s_bEffect ? "true (effect sounds on)" : "false (effect sounds off)") << "\n"
        << "s_nLastStone: " << LastMoveName(s.s_nLastStone) << "\n"
        << "s_bJoseki: " << (s.s_bJoseki ? "true (joseki marks shown)" : "false (joseki marks hidden)")
        << "\n"
        << "s_nZoomMode: " << ZoomModeName(s.s_nZoomMode) << "\n"
        << "s_nControlMode: " << ControlModeName(s.s_nControlMode) << "\n"
        << "s_nGameType: " << GameTypeName(s.s_nGameType) << "\n"
        << "s_nHumanID: " << SenteName(s.s_nHumanID) << "\n"
        << "s_nLevel: " << LevelText(s.s_nLevel) << "\n"
        << "s_nBoardID: " << BoardIndexText(s.s_nBoardID) << "\n"
        << "s_nHandiID: " << HandicapIndexText(s.s_nHandiID) << "\n"
        << "s_nKomiID: " << KomiIndexText(s.s_nKomiID) << "\n";
}

void PrintStartPosition(const GameKifuData& k, std::ostream& out) {
    const std::int32_t size = k.playset.nBoardSize;
    // The stones are gathered into a string first, since their count is printed ahead of the list.
    std::string stones;
    int count = 0;
    // The limit of 19 applies on top of the stored size, so a record claiming a larger board
    // cannot push x or y beyond the 19 by 19 layout.
    for (std::int32_t y = 0; y < size && y < 19; ++y) {
        for (std::int32_t x = 0; x < size && x < 19; ++x) {
            // Rows are 19 cells apart whatever the board size: on 9 lines the point (2, 1) is at 2
            // + 19 * 1 = 21, not at 11.
            const std::uint8_t point = k.byIniBoard[std::size_t(x + 19 * y)];
            if (point == HCommon::SS_EMPTY) continue;
            stones += "  " + ColourLetter(point) + " " + PointText(x, y, size) + "\n";
            ++count;
        }
    }
    out << "start position: " << count << " stones\n" << stones;
}

void PrintMoves(const GameKifuData& k, std::ostream& out) {
    const std::int32_t size = k.playset.nBoardSize;
    const std::size_t entries = k.Kifu.size();
    // Entry 0 is the head, so 5 entries mean 4 moves. The empty case is handled apart because 0 -
    // 1 would wrap around to a huge unsigned number.
    out << "moves: " << (entries == 0 ? 0 : entries - 1);
    if (entries > 0) out << " (head entry counts " << k.Kifu[0].nStoneNum << ")";
    out << "\n";
    // Starts after the head entry; the number shown for each move is the stored nStoneNum, not the
    // loop index.
    for (std::size_t i = 1; i < entries; ++i) {
        const MOVE& m = k.Kifu[i];
        out << "  " << m.nStoneNum << " " << ColourLetter(m.nStoneColor) << " " << PointText(m.x, m.y, size)
            << "\n";
    }
}

// The komi here is already in tenths of a point, so 65 prints as "6.5", unlike the settings'
// s_nKomiID, which is an index. Title and date are stored text and go through PrintableText so
// that control characters do not reach the terminal.
void PrintGameRecord(const GameKifuData& k, std::ostream& out) {
    const PLAY_SETTING& p = k.playset;
    out << "title: " << PrintableText(k.name) << "\n"
        << "date: " << PrintableText(k.date) << "\n"
        << "status: " << StatusName(k.gameStatus) << "\n"
        << "resigned: " << (k.toryo != 0 ? "yes" : "no") << "\n"
        << "character: " << k.nSelChaNum << "\n"
        << "black: " << PlayerText(p.nBlackPlayer, p.nComLevel) << "\n"
        << "white: " << PlayerText(p.nWhitePlayer, p.nComLevel) << "\n"
        << "board size: " << p.nBoardSize << "\n"
        << "handicap: " << p.nHandicap << "\n"
        << "komi: " << KomiText(p.nGomi) << "\n"
        << "level: " << LevelText(p.nComLevel) << "\n"
        << "rule: " << RuleName(p.nRule) << "\n";
    PrintStartPosition(k, out);
    PrintMoves(k, out);
}

const char* KindText(SlotKind kind) {
    switch (kind) {
        case SlotKind::GameRecord:
            return "game record";
        case SlotKind::Settings:
            return "settings";
        case SlotKind::GalleryProgress:
            return "gallery progress";
    }
    // Reached only by a value outside the enumerators; the switch has no default.
    return "";
}

}  // namespace

// The digest line is fixed text, not a check. It holds because DecodeSlot returns a slot only
// after the digest matched, so a DecodedSlot put together elsewhere would make it untrue.
void PrintSlot(const DecodedSlot& slot, std::ostream& out) {
    out << "slot: " << slot.identity.number << " (" << KindText(slot.identity.kind) << ", " << slot.fileSize
        << " bytes)\n"
        << "digest: matches\n";
    if (slot.settings) PrintSettings(*slot.settings, out);
    if (slot.gameRecord) PrintGameRecord(*slot.gameRecord, out);
    // Gallery slots carry neither settings nor a game record, so the character is worked out from
    // the slot number: slot 603 gives 603 - 600 = 3.
    if (slot.identity.kind == SlotKind::GalleryProgress) {
        out << "character: " << slot.identity.number - FIRST_GALLERY_SLOT
            << " (the progress record itself is not decoded)\n";
    }
}

}  // namespace IgoSlot
