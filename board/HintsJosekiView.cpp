/*
 * Keeps one hint point and a board of joseki marks, and draws both through the board view.
 * ShowHint stores the point and DrawHint paints it from a snapshot, so the stone can be redrawn
 * until ClearHint forgets it. The marks take two steps: SetMarkBoard turns the engine's lists into
 * bits, then DrawJosekiMarks adds a marker for each point with the joseki bit. DrawJosekiMarks
 * adds without removing, so RemoveJosekiMarks belongs before a redraw.
 */
#include "HintsJosekiView.h"

#include <algorithm>
#include <string>

#include "GameEngineInterface.h"
#include "HCommon.h"
#include "Lumo/Curve.h"
#include "Lumo/Image.h"
#include "Lumo/Node.h"
#include "Lumo/Tween.h"
#include "MBridge.h"
#include "scenes/Artwork.h"

namespace board {

namespace {

constexpr float kBlinkSecondsEachWay = 1;
constexpr std::uint8_t kJosekiBit = 1;      // drawn
// A separate bit from kJosekiBit, so a point in both lists holds 3.
constexpr std::uint8_t kCandidateMark = 2;  // recorded, never drawn

// Board index of (x, y) on an N-line board, or -1 off it.
int IndexOnBoard(int x, int y, int boardSize) {
    // Rows lie kBoardStride apart on every board size. Testing x against the size keeps a column
    // past the edge from landing in the next row.
    return x >= 0 && y >= 0 && x < boardSize && y < boardSize ? y * kBoardStride + x : -1;
}

// The opacity of the hint stone runs 1 -> 0 -> 1, one second each way, over and over.
Lumo::TweenImageColor& BlinkOf(Lumo::Node& stone) {
    // Reuses the stone's own blink, so repeated draws do not stack components.
    if (auto* blink = stone.GetComponent<Lumo::TweenImageColor>()) return *blink;
    auto* blink = stone.AddComponent<Lumo::TweenImageColor>();
    blink->startValue = Lumo::Color::White();
    blink->endValue = {1, 1, 1, 0};
    blink->playTime = 2 * kBlinkSecondsEachWay;
    blink->playMode = Lumo::TweenBase::PlayMode::Loop;
    // The curve reaches 1 at half time and returns to 0, so a single loop of the two-second play
    // covers both fades.
    blink->animationCurve = Lumo::Curve::Keyed({{0, 0, 0, 2}, {0.5f, 1, 2, -2}, {1, 0, -2, 0}});
    blink->SetEnabled(false);
    return *blink;
}

void StopBlink(Lumo::Image& stone) {
    if (auto* blink = stone.GetNode()->GetComponent<Lumo::TweenImageColor>()) blink->SetEnabled(false);
    // The blink may stop in mid-fade; without this the stone would stay partly transparent.
    stone.color.a = 1;
}

// One entry of a candidate list, (y << 8) | x, as a board index; -1 when it names no point.
int CandidateIndex(std::int32_t move) {
    // For example 3843 is 15 * 256 + 3, so x = 3 and y = 15. A negative entry gives a negative y
    // and so -1.
    return IndexOnBoard(move & 255, move >> 8, kBoardStride);
}

}  // namespace

// ---- the hint --------------------------------------------------------------------------------------

void HintsJosekiView::ShowHint(int x, int y, const game::GameSnapshot& game) {
    m_x = x;
    m_y = y;
    m_displayed = true;
    DrawHint(game);
}

void HintsJosekiView::DrawHint(const game::GameSnapshot& game) const {
    if (game.status != MBridge::SS_ST_PLAY) return;
    // A forgotten hint has the point (-1, -1), which gives -1 here and draws nothing.
    const int index = IndexOnBoard(m_x, m_y, m_board.m_nBoardSize());
    if (index < 0 || game.board[static_cast<std::size_t>(index)] != HCommon::SS_EMPTY) return;
    Lumo::Image* stone = m_board.StoneImage(m_x, m_y);
    if (stone == nullptr) return;
    // The 19-line stone on every board size.
    stone->SetSprite(std::string(Scenes::StoneSprite(HCommon::SIZE19, game.turn == HCommon::SS_BLACK)));
    stone->GetNode()->SetActive(true);
    BlinkOf(*stone->GetNode()).PlayForward(true);
}

void HintsJosekiView::ClearHint(bool shown) {
    // The point must still be known here to find its stone, so it is reset only at the end. With
    // `shown` false the stone image is left alone.
    if (shown && m_x >= 0 && m_y >= 0) {
        if (Lumo::Image* stone = m_board.StoneImage(m_x, m_y)) {
            stone->GetNode()->SetActive(false);
            StopBlink(*stone);
        }
    }
    m_displayed = false;
    m_x = m_y = -1;
}

// ---- joseki marks ------------------------------------------------------------------------------------

void HintsJosekiView::SetMarkBoard(int PCount, const std::int32_t* pwPMoves, int JCount,
                                   const std::int32_t* pwJMoves, int lines) {
    // Cleared before the size test, so another board size ends with an empty mark board.
    m_marks.fill(0);
    if (lines != HCommon::SIZE19) return;
    const auto listed = [](int count) {
        // Keeps the loops inside the arrays whatever count arrives; a negative one reads nothing.
        return std::clamp(count, 0, static_cast<int>(GameEngineInterface::CANDIDATE_COUNT));
    };
    for (int i = 0; i < listed(PCount); ++i) {
        const int index = CandidateIndex(pwPMoves[i]);
        if (index >= 0) m_marks[static_cast<std::size_t>(index)] = kCandidateMark;
    }
    for (int i = 0; i < listed(JCount); ++i) {
        const int index = CandidateIndex(pwJMoves[i]);
        // OR keeps the candidate bit: 2 becomes 3, and a repeated entry changes nothing.
        if (index >= 0) m_marks[static_cast<std::size_t>(index)] |= kJosekiBit;
    }
}

void HintsJosekiView::DrawJosekiMarks(int turn) const {
    const std::string sprite(turn == HCommon::SS_BLACK ? Scenes::SpriteNames::kBlackJoseki
                                                       : Scenes::SpriteNames::kWhiteJoseki);
    const int lines = m_board.m_nBoardSize();
    for (int y = 0; y < lines; ++y) {
        for (int x = 0; x < lines; ++x) {
            // Values 1 and 3 pass and are drawn; 2, a plain candidate, is skipped.
            if ((m_marks[static_cast<std::size_t>(y * kBoardStride + x)] & kJosekiBit) == 0) continue;
            Lumo::Node* mark = m_board.AddMarker(Marker::Joseki, m_board.PointView(x, y), lines);
            if (auto* image = mark ? mark->GetComponent<Lumo::Image>() : nullptr) image->SetSprite(sprite);
        }
    }
}

void HintsJosekiView::RemoveJosekiMarks() const {
    m_board.RemoveMarkers(Marker::Joseki);  // 19 lines only: no template for another size
}

}  // namespace board
