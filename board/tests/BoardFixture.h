#pragma once
// The real board screen among recording panels, driven by the manual clock, against the real
// engine at its lowest level. The computer's search runs on a real worker thread, so the waits
// for it step frames until the state they need (a bound in real time only catches a hang).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameEngineInterface.h"
#include "GamePanelGallery.h"
#include "GamePanelManager.h"
#include "Global.h"
#include "HCommon.h"
#include "HeadlessBoard.h"
#include "Lumo/Button.h"
#include "Lumo/CanvasGroup.h"
#include "Lumo/Image.h"
#include "Lumo/Label.h"
#include "MBridge.h"
#include "MOVE.h"
#include "RecordInEngine.h"
#include "ShellFixture.h"
#include "scenes/layouts/BoardLayout.h"

namespace board::testing {

using Engine = GameEngineInterface;

using FakeDevice = headless::FixedDevice;

class CountingSound : public platform::SoundEffect {
  public:
    void PlayOneShot(float volume) override { volumes.push_back(volume); }
    std::vector<float> volumes;
};

struct Stone {
    int x, y, colour;
};

// A game as the rules screen hands it over: settings, start position, status.
struct GameSetup {
    int lines = 9;
    int black = MBridge::SS_MAN;
    int white = MBridge::SS_COM;
    IgoGame::GAME_TYPE type = IgoGame::GAME_TYPE::COM_MAN;
    std::vector<Stone> start{};  // extra stones of the start position
    int status = MBridge::SS_ST_PLAY;
};

class BoardFixture : public app::testing::ShellFixture {
  public:
    BoardFixture() {
        ResetOptions();
        board = headless::BuildBoardScreen(ui, device, sound, gallery);
        manager->gamePanel = board->GetNode();
        harness.Frame();
    }

    // The player's options at their first-run values.
    static void ResetOptions() {
        Global::m_bEffect = true;
        Global::m_bAtari = false;
        Global::m_bJoseki = false;
        Global::m_nLastStone = IgoGame::LASTMOVE_ID::LASTMOVE_RECT;
        Global::m_nZoomMode = IgoGame::ZOOM_MODE::ZOOM_NONE;
        Global::m_nControlMode = IgoGame::CONTROL_MODE::CONTROL_MANUAL;
    }

    // Hands a new game to the engine and enters the board from the rules screen.
    void Start(const GameSetup& setup) {
        Global::m_nGameType = setup.type;
        Global::initGame();
        Engine::DoSS_SetPlayInfo(headless::NewGameSetting(setup.lines, setup.black, setup.white, 0), true);
        if (!setup.start.empty()) {
            BoardArray position{};
            for (const Stone& s : setup.start)
                position[static_cast<std::size_t>(s.y * kBoardStride + s.x)] = s.colour;
            Engine::DoSS_SetIniBoard(position);
        }
        Engine::DoSS_SetStatus(setup.status);
        Enter();
    }

    // Enters the board as the screen controller does when it switches to it, and lets the
    // fade-in end (a fading panel takes no taps).
    void Enter() {
        manager->disableAll();
        board->showWindow(IgoGame::WND_LIST::WND_RULESET, false);
        harness.Step(app::WndPanelManager::kFadeSeconds);
    }

    // Frames until the busy overlay has taken the computer's move; a hang fails the test.
    bool WaitForComputer() {
        const bool taken = harness.FramesUntil(
            [&] { return board->Model().Search().m_bThink.load() == MBridge::COM_THINK_NONE; });
        if (!taken) ADD_FAILURE() << "the computer's move was never taken";
        return taken;
    }

    // Plays moves straight into the engine's record, as a loaded record would hold them.
    static void LoadRecord(const std::vector<MOVE>& moves) { engine_testing::LoadRecord(moves); }
    static MOVE Move(int number, int colour, int x, int y) {
        return engine_testing::Move(number, colour, x, y);
    }

    void TapPoint(int x, int y) { harness.Tap(*board->Board().PointView(x, y)); }
    // A press on point (x, y) held still for `seconds`, then released.
    void HoldPoint(int x, int y, double seconds) {
        const Lumo::Vec2 at =
            testing_support::SceneHarness::CanvasPositionOf(*board->Board().PointView(x, y));
        harness.Frame({Lumo::InputEvent::Pointer(Lumo::InputEventType::PointerDown, at)});
        harness.Step(seconds);
        harness.Frame({Lumo::InputEvent::Pointer(Lumo::InputEventType::PointerUp, at)});
    }
    // Held a frame beyond the long press.
    void LongPressPoint(int x, int y) {
        HoldPoint(x, y, LongPress::kHoldSeconds + 2 * Lumo::ManualClock::kFrame);
    }
    void TapButton(Lumo::Button* button) { harness.Tap(*button->GetNode()); }
    void TapPath(const std::string& path) { harness.Tap(*board->GetNode()->Find(path)); }

    int Status() const { return Engine::DoSS_GetStatus(); }
    int KifuSize() const { return Engine::DoSS_GetKifuSize(); }
    bool StoneShown(int x, int y) const { return board->Board().StoneImage(x, y)->GetNode()->ActiveSelf(); }
    std::string StoneSprite(int x, int y) const { return board->Board().StoneImage(x, y)->spriteName; }
    float ToolbarAlpha() const {
        return board->Toolbar().PlayToolbar()->GetComponent<Lumo::CanvasGroup>()->alpha;
    }
    std::string AlertText() const { return board->AlertsMenus().AlertMsgLb()->text; }
    bool AlertShown() const { return board->AlertsMenus().AlertWndObj()->ActiveSelf(); }

    headless::FixedDevice device;
    CountingSound sound;
    gallery::GamePanelGallery gallery;
    GamePanelManager* board = nullptr;
};

}  // namespace board::testing
