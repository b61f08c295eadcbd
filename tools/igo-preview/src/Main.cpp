// igo-preview DIR [SCALE]: draws, without a display, the three boards with a
// short game and markers, and a sheet of every sprite, to DIR/board19.png,
// DIR/board13.png, DIR/board9.png and DIR/sprites.png. SCALE (default 1)
// sets output pixels per canvas unit: 1.5 shows a 1080 x 1920 phone.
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

#include <charconv>
#include <cmath>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>

namespace {

const Lumo::Color kTableColour{0.2f, 0.16f, 0.13f, 1};

// Draws one page to one file. The clock, scene and loop are new for each call, so nothing from one
// page shows up on the next; only the canvas and renderer are shared. Written paths go to standard
// output and errors to standard error.
bool RenderPage(Platform::OffscreenCanvas& canvas, Platform::NodeRenderer& renderer,
                const std::function<void(Lumo::Node&)>& build, const std::filesystem::path& file) {
    Lumo::ManualClock clock;
    Lumo::Scene scene(clock);
    build(*scene.Root());
    Platform::FrameLoop loop(canvas, scene, renderer);
    loop.SetBackground(kTableColour);
    // The request has to come before Step, since the single frame drawn there is the one to be
    // saved.
    loop.RequestScreenshot(file.string());
    loop.Step();
    if (!loop.LastScreenshotWritten()) {
        std::cerr << "igo-preview: cannot write " << file << "\n";
        return false;
    }
    std::cout << file.string() << "\n";
    return true;
}

// The scale argument, or 0 when it is not a number from 0.25 to 4.
float ParseScale(const char* text) {
    float scale = 0;
    const char* end = text + std::strlen(text);
    const auto [rest, error] = std::from_chars(text, end, scale);
    // Comparing rest with end refuses trailing text: "1.5x" stops at the x and gives 0. A NaN
    // fails the range test and also gives 0.
    return error == std::errc{} && rest == end && scale >= 0.25f && scale <= 4 ? scale : 0;
}

}  // namespace

int main(int argc, char** argv) {
    // 0 can stand for a bad scale because the smallest accepted value is 0.25.
    const float scale = argc == 3 ? ParseScale(argv[2]) : 1;
    if (argc < 2 || argc > 3 || scale == 0) {
        std::cerr << "usage: igo-preview DIR [SCALE 0.25..4]\n";
        return 2;
    }
    try {
        const std::filesystem::path dir = argv[1];
        std::filesystem::create_directories(dir);
        // Declared first and therefore destroyed last, after the canvas, font and renderer below.
        Platform::SdlRuntime sdl({.headless = true, .audio = false});
        Platform::OffscreenCanvas canvas(static_cast<int>(std::lround(Platform::kCanvasWidth * scale)),
                                         static_cast<int>(std::lround(Platform::kCanvasHeight * scale)));
        Platform::FontFace font(Platform::FindJapaneseFontFile());
        // Needs the canvas for its scale and has to run before the first page is built and drawn.
        Scenes::RegisterArtwork(Lumo::SpriteRegistry::Shared(), canvas.CanvasLetterbox().scale);
        Platform::NodeRenderer renderer(canvas.Renderer(), font);
        // Collected with &= rather than &&, so a page that cannot be written does not stop the
        // remaining ones; the exit code still becomes 1.
        bool ok = true;
        for (int lines : {19, 13, 9})
            ok &= RenderPage(
                canvas, renderer, [lines](Lumo::Node& root) { Preview::BuildBoardPage(root, lines); },
                dir / ("board" + std::to_string(lines) + ".png"));
        ok &= RenderPage(canvas, renderer, Preview::BuildSpriteSheet, dir / "sprites.png");
        return ok ? 0 : 1;
    } catch (const std::exception& error) {
        // Exceptions from the set-up or from a page end here with exit code 1; code 2 is kept for
        // wrong arguments.
        std::cerr << "igo-preview: " << error.what() << "\n";
        return 1;
    }
}
