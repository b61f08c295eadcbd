// One frame of a full 19-line board drawn offscreen by SDL's software
// renderer: 361 point views, stones on two points of three, territory marks
// on the rest, joseki marks and the last-move number.
#include "scenes/Artwork.h"
#include "scenes/BoardViewLayout.h"

#include "platform/sdl/FontFace.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/NodeRenderer.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "platform/sdl/SdlRuntime.h"

#include "Lumo/Clock.h"
#include "Lumo/Image.h"
#include "Lumo/Label.h"
#include "Lumo/Node.h"
#include "Lumo/Scene.h"

#include <benchmark/benchmark.h>

namespace {

void FillBoard(const Scenes::BoardView& board, const Scenes::MarkerTemplates& markers) {
    for (int y = 0; y < 19; ++y)
        for (int x = 0; x < 19; ++x) {
            // The kinds repeat every three points and shift from row to row: (0, 0) gives 0, a
            // black stone; (1, 0) gives 1, a white one; (2, 0) gives 2, a territory mark; and (0,
            // 1) gives 2 again.
            const int kind = (x + 2 * y) % 3;
            if (kind < 2) {
                board.ShowStone(x, y, kind == 0);
                continue;
            }
            Lumo::Node* mark = Lumo::Node::Instantiate(*markers.area, board.Point(x, y));
            mark->GetComponent<Lumo::Image>()->SetSprite(std::string(Scenes::SpriteNames::kWhiteTerritory));
        }
    // These three points of row 1 all have kind 1, for example (8 + 2) % 3, so the marks lie over
    // white stones; the number goes on the black stone at (0, 0).
    for (int x : {2, 8, 14}) Lumo::Node::Instantiate(*markers.joseki, board.Point(x, 1));
    Lumo::Node* number = Lumo::Node::Instantiate(*markers.number, board.Point(0, 0));
    number->GetComponent<Lumo::Label>()->text = "123";
}

// Members are built in the order declared and destroyed in reverse, so SDL starts before the
// canvas and font and ends after them. The renderer, made from the canvas, font and sprites, is
// declared last and goes first.
struct BoardFrame {
    Platform::SdlRuntime sdl{{.headless = true, .audio = false}};
    Platform::OffscreenCanvas canvas;
    Platform::FontFace font{Platform::FindJapaneseFontFile()};
    Lumo::SpriteRegistry sprites;
    Lumo::ManualClock clock;
    Lumo::Scene scene{clock};
    std::unique_ptr<Platform::NodeRenderer> renderer;

    BoardFrame() {
        // A scale of 1 draws the sprites at one texture pixel per canvas unit.
        Scenes::RegisterArtwork(sprites, 1);
        renderer = std::make_unique<Platform::NodeRenderer>(canvas.Renderer(), font, sprites);
        const Scenes::MarkerTemplates markers = Scenes::BuildMarkerTemplates(*scene.Root(), 19);
        FillBoard(Scenes::BuildBoardView(*scene.Root(), 19, "Board19Obj"), markers);
        scene.Frame();
    }
    void Draw() { renderer->DrawFrame(*scene.Root(), canvas.CanvasLetterbox(), {0.2f, 0.16f, 0.13f, 1}); }
};

void BM_FullBoardFrameSoftware(benchmark::State& state) {
    BoardFrame frame;
    frame.Draw();  // uploads the textures once, as the first frame of the game does
    // Set-up and the first draw lie outside the timed loop, and the scene does not advance, so
    // this measures drawing alone.
    for (auto _ : state) frame.Draw();
}
BENCHMARK(BM_FullBoardFrameSoftware)->Unit(benchmark::kMillisecond);

// The same frame with a scene update before each draw; the difference from the benchmark above is
// the cost of the update.
void BM_FullBoardFrameWithSceneUpdate(benchmark::State& state) {
    BoardFrame frame;
    frame.Draw();
    for (auto _ : state) {
        // The clock is moved by hand, one kFrame per iteration, so scene time does not depend on
        // how fast the machine draws.
        frame.clock.Advance(Lumo::ManualClock::kFrame);
        frame.scene.Frame();
        frame.Draw();
    }
}
BENCHMARK(BM_FullBoardFrameWithSceneUpdate)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
