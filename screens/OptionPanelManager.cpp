/*
 * Lets the player change the sound, last move, joseki, zoom and control settings, which live in
 * Global and not in this panel. A click handler changes the global value at once and then calls
 * updateWindow, which picks the picture of every row again from the globals. BindControls has to
 * run before the first updateWindow, as it collects those pictures. The settings are handed to the
 * save routine on the way out, in onClickBackBtn.
 */
#include "OptionPanelManager.h"

#include "Global.h"
#include "Lumo/Scene.h"
#include "Lumo/TransformUtils.h"
#include "SaveErrNotice.h"
#include "ScreenControls.h"

namespace screens {

using IgoGame::CONTROL_MODE;
using IgoGame::LASTMOVE_ID;
using IgoGame::WND_LIST;
using IgoGame::ZOOM_MODE;

namespace {

// Stepped relies on the modes being numbered 0 to 2 without gaps.
constexpr int kModeCount = 3;

// One step through a three-valued mode, wrapping at both ends; a value outside the
// enumeration stays as it is.
template <class Mode>
Mode Stepped(Mode mode, int delta) {
    const int value = static_cast<int>(mode);
    if (value < 0 || value >= kModeCount) return mode;
    // Adding kModeCount keeps the sum from going negative, since % would keep the sign: stepping
    // back from 0 gives (0 - 1 + 3) % 3 = 2, and stepping on from 2 gives (2 + 1 + 3) % 3 = 0.
    return static_cast<Mode>((value + delta + kModeCount) % kModeCount);
}

// One move of the control button: the mode it applies to, the mode that follows and the zoom set
// along with it.
struct ControlStep {
    CONTROL_MODE from;
    CONTROL_MODE to;
    ZOOM_MODE zoom;
};

// The cursor cannot zoom; the other two modes come with the zoom they suit.
constexpr ControlStep kControlSteps[] = {
    {CONTROL_MODE::CONTROL_TOUCH, CONTROL_MODE::CONTROL_CURSOR, ZOOM_MODE::ZOOM_NONE},
    {CONTROL_MODE::CONTROL_CURSOR, CONTROL_MODE::CONTROL_MANUAL, ZOOM_MODE::ZOOM_MANUAL},
    {CONTROL_MODE::CONTROL_MANUAL, CONTROL_MODE::CONTROL_TOUCH, ZOOM_MODE::ZOOM_AUTO},
};

}  // namespace

void OptionPanelManager::BindControls() {
    const Lumo::Node* panel = GetNode();
    const auto bind = [this](const char* path, void (OptionPanelManager::*handler)()) {
        BindClick(this, path, handler);
    };
    // Two values: both arrows flip the switch.
    bind("SoundEffRow/LeftBtn", &OptionPanelManager::onClickSoundEffect);
    bind("SoundEffRow/RightBtn", &OptionPanelManager::onClickSoundEffect);
    bind("LastMoveRow/LeftBtn", &OptionPanelManager::onClickShowLastMoveL);
    bind("LastMoveRow/RightBtn", &OptionPanelManager::onClickShowLastMoveR);
    bind("JosekiRow/LeftBtn", &OptionPanelManager::onClickShowJoseki);
    bind("JosekiRow/RightBtn", &OptionPanelManager::onClickShowJoseki);
    bind("ZoomRow/LeftBtn", &OptionPanelManager::onClickZoomL);
    bind("ZoomRow/RightBtn", &OptionPanelManager::onClickZoomR);
    bind("ControlRow/ControlObj", &OptionPanelManager::onClickControlMode);
    bind("Header/BackBtn", &OptionPanelManager::onClickBackBtn);

    using Lumo::TransformUtils;
    SoundEffObj = TransformUtils::GetChild(panel, "SoundEffRow/SoundEffObj");
    LastMoveObj = TransformUtils::GetChild(panel, "LastMoveRow/LastMoveObj");
    JosekiObj = TransformUtils::GetChild(panel, "JosekiRow/JosekiObj");
    ZoomObj = TransformUtils::GetChild(panel, "ZoomRow/ZoomObj");
    ControlObj = TransformUtils::GetChild(panel, "ControlRow/ControlObj");
    // The picture lists are taken from the row objects, so those must have been found above.
    texSoundEff = PicturesOf(SoundEffObj);
    texLastMove = PicturesOf(LastMoveObj);
    texJoseki = PicturesOf(JosekiObj);
    texZoom = PicturesOf(ZoomObj);
    texControl = PicturesOf(ControlObj);
}

void OptionPanelManager::showWindow(WND_LIST prevWndID, bool isBackReq) {
    nPrevWndID = prevWndID;
    bIsBackReq = isBackReq;
    updateWindow();
    ShowPanel();
}

// The value of each setting is the index of its picture: switches use 0 for off and 1 for on, and
// modes use their enumeration value. The order of the pictures in a row must therefore match the
// enumeration.
void OptionPanelManager::updateWindow() {
    ShowPicture(texSoundEff, Global::m_bEffect ? 1 : 0);
    ShowPicture(texLastMove, static_cast<int>(Global::m_nLastStone));
    ShowPicture(texJoseki, Global::m_bJoseki ? 1 : 0);
    ShowPicture(texZoom, static_cast<int>(Global::m_nZoomMode));
    ShowPicture(texControl, static_cast<int>(Global::m_nControlMode));
}

void OptionPanelManager::onClickSoundEffect() {
    Global::m_bEffect = !Global::m_bEffect;
    updateWindow();
}

void OptionPanelManager::onClickShowLastMoveR() {
    Global::m_nLastStone = Stepped(Global::m_nLastStone, +1);
    updateWindow();
}

void OptionPanelManager::onClickShowLastMoveL() {
    Global::m_nLastStone = Stepped(Global::m_nLastStone, -1);
    updateWindow();
}

void OptionPanelManager::onClickShowJoseki() {
    Global::m_bJoseki = !Global::m_bJoseki;
    updateWindow();
}

void OptionPanelManager::onClickZoomR() {
    Global::m_nZoomMode = Stepped(Global::m_nZoomMode, +1);
    updateWindow();
}

void OptionPanelManager::onClickZoomL() {
    Global::m_nZoomMode = Stepped(Global::m_nZoomMode, -1);
    updateWindow();
}

// Goes round touch, cursor, manual and back to touch, replacing the zoom mode each time. A mode
// that matches no entry leaves both settings alone.
void OptionPanelManager::onClickControlMode() {
    for (const ControlStep& step : kControlSteps) {
        if (Global::m_nControlMode != step.from) continue;
        Global::m_nControlMode = step.to;
        Global::m_nZoomMode = step.zoom;
        // Needed because the loop compares against the value just changed: without it, touch would
        // become cursor, then manual, then touch again in a single click.
        break;
    }
    updateWindow();
}

// Saves on every way back, because the save call stands first in the condition; the destination
// only decides whether a failure raises the notice. The screen is left even when saving fails, and
// the changed settings stay in Global.
void OptionPanelManager::onClickBackBtn() {
    const WND_LIST next = bIsBackReq ? nPrevWndID : WND_LIST::WND_TITLE;
    // Only the board has an alert to tell the player with.
    if (!Global::AutoSaveSysProc() && next == WND_LIST::WND_GAME) SaveErrNotice::Raise();
    Leave(next, false);
}

void OptionPanelManager::OnUpdate(const Lumo::FrameTime&) {
    // The back key takes the same path as the back button, so it saves the settings too.
    if (GetScene()->Input().backKeyDown) onClickBackBtn();
}

}  // namespace screens
