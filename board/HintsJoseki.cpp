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
#include "MarkerCopies.h"
#include "scenes/Artwork.h"

namespace board {

using Engine = GameEngineInterface;

namespace {

constexpr float kBlinkSecondsEachWay = 1;
constexpr std::uint8_t kJosekiBit = 1;    // drawn
constexpr std::uint8_t kCandidateMark = 2;  // recorded, never drawn

bool IsBlackToMove() { return Engine::DoSS_GetTurn() == HCommon::SS_BLACK; }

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
    if (isSearching() || m_bShowHint) return;
    startHintEngine();
}

void GamePanelManager::startHintEngine() {
    m_bThink.store(MBridge::COM_THINK_START, std::memory_order_release);
    m_bHintThink.store(MBridge::COM_THINK_START, std::memory_order_release);
    disableToolbar();
    lockView();
    startWorker(&GamePanelManager::thinkHint);
}

void GamePanelManager::thinkHint() {
    Engine::DoSS_GetPlayInfo(m_oldSet);
    PLAY_SETTING hintSet = m_oldSet;
    const int engineId = MBridge::SS_ENGINE5_1 + hintSet.nComLevel;
    hintSet.nMasterEngine = engineId;
    const int turn = Engine::DoSS_GetTurn();
    if (turn == HCommon::SS_BLACK) {
        hintSet.nBlackPlayer = engineId;
        hintSet.nWhitePlayer = MBridge::SS_MAN;
    } else if (turn == HCommon::SS_WHITE) {
        hintSet.nWhitePlayer = engineId;
        hintSet.nBlackPlayer = MBridge::SS_MAN;
    }
    Engine::DoSS_SetPlayInfo(hintSet, false);  // the engine now plays the side to move

    // Marked as searching before the hint counts as started, so that a withdrawal in between
    // never takes the previous search's stored move for this hint's.
    m_bThinkEngine = true;
    m_bShowHint = true;
    const int found = Engine::DoHEngineFindMove(turn);
    Engine::DoSS_SetThinkedMove(found == HCommon::GAME_PASS ? -1 : found);
    m_bThinkEngine = false;
    Engine::DoSS_SetTimerFlag(0);
    m_bThink.store(MBridge::COM_THINK_NONE, std::memory_order_release);
    m_bHintThink.store(MBridge::COM_THINK_END, std::memory_order_release);
}

void GamePanelManager::isDoneHintThink() {
    MOVE move;
    move.nStoneColor = static_cast<std::int16_t>(Engine::DoSS_GetComColor());
    move.nStoneNum = static_cast<std::int16_t>(Engine::DoSS_GetCurrentNum() + 1);
    Engine::DoSS_GetMove(MBridge::THINK_MAIN, move);
    Engine::DoSS_SetPlayInfo(m_oldSet, false);
    // A hint withdrawn while it was searching shows nothing when the search comes back.
    if (!m_bShowHint) {
        updateToolbar();
        return;
    }
    if (move.x != -1) {
        Engine::DoSS_GetBoard(byBoard);
        const int index = IndexOnBoard(move.x, move.y, m_nBoardSize);
        if (index >= 0 && byBoard[static_cast<std::size_t>(index)] == HCommon::SS_EMPTY) {
            m_nHintX = move.x;
            m_nHintY = move.y;
            m_bDisplayHint = true;
            drawHintStones();
            updateToolbar();
            return;
        }
    }
    m_bShowHint = false;
    showAlertWnd(MBridge::ALERT_TYPE_OK, "ヒント パスです", MBridge::ALERT_CALLBACK_HINTPASS);
    updateToolbar();
}

void GamePanelManager::drawHintStones() {
    if (Engine::DoSS_GetStatus() != MBridge::SS_ST_PLAY) return;
    Engine::DoSS_GetBoard(byBoard);
    const int index = IndexOnBoard(m_nHintX, m_nHintY, m_nBoardSize);
    if (index < 0 || byBoard[static_cast<std::size_t>(index)] != HCommon::SS_EMPTY) return;
    Lumo::Image* stone = StoneImage(m_nHintX, m_nHintY);
    if (stone == nullptr) return;
    // The 19-line stone on every board size.
    stone->SetSprite(std::string(Scenes::StoneSprite(HCommon::SIZE19, IsBlackToMove())));
    stone->GetNode()->SetActive(true);
    BlinkOf(*stone->GetNode()).PlayForward(true);
}

void GamePanelManager::StopHint() {
    if (m_bShowHint) {
        const bool searching = m_bThinkEngine;
        Engine::DoSS_StopThink();
        if (searching) {
            Engine::DoSS_SetPlayInfo(m_oldSet, false);
        } else {
            // The stored move is a board index; a pass is stored as -1 and names no entry.
            const int index = Engine::DoSS_GetThinkedMove();
            if (index >= 0 && index < kBoardCells) {
                Engine::DoSS_GetBoard(byBoard);
                byBoard[static_cast<std::size_t>(index)] = HCommon::SS_EMPTY;
                Engine::DoSS_SetBoard(byBoard);
            }
        }
        m_bShowHint = false;
        if (m_nHintX >= 0 && m_nHintY >= 0) {
            if (Lumo::Image* stone = StoneImage(m_nHintX, m_nHintY)) {
                stone->GetNode()->SetActive(false);
                StopBlink(*stone);
            }
        }
    }
    m_bDisplayHint = false;
    m_nHintX = m_nHintY = -1;
}

// ---- joseki marks ------------------------------------------------------------------------------------

void GamePanelManager::DrawPJMark() {
    removeAllJonsokObj();
    if (Engine::DoSS_GetStatus() != MBridge::SS_ST_PLAY || m_nBoardSize != HCommon::SIZE19) return;
    const int turn = Engine::DoSS_GetTurn();
    if (turn != HCommon::SS_BLACK && turn != HCommon::SS_WHITE) return;
    GetPJMark();
    const std::string sprite(turn == HCommon::SS_BLACK ? Scenes::SpriteNames::kBlackJoseki
                                                       : Scenes::SpriteNames::kWhiteJoseki);
    for (int y = 0; y < m_nBoardSize; ++y) {
        for (int x = 0; x < m_nBoardSize; ++x) {
            if ((m_byMarkBoard[static_cast<std::size_t>(y * kBoardStride + x)] & kJosekiBit) == 0) continue;
            Lumo::Node* mark = addJonsokObjInStone(PointView(x, y), m_nBoardSize);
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
void GamePanelManager::GetMarkBoard(int PCount, const std::int32_t* pwPMoves, int JCount, const std::int32_t* pwJMoves) {
    m_byMarkBoard.fill(0);
    if (Engine::DoSS_GetBoardSize() != HCommon::SIZE19) return;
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
    if (m_nBoardSize != HCommon::SIZE19) return;
    for (int y = 0; y < m_nBoardSize; ++y)
        for (int x = 0; x < m_nBoardSize; ++x)
            Lumo::Node::Destroy(findJonsokObjInStone(PointView(x, y), m_nBoardSize));
}

Lumo::Node* GamePanelManager::findJonsokObjInStone(Lumo::Node* stone, int BoardSize) {
    return FindCopy(stone, TemplateFor(BoardSize, nullptr, nullptr, jongsok19));
}

Lumo::Node* GamePanelManager::addJonsokObjInStone(Lumo::Node* stone, int BoardSize) {
    return AddCopy(stone, TemplateFor(BoardSize, nullptr, nullptr, jongsok19));
}

}  // namespace board
