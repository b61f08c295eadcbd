/*
 * Tests the frame loop on a canvas in memory: input, scene updates, redrawing, screenshots,
 * quitting and sleeping. The HeadlessLoop fixture builds a scene with one clickable square and a
 * clock that moves only by hand. Its tests push SDL events or change the square, call Step or Run,
 * and then look at counters or at the pixels of a PNG screenshot.
 */
#include "HeadlessSdl.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/FrameLoop.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "platform/sdl/PngCodec.h"

#include "Lumo/Button.h"
#include "Lumo/Collider.h"
#include "Lumo/Image.h"
#include "Lumo/Node.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>

#include <unistd.h>

namespace Platform {
namespace {

void PushClick(int x, int y) {
    // Press and release are queued together, so a single Step can see the whole click.
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
}

void PushWindowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    SDL_PushEvent(&e);
}

std::filesystem::path TemporaryPng(const char* name) {
    // The process id keeps test programs running at the same time from sharing a file.
    return std::filesystem::temp_directory_path() /
           (std::string("igo-frame-loop-") + name + "-" + std::to_string(getpid()) + ".png");
}

class HeadlessLoop : public ::testing::Test {
  protected:
    void SetUp() override {
        // SDL has one event queue for the whole program; leftovers from an earlier test would
        // reach this loop.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // The square is given no position, so it sits at the canvas centre, (360, 640), and covers
        // 50 pixels to every side of it.
        Lumo::Node* square = m_scene.Root()->AddChild("square");
        m_square = square->AddComponent<Lumo::Image>();
        m_square->SetSize(100, 100);
        square->AddComponent<Lumo::Collider>(100.0f, 100.0f);
        square->AddComponent<Lumo::Button>()->onClick = [this] { ++m_clicks; };
        m_loop.SetBackground({0, 0, 1, 1});
    }

    // Declaration order matters: the renderer needs the canvas, font and sprites, and the loop
    // needs the scene and renderer. Destruction runs backwards, so cached textures go before the
    // SDL renderer they belong to.
    OffscreenCanvas m_canvas;
    FontFace m_font{FindJapaneseFontFile()};
    Lumo::SpriteRegistry m_sprites;
    NodeRenderer m_renderer{m_canvas.Renderer(), m_font, m_sprites};
    Lumo::ManualClock m_clock;
    Lumo::Scene m_scene{m_clock};
    FrameLoop m_loop{m_canvas, m_scene, m_renderer};
    Lumo::Image* m_square = nullptr;
    int m_clicks = 0;
};

TEST_F(HeadlessLoop, AFrameTakesInputUpdatesTheSceneAndDraws) {
    const auto file =
        std::filesystem::temp_directory_path() / ("igo-frame-loop-test-" + std::to_string(getpid()) + ".png");
    PushClick(360, 640);
    // The request only marks the next frame; Step draws and writes the file.
    m_loop.RequestScreenshot(file.string());
    EXPECT_TRUE(m_loop.Step());
    EXPECT_EQ(m_clicks, 1);
    EXPECT_EQ(m_scene.Time().frameCount, 1u);
    ASSERT_TRUE(m_loop.LastScreenshotWritten());
    const std::optional<RgbaImage> shot = LoadPngFile(file.string());
    std::filesystem::remove(file);
    ASSERT_TRUE(shot);
    // The first point lies inside the square; (10, 10) shows the blue background, with full blue
    // and no red.
    EXPECT_EQ(shot->At(360, 640)[0], 255);
    EXPECT_EQ(shot->At(10, 10)[2], 255);
    EXPECT_EQ(shot->At(10, 10)[0], 0);
}

TEST_F(HeadlessLoop, QuitEndsTheLoop) {
    EXPECT_TRUE(m_loop.Step());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The quit event is already queued, so Run finds it before starting another frame, and the
    // count stays at the 1 from the Step above.
    m_loop.Run();  // returns instead of running on
    EXPECT_FALSE(m_loop.Step());
    EXPECT_EQ(m_scene.Time().frameCount, 1u) << "no frame runs after the quit";
}

}  // namespace
}  // namespace Platform

namespace Platform {
namespace {

TEST_F(HeadlessLoop, AnUnchangedPictureIsNotDrawnAgainUnlessTheWindowIsExposedOrResized) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(m_loop.Step());
    EXPECT_EQ(m_loop.PresentedFrames(), 1u) << "only the first frame of an idle scene is drawn";
    // The colour is written straight to the component, with no call to tell the loop; it has to
    // notice the difference itself.
    m_square->color = {1, 0, 0, 1};
    m_loop.Step();
    EXPECT_EQ(m_loop.PresentedFrames(), 2u);
    for (SDL_WindowEventID id :
         {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_RESTORED}) {
        // This step uses up whatever the previous round left over, so the event pushed next is the
        // sole reason for another presented frame.
        m_loop.Step();
        const auto before = m_loop.PresentedFrames();
        PushWindowEvent(id);
        m_loop.Step();
        EXPECT_EQ(m_loop.PresentedFrames(), before + 1) << "window event " << id;
    }
    PushWindowEvent(SDL_WINDOWEVENT_MOVED);
    const auto before = m_loop.PresentedFrames();
    m_loop.Step();
    EXPECT_EQ(m_loop.PresentedFrames(), before) << "a moved window keeps its picture";
}

TEST_F(HeadlessLoop, AScreenshotAfterIdlingShowsTheCurrentPicture) {
    m_loop.Step();
    m_square->color = {0, 1, 0, 1};
    // The first of these steps draws the new colour and the others find nothing to draw. The
    // screenshot request must therefore produce a picture although the scene is unchanged.
    for (int i = 0; i < 3; ++i) m_loop.Step();
    const auto file = TemporaryPng("idle");
    m_loop.RequestScreenshot(file.string());
    m_loop.Step();
    ASSERT_TRUE(m_loop.LastScreenshotWritten());
    const std::optional<RgbaImage> shot = LoadPngFile(file.string());
    std::filesystem::remove(file);
    ASSERT_TRUE(shot);
    // Green without red proves that the shot shows the changed colour and not that of the first
    // frame.
    EXPECT_EQ(shot->At(360, 640)[0], 0);
    EXPECT_EQ(shot->At(360, 640)[1], 255);
}

TEST(FrameLoopSleep, AnIdleLoopSleepsToItsDeadlineAndWorkPostedFromAnotherThreadWakesIt) {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    OffscreenCanvas canvas;
    FontFace font{FindJapaneseFontFile()};
    Lumo::SpriteRegistry sprites;
    NodeRenderer renderer{canvas.Renderer(), font, sprites};
    // A real clock is needed here, because the loop actually sleeps until the deadline.
    Lumo::SteadyClock clock;
    Lumo::Scene scene{clock};
    scene.Root()->AddChild("square")->AddComponent<Lumo::Image>();
    FrameLoop loop{canvas, scene, renderer};

    ASSERT_TRUE(loop.RunUntil(clock.Now() + 0.2));
    EXPECT_GE(clock.Now(), 0.2);
    EXPECT_EQ(loop.PresentedFrames(), 1u);
    EXPECT_LE(scene.Time().frameCount, 3u) << "idle: the first frame, its follow-up, the deadline's";

    // Run() sleeps until an event; only the posted work can end it.
    std::thread worker([&] { scene.RunOnMainThread([&] { loop.RequestQuit(); }); });
    // If posting did not wake the loop, the test would hang here instead of failing.
    loop.Run();
    // The worker's lambda refers to scene and loop, so it must be finished before they are
    // destroyed.
    worker.join();
}

}  // namespace
}  // namespace Platform
