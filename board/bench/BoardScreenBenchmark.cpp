// The board screen against the real engine, drawn offscreen by SDL's software renderer:
//  - one frame of the 19-line screen while the computer searches at the top level on the worker
//    thread: the scene's update alone, and with the drawing;
//  - the full redraw from the engine (drawStones) of a 19-line board two thirds full;
//  - the time from the human's move to the computer's stone on the board, levels 0 to 3, on the
//    real clock (the busy overlay holds every answer for at least 0.5 s).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

#include "GameEngineInterface.h"
#include "GamePanelGallery.h"
#include "GamePanelManager.h"
#include "Global.h"
#include "HCommon.h"
#include "HeadlessBoard.h"
#include "Lumo/Clock.h"
#include "Lumo/Image.h"
#include "Lumo/Scene.h"
#include "Lumo/Sprite.h"
#include "MBridge.h"
#include "PanelManager.h"
#include "ads/HouseAdService.h"
#include "platform/sdl/FontFace.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/NodeRenderer.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "platform/sdl/SdlRuntime.h"
#include "scenes/Artwork.h"

namespace {

using Engine = GameEngineInterface;

// The engine and the drawing services, once for the program.
struct Services {
    Platform::SdlRuntime sdl{{.headless = true, .audio = false}};
    Platform::OffscreenCanvas canvas;
    Platform::FontFace font{Platform::FindJapaneseFontFile()};
    std::unique_ptr<Platform::NodeRenderer> renderer;
    Services() {
        Scenes::RegisterArtwork(Lumo::SpriteRegistry::Shared(), canvas.CanvasLetterbox().scale);
        renderer = std::make_unique<Platform::NodeRenderer>(canvas.Renderer(), font);
        Engine::DoConstructEngine({});
    }
    ~Services() { Engine::DoDeleteEngine(); }
    static Services& Get() {
        static Services services;
        return services;
    }
};

// The board screen in a scene on the real clock.
class Screen {
  public:
    Screen() : m_scene(m_clock) {
        Lumo::Node* ui = m_scene.Root()->AddChild("UIManager");
        m_ads =
            std::make_unique<ads::HouseAdService>(m_scene.Root()->AddChild("AdLayer"), ads::HouseAdOptions{});
        auto* manager = ui->AddComponent<app::PanelManager>(*m_ads, "banner", "interstitial");
        board = board::headless::BuildBoardScreen(ui, m_device, m_sound, m_gallery);
        manager->gamePanel = board->GetNode();
        m_scene.Frame();
    }
    ~Screen() { board->ShutdownSearch(); }

    void NewGame(int lines, int level) {
        Global::m_nGameType = IgoGame::GAME_TYPE::COM_MAN;
        Global::initGame();
        Engine::DoSS_SetPlayInfo(
            board::headless::NewGameSetting(lines, MBridge::SS_MAN, MBridge::SS_COM, level), true);
        Engine::DoSS_SetStatus(MBridge::SS_ST_PLAY);
        board->showWindow(IgoGame::WND_LIST::WND_RULESET, false);
        m_scene.Frame();
    }
    void Frame(bool draw = true) {
        m_scene.Frame();
        if (!draw) return;
        Services& s = Services::Get();
        s.renderer->DrawFrame(*m_scene.Root(), s.canvas.CanvasLetterbox(), {0, 0, 0, 1});
    }
    bool Searching() const { return board->Model().Search().m_bThink.load() != MBridge::COM_THINK_NONE; }

    board::GamePanelManager* board = nullptr;

  private:
    Lumo::SteadyClock m_clock;
    Lumo::Scene m_scene;
    board::headless::FixedDevice m_device;
    board::headless::SilentSound m_sound;
    gallery::GamePanelGallery m_gallery;
    std::unique_ptr<ads::HouseAdService> m_ads;
};

// The human's move on the first empty point from `next` on, through the screen; false when the
// board has none left.
bool PlayNextEmptyPoint(Screen& screen, int lines, int& next) {
    for (; next < lines * lines; ++next) {
        const int x = next % lines, y = next / lines;
        if (screen.board->Board().StoneImage(x, y)->GetNode()->ActiveSelf()) continue;
        const int before = Engine::DoSS_GetKifuSize();
        screen.board->onClicked(x, y);
        if (Engine::DoSS_GetKifuSize() != before) return true;
    }
    return false;
}

// Argument 1: the frame is drawn too; 0: only the scene's update (input, routines, tweens).
void BM_FrameDuringTopLevelSearch19(benchmark::State& state) {
    Services::Get();
    const bool draw = state.range(0) != 0;
    Screen screen;
    screen.NewGame(19, 7);
    int next = 0;
    for (auto _ : state) {
        // Each finished search is followed by the human's next move and a new search.
        if (!screen.Searching() && !PlayNextEmptyPoint(screen, 19, next)) {
            screen.NewGame(19, 7);
            next = 0;
        }
        screen.Frame(draw);
    }
}
BENCHMARK(BM_FrameDuringTopLevelSearch19)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_DrawStones19(benchmark::State& state) {
    Services::Get();
    Screen screen;
    screen.NewGame(19, 0);
    board::BoardArray position{};
    for (int i = 0; i < board::kBoardCells; ++i)
        if (i % 3 != 2)
            position[static_cast<std::size_t>(i)] = i % 3 == 0 ? HCommon::SS_BLACK : HCommon::SS_WHITE;
    Engine::DoSS_SetIniBoard(position);
    for (auto _ : state) screen.board->drawStones();
}
BENCHMARK(BM_DrawStones19)->Unit(benchmark::kMicrosecond);

// Real seconds from the human's move until the computer's stone is drawn, at 60 frames a second.
void BM_ComputerReply(benchmark::State& state) {
    Services::Get();
    const int level = static_cast<int>(state.range(0));
    const int lines = static_cast<int>(state.range(1));
    Screen screen;
    screen.NewGame(lines, level);
    int next = 0;
    for (auto _ : state) {
        if (!PlayNextEmptyPoint(screen, lines, next)) {
            screen.NewGame(lines, level);
            next = 0;
            PlayNextEmptyPoint(screen, lines, next);
        }
        const auto start = std::chrono::steady_clock::now();
        auto frameDue = start;
        while (screen.Searching()) {
            frameDue += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(frameDue);
            screen.Frame();
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        next += 2;  // spread the human's stones
    }
}
BENCHMARK(BM_ComputerReply)
    ->ArgsProduct({{0, 1, 2, 3}, {9, 19}})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
