// igo-preview DIR: draws, without a display, the three boards with a short
// game and markers, and a sheet of every sprite, to DIR/board19.png,
// DIR/board13.png, DIR/board9.png and DIR/sprites.png.
#include "BoardPage.h"
#include "SpriteSheet.h"

#include "platform/sdl/FontFace.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/FrameLoop.h"
#include "platform/sdl/NodeRenderer.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "platform/sdl/SdlRuntime.h"
#include "scenes/Artwork.h"

#include "Lumo/Clock.h"
#include "Lumo/Node.h"
#include "Lumo/Scene.h"

#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>

namespace {

const Lumo::Color kTableColour{0.2f, 0.16f, 0.13f, 1};

bool RenderPage(Platform::OffscreenCanvas& canvas, Platform::NodeRenderer& renderer,
                const std::function<void(Lumo::Node&)>& build, const std::filesystem::path& file)
{
    Lumo::ManualClock clock;
    Lumo::Scene scene(clock);
    build(*scene.Root());
    Platform::FrameLoop loop(canvas, scene, renderer);
    loop.SetBackground(kTableColour);
    loop.RequestScreenshot(file.string());
    loop.Step();
    if (!loop.LastScreenshotWritten()) {
        std::cerr << "igo-preview: cannot write " << file << "\n";
        return false;
    }
    std::cout << file.string() << "\n";
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: igo-preview DIR\n";
        return 2;
    }
    try {
        const std::filesystem::path dir = argv[1];
        std::filesystem::create_directories(dir);
        Platform::SdlRuntime sdl({.headless = true, .audio = false});
        Platform::OffscreenCanvas canvas;
        Platform::FontFace font(Platform::FindJapaneseFontFile());
        Scenes::RegisterArtwork(Lumo::SpriteRegistry::Shared(), canvas.CanvasLetterbox().scale);
        Platform::NodeRenderer renderer(canvas.Renderer(), font);
        bool ok = true;
        for (int lines : {19, 13, 9})
            ok &= RenderPage(canvas, renderer, [lines](Lumo::Node& root) { Preview::BuildBoardPage(root, lines); },
                             dir / ("board" + std::to_string(lines) + ".png"));
        ok &= RenderPage(canvas, renderer, Preview::BuildSpriteSheet, dir / "sprites.png");
        return ok ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "igo-preview: " << error.what() << "\n";
        return 1;
    }
}
