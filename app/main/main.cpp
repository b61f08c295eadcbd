// The game: a portrait window (or, for tests, an offscreen canvas) running the screens.

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "AppSettings.h"
#include "GameApp.h"
#include "Lumo/Clock.h"
#include "Lumo/Scene.h"
#include "Lumo/Sprite.h"
#include "ResourceFolder.h"
#include "SdlDevice.h"
#include "platform/sdl/FontFace.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/FrameLoop.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/NodeRenderer.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "platform/sdl/SdlRuntime.h"
#include "platform/sdl/SoundPlayer.h"
#include "scenes/Artwork.h"
#include "scenes/StoneClickSound.h"

namespace {

std::unique_ptr<Platform::DrawTarget> MakeTarget(const app::AppSettings& settings) {
    if (settings.headless) return std::make_unique<Platform::OffscreenCanvas>();
    return std::make_unique<Platform::GameWindow>();
}

std::pair<int, int> DisplaySize(const Platform::DrawTarget& target) {
    if (auto* window = dynamic_cast<const Platform::GameWindow*>(&target)) {
        const auto size = window->DisplayPixelSize();
        return {size.width, size.height};
    }
    const auto size = target.OutputPixelSize();
    return {size.width, size.height};
}

// The resource folder, or nothing (with a message on stderr) when none is found.
std::optional<std::filesystem::path> LocateResources(const app::AppSettings& settings) {
    const auto search = app::FindResourceFolder(settings.resourceDir, app::ExecutableFolder());
    if (search.folder) return search.folder;
    std::cerr << "igo: no resource folder found; looked in";
    for (const auto& folder : search.tried) std::cerr << " " << folder.string();
    std::cerr << " (--resource-dir or IGO_RESOURCE_DIR names one)\n";
    return std::nullopt;
}

// Runs the game; with a screenshot path, writes one frame after the delay and ends.
int Run(const app::AppSettings& settings) {
    const auto resources = LocateResources(settings);
    if (!resources) return 1;
    Platform::SdlRuntime runtime({.headless = settings.headless, .audio = true});
    auto target = MakeTarget(settings);
    Platform::FontFace font = Platform::OpenScreenFont();
    const float pixelsPerUnit = target->CanvasLetterbox().scale;
    // Drawn beside the rest of the start-up (the engine, the screens, the pack): only the frame
    // loop reads the sprites, and it runs once they are all there.
    std::jthread artwork(
        [pixelsPerUnit] { Scenes::RegisterArtwork(Lumo::SpriteRegistry::Shared(), pixelsPerUnit); });

    Lumo::SteadyClock clock;
    Lumo::Scene scene(clock);
    Platform::NodeRenderer renderer(target->Renderer(), font);
    Platform::FrameLoop loop(*target, scene, renderer);

    Platform::SoundPlayer player;
    const auto clickSamples = Scenes::SynthesiseStoneClick();
    Platform::PcmSound click{Scenes::kStoneClickSampleRate, clickSamples};
    app::SdlSoundEffect stoneSound(player, player.Load(click));
    app::SdlDevice device([&loop] { loop.RequestQuit(); }, [&target] { return DisplaySize(*target); });

    app::GameApp game(scene, settings, device, stoneSound, *resources);
    if (!game.Start()) return 1;
    artwork.join();
    loop.SetFileDropHandler([&game](const std::string& path) { game.OpenDroppedFile(path); });

    if (settings.screenshotPath.empty()) {
        loop.Run();
        return 0;
    }
    loop.RunUntil(clock.Now() + settings.screenshotDelay);
    loop.RequestScreenshot(settings.screenshotPath);
    loop.Step();
    if (!loop.LastScreenshotWritten()) {
        std::cerr << "igo: could not write the screenshot " << settings.screenshotPath << "\n";
        return 1;
    }
    return 0;
}

// A large picture freed when its screen is left goes back to the system at once: without a fixed
// threshold the allocator keeps such blocks in its heap after the first one is freed.
void ReturnLargeBlocksToTheSystem() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

}  // namespace

int main(int argc, char** argv) {
    ReturnLargeBlocksToTheSystem();
    // The software renderer draws into the window's own surface; showing that surface through an
    // OpenGL texture would load a whole GL driver (some 90 MB resident) to copy one picture. The
    // accelerated renderers never use that surface. A value set outside still wins.
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    const auto parsed = app::ParseAppSettings({argv + 1, argv + argc}, app::ProcessEnvironment);
    if (parsed.helpRequested) {
        std::cout << app::UsageText();
        return 0;
    }
    if (!parsed.settings) {
        std::cerr << "igo: " << parsed.error << "\n" << app::UsageText();
        return 2;
    }
    // The data folder is found through the environment by every part of the game.
    if (!parsed.settings->dataDir.empty()) setenv("IGO_DATA_DIR", parsed.settings->dataDir.c_str(), 1);
    try {
        return Run(*parsed.settings);
    } catch (const std::exception& e) {
        std::cerr << "igo: " << e.what() << "\n";
        return 1;
    }
}
