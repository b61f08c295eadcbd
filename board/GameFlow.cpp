// Entering the board and the turn cycle as the player sees it: taps, the busy overlay while the
// game model's worker searches, pass, resignation, take-back and the end of the game. The rules
// are the model's (game/).

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include "GameEngineInterface.h"
#include "GamePanelManager.h"
#include "Global.h"
#include "HCommon.h"
#include "Lumo/Image.h"
#include "Lumo/Scene.h"
#include "Lumo/TransformUtils.h"
#include "MBridge.h"
#include "MOVE.h"
#include "PointViewNames.h"
#include "SaveErrNotice.h"

namespace board {

using Engine = GameEngineInterface;
using game::AfterMove;
using IgoGame::CONTROL_MODE;
using IgoGame::ZOOM_MODE;

GamePanelManager::GamePanelManager(platform::DeviceServices& device, platform::SoundEffect& stoneSound,
                                   GalleryProgress& gallery)
    : stoneAudioClip(&stoneSound), m_device(device), m_gallery(gallery) {
    gameAudioSource.clip = &stoneSound;
}

GamePanelManager::~GamePanelManager() {
    ShutdownSearch();
}

void GamePanelManager::ShutdownSearch() {
    m_model.Search().Shutdown();
}

void GamePanelManager::OnStart() {
    AdjustToScreenSize();
}

void GamePanelManager::OnBecameActive() {
    SubscribeEvent();
}

void GamePanelManager::OnBecameInactive() {
    UnsubscribeEvent();
    // No search outlives the screen's visit (nor the scene at shutdown).
    ShutdownSearch();
    m_gallery.ReleasePictures(m_galleryOverlay.Layers());
}

// ---- entering the screen ----------------------------------------------------------------------

void GamePanelManager::showWindow(IgoGame::WND_LIST, bool) {
    ShowPanel();
    gameAudioSource.volume = Global::m_bEffect ? 1.0f : 0.0f;
    initValues();
    initWindow();
    if (m_model.Snapshot().status == MBridge::SS_ST_PLAY) {
        setPlayToolbarItems();
        removeArea();
        removeAllJonsokObj();
        initOrderItems();
        initPocketItems();
        DisableKifuStepWnd();
        startWindow();
    } else if (const std::optional<game::BoardArray> count = m_model.TakeResumedCount()) {
        resumeCounting(*count);
    } else {
        // Back from another screen after the game: its record is for stepping through now.
        if (m_model.Snapshot().status == MBridge::SS_ST_GAMEOVER) {
            m_model.EndCounting();
            m_model.SetStatus(MBridge::SS_ST_REPLAY);
        }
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

void GamePanelManager::resumeCounting(const game::BoardArray& area) {
    removeArea();
    removeAllJonsokObj();
    DisableKifuStepWnd();
    disableOrderItems();
    initPocketItems();
    // The picture's progress comes from the estimate, as at the two passes: corrections never add
    // to it, a restart included.
    GetArea();
    drawArea();
    m_territory.RemoveMarks();
    m_territory.SetArea(area);
    m_territory.DrawMarks();
    // As when the result window shown at the two passes has been closed.
    HideResultScore();
}

void GamePanelManager::initValues() {
    m_model.Search().Reset();
    m_zoom.Reset();
    m_hints.ForgetHintPoint();
    m_cursor.Reset();
    m_longPress.Cancel();
    m_board.ClearPosition();
    m_territory.Clear();
    m_hints.ClearMarkBoard();
}

void GamePanelManager::initWindow() {
    // Another screen has set the game up.
    m_board.Select(m_model.Refresh().BoardSize());

    m_cursor.ShowTouchArea(m_board.m_nBoardSize(), Global::m_nControlMode == CONTROL_MODE::CONTROL_CURSOR);
    m_zoom.RecordRestingPlace();
    loadCharacterPicture();
    BoardZoomIn(-1, -1, -1);
}

void GamePanelManager::loadCharacterPicture() {
    if (Lumo::TexturePtr picture = m_gallery.OpponentPicture())
        m_players.SetOpponentPicture(std::move(picture));
}

void GamePanelManager::startWindow() {
    drawStones();
    if (m_model.Snapshot().status != MBridge::SS_ST_PLAY) return;
    if (m_model.BeginPlay()) startEngine();
}

// ---- the human's move --------------------------------------------------------------------------

void GamePanelManager::onClickStone(Lumo::Node* obj) {
    if (m_longPress.EndsHeldPress(GetScene()->Input())) return;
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
                m_galleryOverlay.Hide();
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
    if (zoom == ZOOM_MODE::ZOOM_AUTO && !m_zoom.m_bZoom()) {
        BoardZoomOut(x, y, stoneSize);  // the first tap only aims
        return false;
    }
    if ((zoom == ZOOM_MODE::ZOOM_AUTO || zoom == ZOOM_MODE::ZOOM_MANUAL) && m_zoom.m_bZoom())
        BoardZoomIn(x, y, stoneSize);
    return true;
}

bool GamePanelManager::isSearching() const {
    return m_model.Search().IsSearching();
}

void GamePanelManager::onClicked(int x, int y) {
    if (isSearching() || Engine::DoSS_GetStatus() != MBridge::SS_ST_PLAY) return;
    StopHint();
    m_cursor.SetCursor(x, y);
    placeStone(x, y);
}

bool GamePanelManager::placeStone(int x, int y) {
    return followHumanMove(m_model.PlayHuman(x, y), x != -1);
}

bool GamePanelManager::followHumanMove(AfterMove next, bool stone) {
    switch (next) {
        case AfterMove::Refused:
            return false;
        case AfterMove::GameOver:
            procGameOver();
            return true;  // drawn with its territory
        default:
            break;
    }
    if (stone) playStoneSound();
    drawStones();
    if (next == AfterMove::ComputerToMove)
        startEngine();
    else
        updateToolbar();
    return true;
}

void GamePanelManager::playStoneSound() {
    if (stoneAudioClip) gameAudioSource.PlayOneShot(*stoneAudioClip);
}

bool GamePanelManager::isOrderComputer() {
    return m_model.Snapshot().IsComputerToMove();
}

// ---- the computer's move -----------------------------------------------------------------------

void GamePanelManager::startEngine() {
    m_model.StartComputerSearch();
    lockView();
    disableToolbar();
}

void GamePanelManager::lockView() {
    m_busy.Show(lockViewAction());
}

Lumo::Routine GamePanelManager::lockViewAction() {
    constexpr double kStepSeconds = 0.05;
    constexpr int kMinimumSteps = 10;  // no result is taken before 0.5 s
    // Each step is due a whole number of steps after the first picture: a frame that comes late
    // delays that step only, not every later one (20 pictures a second, the reply at 0.5 s).
    const Lumo::Scene& scene = *m_busy.LockViewObj()->GetScene();
    const double start = scene.Time().time;
    long long stepsDue = 0;
    int frame = 0;
    int steps = 0;
    for (;;) {
        m_busy.ShowFrame(frame);
        steps += 1;
        frame = (frame + 1) % m_busy.FrameCount();
        co_await Lumo::Wait(start + static_cast<double>(++stepsDue) * kStepSeconds - scene.Time().time);
        if (steps < kMinimumSteps) continue;
        steps = kMinimumSteps - 1;
        game::Searches& search = m_model.Search();
        if (search.TakeComputerResult()) {
            isDoneComThink();
            unlockView();
        }
        if (search.TakeHintResult()) {
            isDoneHintThink();
            unlockView();
        }
    }
}

void GamePanelManager::unlockView() {
    m_busy.Hide();
}

void GamePanelManager::isDoneComThink() {
    comPlaceStone();
    updateToolbar();
    drawStones();  // once, placed or dropped
}

void GamePanelManager::comPlaceStone() {
    const game::ComputerMove reply = m_model.PlayComputer();
    if (!reply.placed) return;
    if (!reply.pass) playStoneSound();
    // Two passes are judged when the pass notice is acknowledged.
    if (reply.result == HCommon::SS_PASS)
        showAlertWnd(MBridge::ALERT_TYPE_OK, "パスです。", MBridge::ALERT_CALLBACK_PASS);
    else if (reply.result == HCommon::SS_DANSU && Global::m_bAtari)
        showAlertWnd(MBridge::ALERT_TYPE_OK, "アタリです。", MBridge::ALERT_CALLBACK_ATARI);
}

// ---- pass, resignation, take-back --------------------------------------------------------------

void GamePanelManager::onClickPassBtn() {
    BoardZoomIn(-1, -1, -1);
    if (isSearching() || Engine::DoSS_GetStatus() != MBridge::SS_ST_PLAY) return;
    StopHint();
    followHumanMove(m_model.Pass(), false);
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
    m_model.TakeBack();
}

void GamePanelManager::delLastStone() {
    m_model.DeleteLastMove();
}

// ---- the end of the game -----------------------------------------------------------------------

void GamePanelManager::procGameOver() {
    BoardZoomIn(-1, -1, -1);
    disableOrderItems();
    disableToolbar();
    GetArea();
    m_model.EndGame(m_territory.m_byArea());
    drawArea();
    ShowResultScore();
}

}  // namespace board
