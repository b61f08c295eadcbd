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

#include <unistd.h>

namespace Platform {
namespace {

void PushClick(int x, int y)
{
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
}

class HeadlessLoop : public ::testing::Test {
protected:
    void SetUp() override
    {
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        Lumo::Node* square = m_scene.Root()->AddChild("square");
        square->AddComponent<Lumo::Image>()->SetSize(100, 100);
        square->AddComponent<Lumo::Collider>(100.0f, 100.0f);
        square->AddComponent<Lumo::Button>()->onClick = [this] { ++m_clicks; };
        m_loop.SetBackground({0, 0, 1, 1});
    }

    OffscreenCanvas m_canvas;
    FontFace m_font{FindJapaneseFontFile()};
    Lumo::SpriteRegistry m_sprites;
    NodeRenderer m_renderer{m_canvas.Renderer(), m_font, m_sprites};
    Lumo::ManualClock m_clock;
    Lumo::Scene m_scene{m_clock};
    FrameLoop m_loop{m_canvas, m_scene, m_renderer};
    int m_clicks = 0;
};

TEST_F(HeadlessLoop, AFrameTakesInputUpdatesTheSceneAndDraws)
{
    const auto file = std::filesystem::temp_directory_path() /
                      ("igo-frame-loop-test-" + std::to_string(getpid()) + ".png");
    PushClick(360, 640);
    m_loop.RequestScreenshot(file.string());
    EXPECT_TRUE(m_loop.Step());
    EXPECT_EQ(m_clicks, 1);
    EXPECT_EQ(m_scene.Time().frameCount, 1u);
    ASSERT_TRUE(m_loop.LastScreenshotWritten());
    const std::optional<RgbaImage> shot = LoadPngFile(file.string());
    std::filesystem::remove(file);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->At(360, 640)[0], 255);
    EXPECT_EQ(shot->At(10, 10)[2], 255);
    EXPECT_EQ(shot->At(10, 10)[0], 0);
}

TEST_F(HeadlessLoop, QuitEndsTheLoop)
{
    EXPECT_TRUE(m_loop.Step());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    m_loop.Run(); // returns instead of running on
    EXPECT_FALSE(m_loop.Step());
    EXPECT_EQ(m_scene.Time().frameCount, 1u) << "no frame runs after the quit";
}

} // namespace
} // namespace Platform
