#pragma once
// The game board screen: one board of 9, 13 or 19 lines and everything played on it.
//
// The class is a thin controller: it keeps the screen's handlers and what one part of the screen
// asks of another, and each part of the screen is a view with its own state and file:
//   BoardView           the current board drawn from one snapshot of the position, its markers
//   ZoomView            the zoom toward an aimed point and the pinch target
//   CursorView          the cursor mode's drag targets, cross-hair and aimed point
//   ToolbarView         the toolbar's items per mode and their enabled states
//   PlayerPanelsView    the turn indicators and the two player panels
//   MoveCounterView     the replay's move counter
//   TerritoryView       the territory, its marks and their correction
//   ResultView          the result and score windows
//   HintsJosekiView     the hint stone and the joseki marks
//   AlertsMenusView     the alert window and the two menus
//   BusyOverlayView     the busy overlay while the model's worker searches
//   GalleryOverlayView  the opponent's picture over the territory and its info panel
//   LongPress           a press held on a point, which corrects the territory by chains
// The handlers live in one file per concern (GameFlow, BoardDrawing, TerritoryResult, Replay,
// Toolbars, ZoomControls, HintsJoseki, AlertsMenus, GalleryOverlay .cpp). The engine is the only
// record of the game, and the game model (game/) holds its rules.

#include <array>
#include <cstdint>
#include <string>

#include "AlertsMenusView.h"
#include "BoardArray.h"
#include "BoardView.h"
#include "BusyOverlayView.h"
#include "CursorView.h"
#include "GalleryOverlayView.h"
#include "GalleryProgress.h"
#include "GameModel.h"
#include "HintsJosekiView.h"
#include "IgoGameEnums.h"
#include "LongPress.h"
#include "Lumo/Gestures.h"
#include "Lumo/Routine.h"
#include "MoveCounterView.h"
#include "PlayerPanelsView.h"
#include "ResultView.h"
#include "TerritoryView.h"
#include "ToolbarView.h"
#include "WndPanelManager.h"
#include "ZoomView.h"
#include "platform/DeviceServices.h"

namespace board {

using game::kBoardCells;

// The effect sound source of the screen: the stone click at the screen's effect volume.
struct EffectAudioSource {
    platform::SoundEffect* clip = nullptr;
    float volume = 1;
    void PlayOneShot(platform::SoundEffect& sound) const { sound.PlayOneShot(volume); }
};

class GamePanelManager : public app::WndPanelManager {
  public:
    // `gallery` keeps the opponent's picture progress; it outlives the screen.
    GamePanelManager(platform::DeviceServices& device, platform::SoundEffect& stoneSound,
                     GalleryProgress& gallery);
    ~GamePanelManager() override;

    // Binds every view to the handles the layout (Scenes::BuildGamePanel) keeps on the panel, and
    // the controls to their handlers.
    void BindControls();
    // Stops a running search and waits for its worker; the engine must still exist.
    // Runs when the screen leaves the active tree (destroyed with the scene or hidden) and may be
    // called by the owner before the engine is deleted.
    void ShutdownSearch();
    // The game's rules and searches (m_bThink, m_bHintThink, m_bShowHint live in its searches).
    game::GameModel& Model() { return m_model; }
    // The alert window and the menus (AlertWndObj, nAlertType, PlayMenuObj, ...).
    const AlertsMenusView& AlertsMenus() const { return m_alertsMenus; }
    // The board (m_nBoardSize, byBoard, CurrentBoardObj, the point views and markers).
    const BoardView& Board() const { return m_board; }
    // The hint stone and the joseki marks (m_bDisplayHint, m_nHintX, m_nHintY, m_byMarkBoard).
    const HintsJosekiView& HintsJoseki() const { return m_hints; }
    // The zoom (m_bZoom, ZoomStone, BoardPanelPosition, BoardPanelOffset).
    const ZoomView& Zoom() const { return m_zoom; }
    // The cursor mode's targets and cross-hair (isStoneDragStart, m_nCursorPosX, LineTouchArea9, ...).
    const CursorView& Cursor() const { return m_cursor; }
    // The territory and its marks (m_byArea).
    const TerritoryView& Territory() const { return m_territory; }
    // The result and score windows (GameResultWnd, GameResultLb1, GameJiaiWnd, ...).
    const ResultView& Result() const { return m_result; }
    // The busy overlay (LockViewObj, LockMarkObj, texLockMarks).
    const BusyOverlayView& BusyOverlay() const { return m_busy; }
    // The gallery overlay and its info panel (GalInfoObj).
    const GalleryOverlayView& Gallery() const { return m_galleryOverlay; }
    // The screen's root, moved up on some displays.
    Lumo::Node* ScaleObj() const { return m_scaleObj; }
    // The full-screen touch blocker raised while the screen is left.
    Lumo::Node* TouchMask() const { return m_touchMask; }
    // The replay's move counter (KifuStepWnd, KifuStepLB, KifuStepTotalLB).
    const MoveCounterView& MoveCounter() const { return m_moveCounter; }
    // The toolbar (PlayToolbar, itemMenu, itemPass, ...).
    const ToolbarView& Toolbar() const { return m_toolbar; }
    // The turn indicators and player panels (OrderTopItem, PocketTopItem1, PocketBg, PocketLv, ...).
    PlayerPanelsView& PlayerPanels() { return m_players; }

    // ---- game flow -------------------------------------------------------------------------------
    void showWindow(IgoGame::WND_LIST prevWndID, bool isBackReq) override;
    void initValues();
    void initWindow();
    void startWindow();
    void onClickStone(Lumo::Node* obj);
    void onClickPassBtn();
    void onClickGiveupBtn();
    void onClickRetractBtn();
    void onClicked(int x, int y);
    bool placeStone(int x, int y);
    void startEngine();
    bool isOrderComputer();
    void procGameOver();
    void retractStone();
    void delLastStone();
    void lockView();
    void unlockView();
    Lumo::Routine lockViewAction();
    void isDoneComThink();
    void comPlaceStone();

    // ---- board drawing ---------------------------------------------------------------------------
    void drawStones();
    Lumo::Node* addNumberObjInStone(Lumo::Node* stone, int BoardSize);
    Lumo::Node* addRectObjInStone(Lumo::Node* stone, int BoardSize);
    Lumo::Node* findNumberObjInStone(Lumo::Node* stone, int BoardSize);
    Lumo::Node* findRectObjInStone(Lumo::Node* stone, int BoardSize);
    void removeAllNumberObj();
    void removeAllRectObj();

    // ---- territory and result --------------------------------------------------------------------
    void onClickAreaBtn();
    void GetArea();
    void drawArea();
    void removeArea();
    Lumo::Node* findAreaObjInStone(Lumo::Node* stone, int BoardSize);
    Lumo::Node* addAreaObjInStone(Lumo::Node* stone, int BoardSize);
    void onEditArea(int x, int y);
    // A long press on a point view after the game (the two tap modes): a stone's whole chain
    // dead or alive, an empty point's owner cycled as onEditArea does. True when it acted.
    bool onLongPressStone(Lumo::Node* obj);
    void ShowResultScore();
    void HideResultScore();
    void onClickResultAreaBtn();
    void onClickResultAreaEndBtn();
    void setPlayStatus();
    void setReplayStatus();

    // ---- replay ----------------------------------------------------------------------------------
    void clickFirst();
    void clickPrev();
    void clickNext();
    void clickLast();
    void gotoNum(int nNum);
    void initKifuStepWnd();
    void updateKifuStepWnd();
    void DisableKifuStepWnd();
    void onReopen();

    // ---- toolbars and player panels ----------------------------------------------------------------
    void setPlayToolbarItems();
    void setReplayToolbar();
    void setResultAreaToolBar();
    void updateToolbar();
    void disableToolbar();
    void initOrderItems();
    void updateOrderItems();
    void disableOrderItems();
    void initPocketItems();
    void updatePocketItems();
    // The gallery overlay ("bg/Gallery" of the current board) with the info panel, which takes the
    // place of the two player panels while it shows.
    bool IsGalleryOverlayShown() const;
    void ShowGalleryOverlay();
    void HideGalleryOverlay();

    // ---- zoom and board controls ---------------------------------------------------------------------
    void BoardZoomOut(int x, int y, float stoneSize);
    void BoardZoomIn(int x, int y, float stoneSize);
    Lumo::Routine FocusStoneZoomOut(int x, int y, float stoneSize);
    Lumo::Routine FocusStoneZoomIn(int x, int y, float stoneSize);
    void On_TouchStart2Fingers();
    void On_PinchIn();
    void On_PinchOut();
    void On_PinchEnd();
    void onDragStoneStart(Lumo::Node* obj);
    void onDragStoneOver(Lumo::Node* obj);
    void onDragStoneOut(Lumo::Node* obj);
    void onDragStoneEnd(Lumo::Node* obj);
    void onDoubleClickStone(Lumo::Node* obj);
    void SubscribeEvent();
    void UnsubscribeEvent();
    // Per frame: the point view under a touch-down becomes ZoomStone (manual zoom only).
    void UpdateTouchDownTarget();
    // Once, when the screen first starts: moves ScaleObj up on some display sizes.
    void AdjustToScreenSize();

    // ---- hints and joseki marks ------------------------------------------------------------------------
    void onClickHintBtn();
    void startHintEngine();
    void isDoneHintThink();
    void drawHintStones();
    void StopHint();
    void DrawPJMark();
    void GetPJMark();
    void GetMarkBoard(int PCount, const std::int32_t* pwPMoves, int JCount, const std::int32_t* pwJMoves);
    void removeAllJonsokObj();
    Lumo::Node* findJonsokObjInStone(Lumo::Node* stone, int BoardSize);
    Lumo::Node* addJonsokObjInStone(Lumo::Node* stone, int BoardSize);

    // ---- alerts and menus --------------------------------------------------------------------------------
    void showAlertWnd(int AlertType, const std::string& content, int callBackType);
    void onAlertYes();
    void onAlertNo();
    void onAlertOK();
    // The notice of a save that failed (the file keeps what it held before).
    void showSaveErrAlert();
    void onClickMenuBtn();
    void clickExit();
    void clickSave();
    void clickPause();
    void clickCancel();
    void clickKifuExit();
    void clickNewGame();
    void clickReplay();

    // ---- gallery progress --------------------------------------------------------------------------------
    void addGalleryMask();
    void addGalleryMask_Gamining();
    void addGalleryMask_GameOver();
    bool SaveGalleryData(int slot, int boardSize, const BoardArray& board);
    bool LoadGalleryData(int slot);
    bool IsExistGalleryData(int slot);
    void setMaskBytes(int startX, int startY, int width, int height);
    void removeGalleryMask();
    void onClickGalleryBack();

  protected:
    IgoGame::WND_LIST LeavingWndID() const override { return IgoGame::WND_LIST::WND_GAME; }
    // The fade-in also lowers the touch mask.
    Lumo::Routine startWndAction() override;
    // Raises the touch mask, then asks the screen controller for the next screen.
    Lumo::Routine destoryWndAction(IgoGame::WND_LIST nextWnd, bool isBackReq) override;
    void OnStart() override;
    void OnBecameActive() override;
    void OnBecameInactive() override;
    void OnUpdate(const Lumo::FrameTime& time) override;

  private:
    // A kept game's count put back: its territory drawn and the result toolbar shown.
    void resumeCounting(const game::BoardArray& area);
    bool isSearching() const;
    // The point view a press in this frame makes for a long press to correct; nullptr for none.
    Lumo::Node* longPressTarget(const Lumo::InputState& input) const;
    // With the picture over the board a correction only takes it away: nothing changes unseen.
    bool uncoverBoard();
    // The sound, the redraw and what follows a move of the human's; false when it was refused.
    bool followHumanMove(game::AfterMove next, bool stone);
    void playStoneSound();
    // The zoom rules of a tap; false when the tap only aimed the zoom.
    bool applyTapZoom(int x, int y, float stoneSize);
    void loadCharacterPicture();
    void bindBoards(const std::array<Scenes::BoardSizeNodes, 3>& boards);
    void bindCursors(const std::array<Scenes::BoardCursorNodes, 3>& cursors);
    void bindToolbar(const Scenes::BoardToolbarNodes& nodes);
    void bindAlertsMenus(const Scenes::BoardScreenNodes& nodes);

    EffectAudioSource gameAudioSource;
    platform::SoundEffect* stoneAudioClip = nullptr;
    platform::DeviceServices& m_device;
    GalleryProgress& m_gallery;
    game::GameModel m_model;
    BoardView m_board;
    HintsJosekiView m_hints{m_board};
    ZoomView m_zoom{m_board};
    CursorView m_cursor;
    TerritoryView m_territory{m_board};
    ResultView m_result;
    BusyOverlayView m_busy;
    GalleryOverlayView m_galleryOverlay{m_board};
    LongPress m_longPress{[this](Lumo::Node& point) { return onLongPressStone(&point); }};
    Lumo::Node* m_scaleObj = nullptr;
    Lumo::Node* m_touchMask = nullptr;
    // The recogniser the pinch handlers are connected to while the screen is active.
    Lumo::GestureEvents* m_gestures = nullptr;
    std::array<Lumo::Signal<>::Connection, 4> m_gestureConnections{};
    AlertsMenusView m_alertsMenus;
    MoveCounterView m_moveCounter;
    ToolbarView m_toolbar;
    PlayerPanelsView m_players;
};

}  // namespace board
