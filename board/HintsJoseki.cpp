// The hint: a search for the side to move on a worker thread, shown as a blinking stone until the
// player acts. The joseki marks: the engine's book continuations on a 19-line board in play.

#include <algorithm>
#include <array>
#include <string>

#include "GameEngineInterface.h"
#include "GamePanelManager.h"
#include "HCommon.h"
#include "Lumo/Curve.h"
#include "Lumo/Image.h"
#include "Lumo/Tween.h"
#include "MBridge.h"
#include "MOVE.h"
#include "scenes/Artwork.h"

namespace board {

using Engine = GameEngineInterface;

namespace {

constexpr float kBlinkSecondsEachWay = 1;
constexpr std::uint8_t kJosekiBit = 1;      // drawn
constexpr std::uint8_t kCandidateMark = 2;  // recorded, never drawn

// Board index of (x, y) on an N-line board, or -1 off it.
int IndexOnBoard(int x, int y, int boardSize) {
    return x >= 0 && y >= 0 && x < boardSize && y < boardSize ? y * kBoardStride + x : -1;
}

// The opacity of the hint stone runs 1 -> 0 -> 1, one second each way, over and over.
Lumo::TweenImageColor& BlinkOf(Lumo::Node& stone) {
    if (auto* blink = stone.GetComponent<Lumo::TweenImageColor>()) return *blink;
    auto* blink = stone.AddComponent<Lumo::TweenImageColor>();
    blink->startValue = Lumo::Color::White();
    blink->endValue = {1, 1, 1, 0};
    blink->playTime = 2 * kBlinkSecondsEachWay;
    blink->playMode = Lumo::TweenBase::PlayMode::Loop;
    blink->animationCurve = Lumo::Curve::Keyed({{0, 0, 0, 2}, {0.5f, 1, 2, -2}, {1, 0, -2, 0}});
    blink->SetEnabled(false);
    return *blink;
}

void StopBlink(Lumo::Image& stone) {
    if (auto* blink = stone.GetNode()->GetComponent<Lumo::TweenImageColor>()) blink->SetEnabled(false);
    stone.color.a = 1;
}

// One entry of a candidate list, (y << 8) | x, as a board index; -1 when it names no point.
int CandidateIndex(std::int32_t move) {
    return IndexOnBoard(move & 255, move >> 8, kBoardStride);
}

}  // namespace

// ---- the hint --------------------------------------------------------------------------------------

void GamePanelManager::onClickHintBtn() {
    BoardZoomIn(-1, -1, -1);
    if (isSearching() || m_model.Search().HintPending()) return;
    startHintEngine();
}

void GamePanelManager::startHintEngine() {
    m_model.StartHintSearch();
    disableToolbar();
    lockView();
}

void GamePanelManager::isDoneHintThink() {
    const game::HintAnswer answer = m_model.Search().FinishHint();
    switch (answer.kind) {
        case game::HintAnswer::Kind::Withdrawn:
            break;
        case game::HintAnswer::Kind::Point:
            m_nHintX = answer.x;
            m_nHintY = answer.y;
            m_bDisplayHint = true;
            drawHintStones();
            break;
        case game::HintAnswer::Kind::Pass:
            showAlertWnd(MBridge::ALERT_TYPE_OK, "ヒント パスです", MBridge::ALERT_CALLBACK_HINTPASS);
            break;
    }
    updateToolbar();
}

void GamePanelManager::drawHintStones() {
    const game::GameSnapshot& game = m_model.Snapshot();
    if (game.status != MBridge::SS_ST_PLAY) return;
    const int index = IndexOnBoard(m_nHintX, m_nHintY, m_board.m_nBoardSize());
    if (index < 0 || game.board[static_cast<std::size_t>(index)] != HCommon::SS_EMPTY) return;
    Lumo::Image* stone = m_board.StoneImage(m_nHintX, m_nHintY);
    if (stone == nullptr) return;
    // The 19-line stone on every board size.
    stone->SetSprite(std::string(Scenes::StoneSprite(HCommon::SIZE19, game.turn == HCommon::SS_BLACK)));
    stone->GetNode()->SetActive(true);
    BlinkOf(*stone->GetNode()).PlayForward(true);
}

void GamePanelManager::StopHint() {
    if (m_model.WithdrawHint() && m_nHintX >= 0 && m_nHintY >= 0) {
        if (Lumo::Image* stone = m_board.StoneImage(m_nHintX, m_nHintY)) {
            stone->GetNode()->SetActive(false);
            StopBlink(*stone);
        }
    }
    m_bDisplayHint = false;
    m_nHintX = m_nHintY = -1;
}

// ---- joseki marks ------------------------------------------------------------------------------------

void GamePanelManager::DrawPJMark() {
    removeAllJonsokObj();
    const game::GameSnapshot& game = m_model.Snapshot();
    if (game.status != MBridge::SS_ST_PLAY || m_board.m_nBoardSize() != HCommon::SIZE19) return;
    const int turn = game.turn;
    if (turn != HCommon::SS_BLACK && turn != HCommon::SS_WHITE) return;
    GetPJMark();
    const std::string sprite(turn == HCommon::SS_BLACK ? Scenes::SpriteNames::kBlackJoseki
                                                       : Scenes::SpriteNames::kWhiteJoseki);
    const int lines = m_board.m_nBoardSize();
    for (int y = 0; y < lines; ++y) {
        for (int x = 0; x < lines; ++x) {
            if ((m_byMarkBoard[static_cast<std::size_t>(y * kBoardStride + x)] & kJosekiBit) == 0) continue;
            Lumo::Node* mark = addJonsokObjInStone(m_board.PointView(x, y), lines);
            if (auto* image = mark ? mark->GetComponent<Lumo::Image>() : nullptr) image->SetSprite(sprite);
        }
    }
}

void GamePanelManager::GetPJMark() {
    std::array<std::int32_t, GameEngineInterface::CANDIDATE_COUNT> candidates{};
    std::array<std::int32_t, GameEngineInterface::CANDIDATE_COUNT> joseki{};
    std::int32_t candidateCount = 0;
    std::int32_t josekiCount = 0;
    Engine::DoSS_GetPJMoves(candidateCount, candidates, josekiCount, joseki);
    GetMarkBoard(candidateCount, candidates.data(), josekiCount, joseki.data());
}

// Both lists come in arrays of CANDIDATE_COUNT entries.
void GamePanelManager::GetMarkBoard(int PCount, const std::int32_t* pwPMoves, int JCount,
                                    const std::int32_t* pwJMoves) {
    m_byMarkBoard.fill(0);
    if (m_model.Snapshot().BoardSize() != HCommon::SIZE19) return;
    const auto listed = [](int count) {
        return std::clamp(count, 0, static_cast<int>(GameEngineInterface::CANDIDATE_COUNT));
    };
    for (int i = 0; i < listed(PCount); ++i) {
        const int index = CandidateIndex(pwPMoves[i]);
        if (index >= 0) m_byMarkBoard[static_cast<std::size_t>(index)] = kCandidateMark;
    }
    for (int i = 0; i < listed(JCount); ++i) {
        const int index = CandidateIndex(pwJMoves[i]);
        if (index >= 0) m_byMarkBoard[static_cast<std::size_t>(index)] |= kJosekiBit;
    }
}

void GamePanelManager::removeAllJonsokObj() {
    m_board.RemoveMarkers(Marker::Joseki);  // 19 lines only: no template for another size
}

Lumo::Node* GamePanelManager::findJonsokObjInStone(Lumo::Node* stone, int BoardSize) {
    return m_board.FindMarker(Marker::Joseki, stone, BoardSize);
}

Lumo::Node* GamePanelManager::addJonsokObjInStone(Lumo::Node* stone, int BoardSize) {
    return m_board.AddMarker(Marker::Joseki, stone, BoardSize);
}

}  // namespace board
