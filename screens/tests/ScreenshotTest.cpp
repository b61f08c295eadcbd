// The setup screens drawn as the player sees them, without a display: SDL's dummy drivers, the
// software renderer, the project's artwork and the Japanese font. Set IGO_SCREENSHOT_DIR to keep
// the pictures.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "Lumo/Canvas.h"
#include "Lumo/WorldTransform.h"
#include "OptionPanelManager.h"
#include "RulePanelManager.h"
#include "SetupScreenFixture.h"
#include "platform/sdl/FontFace.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/NodeRenderer.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "platform/sdl/PngCodec.h"
#include "platform/sdl/SdlRuntime.h"
#include "scenes/Artwork.h"
#include "scenes/layouts/OptionLayout.h"
#include "scenes/layouts/RuleLayout.h"

namespace screens::testing {
namespace {

using IgoGame::GAME_TYPE;
using IgoGame::WND_LIST;

class SetupScreenshot : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_sdl = new Platform::SdlRuntime({.headless = true, .audio = false});
        Scenes::RegisterArtwork(Lumo::SpriteRegistry::Shared(), 1);
    }
    static void TearDownTestSuite() { delete s_sdl; }

    // The whole scene drawn into a 720 x 1280 canvas, kept under `name` when asked to.
    static Platform::RgbaImage Shoot(Lumo::Node& root, const std::string& name) {
        Platform::OffscreenCanvas canvas;
        Platform::FontFace font(Platform::FindJapaneseFontFile());
        Platform::NodeRenderer renderer(canvas.Renderer(), font);
        renderer.DrawFrame(root, canvas.CanvasLetterbox(), {0, 0, 0, 1});
        Platform::RgbaImage shot = canvas.ReadCanvasPixels();
        if (const char* dir = std::getenv("IGO_SCREENSHOT_DIR")) {
            EXPECT_TRUE(Platform::SavePngFile(shot, (std::filesystem::path(dir) / (name + ".png")).string()));
        }
        return shot;
    }

    static int Brightness(const Platform::RgbaImage& shot, Lumo::Vec2 world) {
        const Lumo::Vec2 canvas = Lumo::WorldToCanvas(world);
        const std::uint8_t* p = shot.At(int(canvas.x), int(canvas.y));
        return (p[0] + p[1] + p[2]) / 3;
    }

    // Pixels clearly darker than a value box's white (letters, icons) in a box around a node's centre.
    static int InkAround(const Platform::RgbaImage& shot, const Lumo::Node& node, Lumo::Vec2 half) {
        const Lumo::Vec3 centre = Lumo::WorldPosition(node);
        int ink = 0;
        for (float y = centre.y - half.y; y < centre.y + half.y; ++y)
            for (float x = centre.x - half.x; x < centre.x + half.x; ++x)
                if (Brightness(shot, {x, y}) < 200) ++ink;
        return ink;
    }

    // True when nothing of the screen is drawn in the banner strip: each of its rows is one colour.
    static bool BannerStripIsEmpty(const Platform::RgbaImage& shot) {
        for (int y = shot.height - 100; y < shot.height; ++y)
            for (int x = 1; x < shot.width; ++x)
                if (std::abs(shot.At(x, y)[0] - shot.At(0, y)[0]) > 2) return false;
        return true;
    }

    static inline Platform::SdlRuntime* s_sdl = nullptr;
};

struct RuleScreen : SetupScreenFixture<RulePanelManager> {
    RuleScreen()
        : SetupScreenFixture([](Lumo::Node* ui) { return Scenes::BuildRulePanel(ui, Global::LEVEL_NAMES); },
                             &app::PanelManager::rulePanel) {}
    void OpenAs(GAME_TYPE type) {
        Global::m_nGameType = type;
        Open(WND_LIST::WND_CHARACTER_SELECT, WND_LIST::WND_RULESET);
    }
};

TEST_F(SetupScreenshot, RulesAgainstTheComputerShowEveryRowWithItsValue) {
    RuleScreen f;
    f.OpenAs(GAME_TYPE::COM_MAN);
    const Platform::RgbaImage shot = Shoot(*f.harness.Root(), "rules-computer");
    for (Lumo::Node* box : {f.screen->TurnObj, f.screen->BoardObj, f.screen->HandiObj, f.screen->KomiObj,
                            f.screen->LevelObj})
        EXPECT_GT(InkAround(shot, *box, {120, 20}), 150) << box->Name();
    EXPECT_GT(Brightness(shot, {-200, f.screen->LevelObj->Parent()->LocalPosition().y}), 228) << "the level card";
    EXPECT_TRUE(BannerStripIsEmpty(shot));
}

TEST_F(SetupScreenshot, RulesForTwoPlayersShowBlackAgainstWhiteInsteadOfTheLevel) {
    RuleScreen f;
    f.OpenAs(GAME_TYPE::MAN_MAN);
    f.Tap("HandiRow/RightBtn");
    const Platform::RgbaImage shot = Shoot(*f.harness.Root(), "rules-two-players");
    const float levelY = f.screen->LevelObj->Parent()->LocalPosition().y;
    EXPECT_LT(Brightness(shot, {-300, levelY}), 228) << "paper, not the level card";
    EXPECT_LT(Brightness(shot, {-150, -170}), 60) << "the two players' black stone";
    EXPECT_GT(InkAround(shot, *f.screen->HandiObj, {120, 20}), 150);
    EXPECT_TRUE(BannerStripIsEmpty(shot));
}

struct OptionScreen : SetupScreenFixture<OptionPanelManager> {
    OptionScreen() : SetupScreenFixture(Scenes::BuildOptionPanel, &app::PanelManager::optionPanel) {}
};

TEST_F(SetupScreenshot, OptionsShowEveryValue) {
    OptionScreen f;
    f.Open(WND_LIST::WND_TITLE, WND_LIST::WND_OPTION);
    const Platform::RgbaImage shot = Shoot(*f.harness.Root(), "options");
    for (Lumo::Node* box : {f.screen->SoundEffObj, f.screen->LastMoveObj, f.screen->JosekiObj, f.screen->ZoomObj,
                            f.screen->ControlObj})
        EXPECT_GT(InkAround(shot, *box, {120, 20}), 100) << box->Name();
    EXPECT_TRUE(BannerStripIsEmpty(shot));
}

}  // namespace
}  // namespace screens::testing
