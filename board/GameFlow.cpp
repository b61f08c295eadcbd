// Entering the board, the turn cycle, the computer's move on a worker thread, pass, resignation,
// take-back and the end of the game. The engine holds the game; every step reads it afresh.

#include <algorithm>
#include <chrono>
#include <utility>

#include "GameEngineInterface.h"
#include "GamePanelManager.h"
#include "Global.h"
#include "HCommon.h"
#include "InstalledCharacter.h"
#include "Lumo/ClipPanel.h"
#include "Lumo/Image.h"
#include "Lumo/Scene.h"
#include "Lumo/TransformUtils.h"
#include "MBridge.h"
#include "MOVE.h"
#include "PointViewNames.h"
#include "SaveErrNotice.h"
#include "SimpleZipDownloader.h"

namespace board {

using Engine = GameEngineInterface;
using IgoGame::CONTROL_MODE;
using IgoGame::GAME_TYPE;
using IgoGame::ZOOM_MODE;

namespace {

// From move 401 on only passes are taken.
constexpr int kLastNumberedMove = 400;

// The human's path refuses exactly these placement results; the computer's every negative one.
bool RefusesHumanMove(int result) {
    return result == HCommon::SS_NOTPLACE || result == HCommon::SS_COUNTOVER || result == HCommon::SS_PRESTONE ||
           result == HCommon::SS_PAEPOS || result == HCommon::SS_NOSTONE;
}

// The next move of the colour to move, numbered after the current position.
MOVE NextMove(int x, int y) {
    MOVE move;
    move.x = static_cast<std::int16_t>(x);
    move.y = static_cast<std::int16_t>(y);
    move.nStoneColor = static_cast<std::int16_t>(Engine::DoSS_GetTurn());
    move.nStoneNum = static_cast<std::int16_t>(Engine::DoSS_GetCurrentNum() + 1);
    move.nTime = 0;
    move.nDeadCount = 0;
    return move;
}

bool BeyondMoveLimit(const MOVE& move) { return move.nStoneNum > kLastNumberedMove && move.x != -1; }

}  // namespace

GamePanelManager::GamePanelManager(platform::DeviceServices& device, platform::SoundEffect& stoneSound)
    : m_device(device) {
    stoneAudioClip = &stoneSound;
    gameAudioSource.clip = &stoneSound;
}

GamePanelManager::~GamePanelManager() { ShutdownSearch(); }

void GamePanelManager::ShutdownSearch() {
    if (!m_worker.joinable()) return;
    // A stop asked for before the search began is lost, so it is asked for until the worker
    // ends. A worker that has ended no longer touches the engine, which may be gone by now.
    while (m_workerRunning.load(std::memory_order_acquire)) {
        Engine::DoSS_StopThink();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    m_worker.join();
}

void GamePanelManager::OnStart() { AdjustToScreenSize(); }

void GamePanelManager::OnBecameActive() { SubscribeEvent(); }

void GamePanelManager::OnBecameInactive() {
    UnsubscribeEvent();
    // No search outlives the screen's visit (nor the scene at shutdown).
    ShutdownSearch();
}

// ---- entering the screen ----------------------------------------------------------------------

void GamePanelManager::showWindow(IgoGame::WND_LIST, bool) {
    ShowPanel();
    gameAudioSource.volume = Global::m_bEffect ? 1.0f : 0.0f;
    initValues();
    initWindow();
    if (Engine::DoSS_GetStatus() == MBridge::SS_ST_PLAY) {
        setPlayToolbarItems();
        removeArea();
        removeAllJonsokObj();
        initOrderItems();
        initPocketItems();
        DisableKifuStepWnd();
        startWindow();
    } else {
        setReplayToolbar();
        removeArea();
        removeAllJonsokObj();
        initKifuStepWnd();
        disableOrderItems();
        initPocketItems();
        drawStones();
    }
    if (SaveErrNotice::Take()) showSaveErrAlert();
}

void GamePanelManager::initValues() {
    m_bShowHint = false;
    m_bThinkEngine = false;
    m_bZoom = false;
    m_bThink = MBridge::COM_THINK_NONE;
    m_bHintThink = MBridge::COM_THINK_NONE;
    m_nHintX = m_nHintY = -1;
    m_nCursorPosX = m_nCursorPosY = -1;
    m_oldSet = PLAY_SETTING{};
    byBoard.fill(0);
    m_byArea.fill(0);
    m_byMarkBoard.fill(0);
}

void GamePanelManager::initWindow() {
    PLAY_SETTING setting;
    Engine::DoSS_GetPlayInfo(setting);
    m_nBoardSize = setting.nBoardSize;
    for (Lumo::Node* view : {Board9Obj, Board13Obj, Board19Obj}) view->SetActive(false);
    switch (m_nBoardSize) {
    case HCommon::SIZE9: CurrentBoardObj = Board9Obj; break;
    case HCommon::SIZE13: CurrentBoardObj = Board13Obj; break;
    case HCommon::SIZE19: CurrentBoardObj = Board19Obj; break;
    default: break;  // the previous board stays
    }
    CurrentBoardObj->SetActive(true);

    for (Lumo::Node* area : {LineTouchArea9, LineTouchArea13, LineTouchArea19}) area->SetActive(false);
    if (Global::m_nControlMode == CONTROL_MODE::CONTROL_CURSOR) {
        if (Lumo::Node* area = lineTouchAreaFor(m_nBoardSize)) area->SetActive(true);
    }

    BoardPanelPosition = CurrentBoardObj->LocalPosition();
    BoardPanelOffset = CurrentBoardObj->GetComponent<Lumo::ClipPanel>()->clipOffset;
    loadCharacterPicture();
    BoardZoomIn(-1, -1, -1);
}

void GamePanelManager::loadCharacterPicture() {
    const SimpleZipDownloader* packs = SimpleZipDownloader::Me;
    if (packs == nullptr) return;
    if (Lumo::TexturePtr picture =
            gallery::PictureOf(packs->gameImgNames, SimpleZipDownloader::gameSelChaNum))
        PocketBg[1] = BoardPicture{{}, std::move(picture)};
}

Lumo::Node* GamePanelManager::lineTouchAreaFor(int lines) const {
    switch (lines) {
    case HCommon::SIZE9: return LineTouchArea9;
    case HCommon::SIZE13: return LineTouchArea13;
    case HCommon::SIZE19: return LineTouchArea19;
    default: return nullptr;
    }
}

void GamePanelManager::startWindow() {
    drawStones();
    if (Engine::DoSS_GetStatus() != MBridge::SS_ST_PLAY) return;
    Engine::DoSS_SetToryo(0);
    if (Engine::DoSS_GetCurrentPlayer() == MBridge::SS_COM) startEngine();
}

// ---- the human's move --------------------------------------------------------------------------

void GamePanelManager::onClickStone(Lumo::Node* obj) {
    const PointOfView point = PointOf(*obj);
    const int x = point.x, y = point.y;
    if (x < 0 || y < 0) return;
    const auto* view = obj->GetComponent<Lumo::Image>();
    const float stoneSize = view ? view->width : 0;

    switch (Engine::DoSS_GetStatus()) {
    case MBridge::SS_ST_GAMEOVER:
        if (IsGalleryOverlayShown()) {
            HideGalleryOverlay();
            onClickResultAreaEndBtn();
        } else {
            ShowGalleryOverlay();
        }
        applyTapZoom(x, y, stoneSize);
        return;
    case MBridge::SS_ST_EDIT_TERR:
        if (IsGalleryOverlayShown()) {
            Lumo::TransformUtils::GetChild(CurrentBoardObj, "bg/Gallery")->SetActive(false);
            GalInfoObj->SetActive(false);
            setPlayStatus();
            drawStones();
        }
        return;
    case MBridge::SS_ST_REPLAY:
        return;
    default:
        if (applyTapZoom(x, y, stoneSize)) onClicked(x, y);
        return;
    }
}

bool GamePanelManager::applyTapZoom(int x, int y, float stoneSize) {
    if (Global::m_nControlMode == CONTROL_MODE::CONTROL_CURSOR) return true;
    const ZOOM_MODE zoom = Global::m_nZoomMode;
    if (zoom == ZOOM_MODE::ZOOM_AUTO && !m_bZoom) {
        BoardZoomOut(x, y, stoneSize);  // the first tap only aims
        return false;
    }
    if ((zoom == ZOOM_MODE::ZOOM_AUTO || zoom == ZOOM_MODE::ZOOM_MANUAL) && m_bZoom) BoardZoomIn(x, y, stoneSize);
    return true;
}

bool GamePanelManager::isSearching() const { return m_bThink.load(std::memory_order_acquire) == MBridge::COM_THINK_START; }

void GamePanelManager::onClicked(int x, int y) {
    if (isSearching() || Engine::DoSS_GetStatus() != MBridge::SS_ST_PLAY) return;
    StopHint();
    m_nCursorPosX = x;
    m_nCursorPosY = y;
    placeStone(x, y);
}

bool GamePanelManager::placeStone(int x, int y) {
    const MOVE move = NextMove(x, y);
    if (BeyondMoveLimit(move)) return false;
    const int result = Engine::DoSS_PutStone(move, 0);
    if (RefusesHumanMove(result)) return false;
    recordPlacedMove(move);
    if (Engine::DoSS_GetPassCount() == 2)
        procGameOver();
    else if (isOrderComputer())
        startEngine();
    else
        updateToolbar();
    return true;
}

void GamePanelManager::recordPlacedMove(const MOVE& move) {
    const int captured = Engine::DoSS_GetDeadCount(-1);
    if (move.nStoneColor == HCommon::SS_WHITE)
        Global::m_nBlackDeadCount += captured;
    else
        Global::m_nWhiteDeadCount += captured;
    if (move.x != -1) playStoneSound();
    Engine::DoSS_NextTurn();
    drawStones();
}

void GamePanelManager::playStoneSound() {
    if (stoneAudioClip) gameAudioSource.PlayOneShot(*stoneAudioClip);
}

bool GamePanelManager::isOrderComputer() {
    PLAY_SETTING setting;
    Engine::DoSS_GetPlayInfo(setting);
    const int turn = Engine::DoSS_GetTurn();
    return (turn == HCommon::SS_WHITE && MBridge::IsComputer(setting.nWhitePlayer)) ||
           (turn == HCommon::SS_BLACK && MBridge::IsComputer(setting.nBlackPlayer));
}

// ---- the computer's move -----------------------------------------------------------------------

void GamePanelManager::startEngine() {
    m_bThink.store(MBridge::COM_THINK_START, std::memory_order_release);
    lockView();
    disableToolbar();
    startWorker(&GamePanelManager::comThink);
}

void GamePanelManager::startWorker(void (GamePanelManager::*search)()) {
    // The previous worker wrote its result before this search could be asked for: it has ended.
    if (m_worker.joinable()) m_worker.join();
    m_workerRunning.store(true, std::memory_order_release);
    m_worker = std::thread([this, search] {
        (this->*search)();
        m_workerRunning.store(false, std::memory_order_release);
    });
}

void GamePanelManager::comThink() {
    if (Global::m_nGameType == GAME_TYPE::MAN_MAN) {
        m_bThink.store(MBridge::COM_THINK_NONE, std::memory_order_release);
        return;
    }
    m_bThinkEngine = true;
    const int found = Engine::DoHEngineFindMove(Engine::DoSS_GetTurn());
    Engine::DoSS_SetThinkedMove(found == HCommon::GAME_PASS ? -1 : found);
    m_bThinkEngine = false;
    Engine::DoSS_SetTimerFlag(0);
    m_bThink.store(MBridge::COM_THINK_END, std::memory_order_release);
}

void GamePanelManager::lockView() {
    LockViewObj->SetActive(true);
    lockViewRoutine = LockViewObj->StartRoutine(lockViewAction());
}

Lumo::Routine GamePanelManager::lockViewAction() {
    constexpr double kStepSeconds = 0.05;
    constexpr int kMinimumSteps = 10;  // no result is taken before 0.5 s
    // Each step is due a whole number of steps after the first picture: a frame that comes late
    // delays that step only, not every later one (20 pictures a second, the reply at 0.5 s).
    const Lumo::Scene& scene = *LockViewObj->GetScene();
    const double start = scene.Time().time;
    long long stepsDue = 0;
    int frame = 0;
    int steps = 0;
    for (;;) {
        LockMarkObj->SetSprite(texLockMarks[static_cast<std::size_t>(frame)]);
        steps += 1;
        frame = (frame + 1) % static_cast<int>(texLockMarks.size());
        co_await Lumo::Wait(start + static_cast<double>(++stepsDue) * kStepSeconds - scene.Time().time);
        if (steps < kMinimumSteps) continue;
        steps = kMinimumSteps - 1;
        if (m_bThink.load(std::memory_order_acquire) == MBridge::COM_THINK_END) {
            m_bThink.store(MBridge::COM_THINK_NONE, std::memory_order_relaxed);
            isDoneComThink();
            unlockView();
        }
        if (m_bHintThink.load(std::memory_order_acquire) == MBridge::COM_THINK_END) {
            m_bThink.store(MBridge::COM_THINK_NONE, std::memory_order_relaxed);
            m_bHintThink.store(MBridge::COM_THINK_NONE, std::memory_order_relaxed);
            isDoneHintThink();
            unlockView();
        }
    }
}

void GamePanelManager::unlockView() {
    LockViewObj->SetActive(false);
    lockViewRoutine.Stop();
}

void GamePanelManager::isDoneComThink() {
    comPlaceStone();
    updateToolbar();
    drawStones();
}

void GamePanelManager::comPlaceStone() {
    MOVE move = NextMove(0, 0);
    Engine::DoSS_GetMove(MBridge::THINK_MAIN, move);
    if (BeyondMoveLimit(move)) return;
    const int result = Engine::DoSS_PutStone(move, 0);
    if (result < HCommon::SS_OK) return;
    recordPlacedMove(move);
    // Two passes are judged when the pass notice is acknowledged.
    if (result == HCommon::SS_PASS)
        showAlertWnd(MBridge::ALERT_TYPE_OK, "パスです。", MBridge::ALERT_CALLBACK_PASS);
    else if (result == HCommon::SS_DANSU && Global::m_bAtari)
        showAlertWnd(MBridge::ALERT_TYPE_OK, "アタリです。", MBridge::ALERT_CALLBACK_ATARI);
}

// ---- pass, resignation, take-back --------------------------------------------------------------

void GamePanelManager::onClickPassBtn() {
    BoardZoomIn(-1, -1, -1);
    if (isSearching() || Engine::DoSS_GetStatus() != MBridge::SS_ST_PLAY) return;
    StopHint();
    if (Engine::DoSS_GetPassCount() == 2)
        procGameOver();
    else
        placeStone(-1, -1);
}

void GamePanelManager::onClickGiveupBtn() {
    BoardZoomIn(-1, -1, -1);
    if (isSearching()) return;
    StopHint();
    showAlertWnd(MBridge::ALERT_TYPE_YN, "投了しますか?", MBridge::ALERT_CALLBACK_TORYO);
}

void GamePanelManager::onClickRetractBtn() {
    BoardZoomIn(-1, -1, -1);
    if (isSearching()) return;
    StopHint();
    retractStone();
    drawStones();
}

void GamePanelManager::retractStone() {
    const int moves = Engine::DoSS_GetCurrentNum();
    if (Global::m_nGameType == GAME_TYPE::MAN_MAN) {
        if (moves >= 1) delLastStone();
        return;
    }
    if (moves < 2) return;
    // The human's last move and the computer's reply go together.
    delLastStone();
    if (isOrderComputer()) delLastStone();
}

void GamePanelManager::delLastStone() {
    const int last = Engine::DoSS_GetKifuSize();
    const int captured = Engine::DoSS_GetDeadCount(last);
    MOVE move;
    Engine::DoSS_GetKifuMove(last, move);
    Engine::DoSS_Replay(std::max(Engine::DoSS_GetCurrentNum() - 1, 0));
    Engine::DoSS_InitMoveKifu(MBridge::SS_DEL_KIFU);
    if (move.nStoneColor == HCommon::SS_WHITE)
        Global::m_nBlackDeadCount -= captured;
    else
        Global::m_nWhiteDeadCount -= captured;
}

// ---- the end of the game -----------------------------------------------------------------------

void GamePanelManager::procGameOver() {
    BoardZoomIn(-1, -1, -1);
    disableOrderItems();
    disableToolbar();
    GetArea();
    Engine::DoSS_SetStatus(MBridge::SS_ST_GAMEOVER);
    Engine::DoSS_SetViewAreaBoard(m_byArea);
    drawArea();
    ShowResultScore();
}

}  // namespace board
