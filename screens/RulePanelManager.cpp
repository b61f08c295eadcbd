/*
 * Sets up a new game on private copies of the settings and starts it. Showing the screen copies
 * the six values from Global, brings them into range, places the rows for the game type and draws
 * the pictures. Each arrow goes through a step function that changes the copies and redraws, so
 * Global and the engine see nothing until the game button writes everything back and leaves for
 * the board. BindControls must run before the first showWindow, because the layout and the
 * pictures use the nodes it finds.
 */
#include "RulePanelManager.h"

#include "GameEngineInterface.h"
#include "Global.h"
#include "Lumo/Scene.h"
#include "Lumo/TransformUtils.h"
#include "MBridge.h"
#include "PLAY_SETTING.h"
#include "SaveErrNotice.h"
#include "ScreenControls.h"

namespace screens {

using IgoGame::GAME_TYPE;
using IgoGame::WND_LIST;

namespace {

// Indexed by m_nBoardID: ID 1 is the 13-line board.
constexpr std::array<std::int32_t, 3> kBoardSizes{9, 13, 19};
// Index of 19 in kBoardSizes; the two must be changed together.
constexpr std::int32_t kNineteenBoardID = 2;
constexpr int kTurnValues = 2;
// Komi IDs count half points from zero: ID 0 is no komi, ID 15 is 7.5 points.
constexpr int kKomiValues = 16;
constexpr int kLevelValues = 8;
constexpr int kHandicapValuesOnNineteen = 9;  // even, 2 to 9 stones
constexpr int kHandicapValuesOnSmall = 4;     // even, 2 to 4 stones
// The first handicap value a board smaller than 19 lines cannot take.
constexpr std::int32_t kSmallBoardHandicapLimit = 4;
// 6.5 points: the komi of every even game set up here.
constexpr std::int32_t kEvenGameKomiID = 13;

// One step through a list of `count` values, wrapping at both ends.
std::int32_t Wrapped(std::int32_t value, int delta, int count) {
    // In C++ the remainder of a negative number is negative, so count is added before the second
    // remainder. Stepping left from 0 in a list of 3 gives -1, then 2; stepping right from 2 gives
    // 0, then 3, then 0.
    return ((value + delta) % count + count) % count;
}

bool InRange(std::int32_t value, int count) {
    return value >= 0 && value < count;
}

}  // namespace

void RulePanelManager::BindControls() {
    const Lumo::Node* panel = GetNode();
    // The bound handlers keep this raw pointer, so the manager must stay at its address as long as
    // its buttons can be tapped.
    const auto bind = [this](const char* path, void (RulePanelManager::*handler)()) {
        BindClick(this, path, handler);
    };
    // Two values: both arrows flip the turn.
    bind("TurnRow/LeftBtn", &RulePanelManager::onClickTurn);
    bind("TurnRow/RightBtn", &RulePanelManager::onClickTurn);
    bind("BoardRow/LeftBtn", &RulePanelManager::onClickBoardL);
    bind("BoardRow/RightBtn", &RulePanelManager::onClickBoardR);
    bind("HandiRow/LeftBtn", &RulePanelManager::onClickHandiL);
    bind("HandiRow/RightBtn", &RulePanelManager::onClickHandiR);
    bind("KomiRow/LeftBtn", &RulePanelManager::onClickKomiL);
    bind("KomiRow/RightBtn", &RulePanelManager::onClickKomiR);
    bind("LevelRow/LeftBtn", &RulePanelManager::onClickLevelL);
    bind("LevelRow/RightBtn", &RulePanelManager::onClickLevelR);
    bind("GameBtn", &RulePanelManager::onClickGameBtn);
    bind("Header/BackBtn", &RulePanelManager::onClickBackBtn);

    using Lumo::TransformUtils;
    TurnObj = TransformUtils::GetChild(panel, "TurnRow/TurnObj");
    BoardObj = TransformUtils::GetChild(panel, "BoardRow/BoardObj");
    HandiObj = TransformUtils::GetChild(panel, "HandiRow/HandiObj");
    KomiObj = TransformUtils::GetChild(panel, "KomiRow/KomiObj");
    LevelObj = TransformUtils::GetChild(panel, "LevelRow/LevelObj");
    TitleBg = TransformUtils::GetChild(panel, "TitleBg");
    // The picture lists come from the children of the boxes found above, so the boxes are looked
    // up first.
    bg = PicturesOf(TitleBg);
    for (int i = 0; i < 4; ++i) ItemPos[i] = TransformUtils::GetChild(panel, "ItemPos/" + std::to_string(i));
    texTurn = PicturesOf(TurnObj);
    texBoard = PicturesOf(BoardObj);
    texHandi = PicturesOf(HandiObj);
    texKomi = PicturesOf(KomiObj);
    texLevel = PicturesOf(LevelObj);
}

// Both arguments are ignored: each showing starts afresh from Global, whichever window came
// before. The values are ready before the panel appears.
void RulePanelManager::showWindow(WND_LIST, bool) {
    initValues();
    ShowPanel();
}

// The range check has to come before the drawing, since ShowPicture shows nothing for an index
// outside its list.
void RulePanelManager::initValues() {
    copyFromGlobal();
    keepValuesInRange();
    layoutRows();
    updateWindow();
}

void RulePanelManager::copyFromGlobal() {
    m_nGameType = Global::m_nGameType;
    m_nHumanID = Global::m_nHumanID;
    m_nLevel = Global::m_nLevel;
    m_nBoardID = Global::m_nBoardID;
    m_nHandiID = Global::m_nHandiID;
    m_nKomiID = Global::m_nKomiID;
}

// The settings file is read without range checks; a value no arrow can produce would pick no
// picture and no board size, so it falls back to the first-run choice.
void RulePanelManager::keepValuesInRange() {
    if (!InRange(m_nHumanID, kTurnValues)) m_nHumanID = 0;
    if (!InRange(m_nBoardID, int(kBoardSizes.size()))) m_nBoardID = kNineteenBoardID;
    if (!InRange(m_nLevel, kLevelValues)) m_nLevel = kLevelValues - 1;
    if (!InRange(m_nKomiID, kKomiValues)) m_nKomiID = kEvenGameKomiID;
    // Checked after the board, because handicapValueCount depends on m_nBoardID. A stored handicap
    // ID of 6 is fine on 19 lines but not on 9, where only 0 to 3 exist; it then falls back to an
    // even game with its komi.
    if (!InRange(m_nHandiID, handicapValueCount())) {
        m_nHandiID = 0;
        m_nKomiID = kEvenGameKomiID;
    }
}

// Two players need neither the turn row nor the level row, so the other three rows move up to
// anchors 0 to 2. Against the computer they sit at anchors 1 to 3.
void RulePanelManager::layoutRows() {
    Lumo::Node* turnRow = TurnObj->Parent();
    Lumo::Node* levelRow = LevelObj->Parent();
    const std::array<Lumo::Node*, 3> movingRows{BoardObj->Parent(), HandiObj->Parent(), KomiObj->Parent()};
    int firstAnchor = 0;
    if (m_nGameType == GAME_TYPE::MAN_MAN) {
        turnRow->SetActive(false);
        levelRow->SetActive(false);
        ShowPicture(bg, 1);
    } else if (m_nGameType == GAME_TYPE::COM_MAN) {
        turnRow->SetActive(true);
        levelRow->SetActive(true);
        ShowPicture(bg, 0);
        firstAnchor = 1;
    } else {
        // Other game types leave the rows and the title as they were.
        return;
    }
    for (std::size_t i = 0; i < movingRows.size(); ++i) {
        movingRows[i]->SetActive(true);
        movingRows[i]->SetLocalPosition(ItemPos[firstAnchor + i]->LocalPosition());
    }
}

// The IDs serve directly as picture indexes, which is why each step function ends here after
// changing its value.
void RulePanelManager::updateWindow() {
    ShowPicture(texTurn, m_nHumanID);
    ShowPicture(texBoard, m_nBoardID);
    ShowPicture(texHandi, m_nHandiID);
    ShowPicture(texKomi, m_nKomiID);
    ShowPicture(texLevel, m_nLevel);
}

// Must be asked again after each board change, as the answer follows m_nBoardID.
int RulePanelManager::handicapValueCount() const {
    return m_nBoardID == kNineteenBoardID ? kHandicapValuesOnNineteen : kHandicapValuesOnSmall;
}

void RulePanelManager::onClickTurn() {
    // 0 means the human plays Black, as setGameInfo reads it.
    m_nHumanID = m_nHumanID == 1 ? 0 : 1;
    updateWindow();
}

void RulePanelManager::onClickBoardR() {
    stepBoard(+1);
}
void RulePanelManager::onClickBoardL() {
    stepBoard(-1);
}
void RulePanelManager::onClickHandiR() {
    stepHandicap(+1);
}
void RulePanelManager::onClickHandiL() {
    stepHandicap(-1);
}
void RulePanelManager::onClickKomiR() {
    stepKomi(+1);
}
void RulePanelManager::onClickKomiL() {
    stepKomi(-1);
}
void RulePanelManager::onClickLevelR() {
    stepLevel(+1);
}
void RulePanelManager::onClickLevelL() {
    stepLevel(-1);
}

// Arriving at 19 lines keeps any handicap; every other step drops one the smaller boards cannot take.
void RulePanelManager::stepBoard(int delta) {
    // Wraps like the other rows: left from 9 lines leads to 19. Going from 19 to 13 with handicap
    // ID 5, which is 6 stones, resets to an even game, while ID 3, 4 stones, is kept.
    m_nBoardID = Wrapped(m_nBoardID, delta, int(kBoardSizes.size()));
    if (m_nBoardID != kNineteenBoardID && m_nHandiID >= kSmallBoardHandicapLimit) {
        m_nHandiID = 0;
        m_nKomiID = kEvenGameKomiID;
    }
    updateWindow();
}

// A handicap game has no komi; back to even the komi is 6.5 whatever was chosen before.
void RulePanelManager::stepHandicap(int delta) {
    // On 19 lines, left from an even game goes to ID 8, which is 9 stones.
    m_nHandiID = Wrapped(m_nHandiID, delta, handicapValueCount());
    m_nKomiID = m_nHandiID == 0 ? kEvenGameKomiID : 0;
    updateWindow();
}

void RulePanelManager::stepKomi(int delta) {
    // With a handicap the komi stays at 0 and the arrows have no effect on it.
    if (m_nHandiID == 0) m_nKomiID = Wrapped(m_nKomiID, delta, kKomiValues);
    updateWindow();
}

void RulePanelManager::stepLevel(int delta) {
    m_nLevel = Wrapped(m_nLevel, delta, kLevelValues);
    updateWindow();
}

void RulePanelManager::setGameInfo() {
    PLAY_SETTING setting;
    // The game type is read from Global and the other values from the members, so onClickGameBtn
    // must have written Global before calling this.
    if (Global::m_nGameType != GAME_TYPE::COM_MAN) {
        setting.nBlackPlayer = MBridge::SS_MAN;
        setting.nWhitePlayer = MBridge::SS_MAN;
    } else {
        const bool humanIsBlack = m_nHumanID == 0;
        setting.nBlackPlayer = humanIsBlack ? MBridge::SS_MAN : MBridge::SS_COM;
        setting.nWhitePlayer = humanIsBlack ? MBridge::SS_COM : MBridge::SS_MAN;
    }
    // The index is not checked here; keepValuesInRange and Wrapped keep it between 0 and 2.
    setting.nBoardSize = kBoardSizes[m_nBoardID];
    // There is no one-stone handicap, so the IDs skip it: ID 0 gives 0 stones, ID 1 gives 2 and ID
    // 8 gives 9.
    setting.nHandicap = m_nHandiID + (m_nHandiID > 0 ? 1 : 0);
    // The engine takes the komi in tenths of a point: ID 13 becomes 65, which is 6.5 points.
    setting.nGomi = 5 * m_nKomiID;
    setting.nRule = MBridge::SS_RULE_JAPAN;
    setting.nExComLevel = MBridge::SS_LEVEL_MOSTHI;
    // Relies on the engine constants following one another from SS_ENGINE5_1 in level order, one
    // for each of the 8 levels.
    setting.nMasterEngine = m_nLevel + MBridge::SS_ENGINE5_1;
    setting.nComLevel = m_nLevel;
    GameEngineInterface::DoSS_SetPlayInfo(setting, true);
}

void RulePanelManager::onClickGameBtn() {
    // Global takes all the working values first, because setGameInfo below reads the game type
    // from there. The engine gets the settings before its status turns to play.
    Global::m_nGameType = m_nGameType;
    Global::m_nHumanID = m_nHumanID;
    Global::m_nBoardID = m_nBoardID;
    Global::m_nHandiID = m_nHandiID;
    Global::m_nKomiID = m_nKomiID;
    Global::m_nLevel = m_nLevel;
    Global::initGame();
    setGameInfo();
    GameEngineInterface::DoSS_SetStatus(MBridge::SS_ST_PLAY);
    // The game starts anyway; the board, which has the alert, tells the player.
    if (!Global::AutoSaveSysProc()) SaveErrNotice::Raise();
    Leave(WND_LIST::WND_GAME, false);
}

// The working values are dropped; the settings file is still written.
void RulePanelManager::onClickBackBtn() {
    Global::AutoSaveSysProc();
    Leave(WND_LIST::WND_CHARACTER_SELECT, false);
}

void RulePanelManager::OnUpdate(const Lumo::FrameTime&) {
    if (GetScene()->Input().backKeyDown) onClickBackBtn();
}

}  // namespace screens
