// igo-board-preview DIR [CHARACTER_FOLDER]: plays through the real board screen headless, against the real
// engine at its lowest level, and draws it at several moments into DIR: the start of a 19-line game, the
// middle of it, the busy overlay, the resignation question, the play menu, a 9-line game, the result, the
// gallery overlay, the replay menu, the replay, two-player games (one to its end) and the territory preview.
// With a character folder of a pack, the computer's panel and the gallery overlay show that character's
// pictures. The save slots go to a temporary data folder, so the player's gallery progress is left alone.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameEngineInterface.h"
#include "GamePanelGallery.h"
#include "GamePanelManager.h"
#include "Global.h"
#include "HCommon.h"
#include "HeadlessBoard.h"
#include "Lumo/Button.h"
#include "Lumo/Clock.h"
#include "Lumo/Scene.h"
#include "Lumo/Sprite.h"
#include "MBridge.h"
#include "PackFormat.h"
#include "PanelManager.h"
#include "SimpleZipDownloader.h"
#include "ads/HouseAdService.h"
#include "platform/sdl/FontFace.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/NodeRenderer.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "platform/sdl/PngCodec.h"
#include "platform/sdl/SdlRuntime.h"
#include "platform/sdl/TextureDecode.h"
#include "scenes/Artwork.h"

namespace {

using Engine = GameEngineInterface;

// The board screen in a scene of its own, with the banner strip of the house ads.
class Preview {
  public:
    explicit Preview(std::filesystem::path dir) : m_dir(std::move(dir)), m_scene(m_clock) {
        Lumo::Node* ui = m_scene.Root()->AddChild("UIManager");
        m_ads =
            std::make_unique<ads::HouseAdService>(m_scene.Root()->AddChild("AdLayer"), ads::HouseAdOptions{});
        m_manager = ui->AddComponent<app::PanelManager>(*m_ads, "banner", "interstitial");
        m_board = board::headless::BuildBoardScreen(ui, m_device, m_sound, m_gallery);
        m_manager->gamePanel = m_board->GetNode();
        m_manager->RequestBannerAd();
        Step(0.1);
    }

    board::GamePanelManager& Board() { return *m_board; }

    void NewGame(int lines, int black, int white) {
        Global::m_nGameType = black == MBridge::SS_MAN && white == MBridge::SS_MAN
                                  ? IgoGame::GAME_TYPE::MAN_MAN
                                  : IgoGame::GAME_TYPE::COM_MAN;
        Global::initGame();
        Engine::DoSS_SetPlayInfo(board::headless::NewGameSetting(lines, black, white, 0), true);
        Engine::DoSS_SetStatus(MBridge::SS_ST_PLAY);
        m_board->showWindow(IgoGame::WND_LIST::WND_RULESET, false);
        Step(app::WndPanelManager::kFadeSeconds + 0.05);
    }

    void Step(double seconds) {
        for (double t = 0; t < seconds; t += Lumo::ManualClock::kFrame) Frame();
    }
    void WaitForComputer() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (m_board->Model().Search().m_bThink.load() != MBridge::COM_THINK_NONE &&
               std::chrono::steady_clock::now() < until)
            Frame();
    }
    // The human's move at (x, y), or a pass, through the screen's handlers.
    void Play(int x, int y) {
        if (x < 0)
            m_board->onClickPassBtn();
        else
            m_board->onClickStone(m_board->Board().PointView(x, y));
    }

    bool Shoot(Platform::OffscreenCanvas& canvas, Platform::NodeRenderer& renderer, const std::string& name) {
        renderer.DrawFrame(*m_scene.Root(), canvas.CanvasLetterbox(), {0, 0, 0, 1});
        const std::filesystem::path file = m_dir / (name + ".png");
        if (!Platform::SavePngFile(canvas.ReadCanvasPixels(), file.string())) {
            std::cerr << "igo-board-preview: cannot write " << file << "\n";
            return false;
        }
        std::cout << file.string() << "\n";
        return true;
    }

  private:
    void Frame() {
        m_clock.Advance(Lumo::ManualClock::kFrame);
        m_scene.Frame();
    }

    std::filesystem::path m_dir;
    Lumo::ManualClock m_clock;
    Lumo::Scene m_scene;
    board::headless::FixedDevice m_device;
    board::headless::SilentSound m_sound;
    gallery::GamePanelGallery m_gallery;
    std::unique_ptr<ads::HouseAdService> m_ads;
    app::PanelManager* m_manager = nullptr;
    board::GamePanelManager* m_board = nullptr;
};

// A data folder of the preview's own, removed at the end.
class TemporaryDataFolder {
  public:
    TemporaryDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "igo-board-preview-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a data folder");
        m_path = pattern;
        ::setenv("IGO_DATA_DIR", m_path.c_str(), 1);
    }
    ~TemporaryDataFolder() {
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    const std::filesystem::path& Path() const { return m_path; }

  private:
    std::filesystem::path m_path;
};

// The pack loader the board reads the opponent's pictures from, holding one character folder as
// character 0.
class OneCharacterPack {
  public:
    OneCharacterPack(const std::filesystem::path& folder, const std::filesystem::path& dataFolder)
        : m_preferences(dataFolder / "Preferences.json"),
          m_loader(PackSettings{}, m_preferences, m_panel, m_log) {
        SimpleZipDownloader::PictureArray* arrays[] = {
            &m_loader.galImgGalleryBtns, &m_loader.galImgGalleryBtns2, &m_loader.galImgDetail1,
            &m_loader.galImgDetail2,     &m_loader.galImgDetail3,      &m_loader.galImgDetail4,
            &m_loader.galImgNames,       &m_loader.gameImgNames};
        for (std::size_t i = 0; i < PICTURE_FILES.size(); ++i)
            arrays[i]->push_back(Platform::LoadPngTexture((folder / PICTURE_FILES[i]).string()));
        SimpleZipDownloader::Me = &m_loader;
        SimpleZipDownloader::galChaTotalNum = 1;
        SimpleZipDownloader::gameSelChaNum = 0;
    }
    const Lumo::TexturePtr& BoardPlate() const { return m_loader.gameImgNames[0]; }

  private:
    struct NoPanel : LoadingPanel {
        void Show() override {}
        void Hide() override {}
    };
    NoPanel m_panel;
    ConsolePackLog m_log;
    igo::prefs::Preferences m_preferences;
    SimpleZipDownloader m_loader;  // clears SimpleZipDownloader::Me when it goes
};

struct Point {
    int x, y;
};

// The human's moves of the 19-line game: a calm opening in the corners and on the sides.
const std::vector<Point> kOpening19{{15, 3}, {3, 15}, {16, 15}, {3, 2},  {9, 3},  {2, 9},
                                    {15, 9}, {9, 15}, {13, 16}, {5, 16}, {16, 6}, {6, 2}};
const std::vector<Point> kOpening9{{4, 4}, {2, 6}, {6, 2}, {6, 6}, {2, 2}};
// Two players build a wall each, Black on the sixth column and White on the third, and pass: Black's
// side of the board uncovers part of the picture.
const std::vector<Point> kTwoWalls9{{5, 0}, {2, 0}, {5, 1}, {2, 1}, {5, 2},   {2, 2},  {5, 3},
                                    {2, 3}, {5, 4}, {2, 4}, {5, 5}, {2, 5},   {5, 6},  {2, 6},
                                    {5, 7}, {2, 7}, {5, 8}, {2, 8}, {-1, -1}, {-1, -1}};

// Plays the human's moves, each answered by the computer; a taken point is passed over.
void PlayOpening(Preview& preview, const std::vector<Point>& moves) {
    for (const Point& p : moves) {
        const int before = Engine::DoSS_GetKifuSize();
        preview.Play(p.x, p.y);
        if (Engine::DoSS_GetKifuSize() != before) preview.WaitForComputer();
    }
}

int Run(const std::filesystem::path& dir, const std::filesystem::path& character) {
    std::filesystem::create_directories(dir);
    const TemporaryDataFolder dataFolder;
    Platform::SdlRuntime sdl({.headless = true, .audio = false});
    Platform::OffscreenCanvas canvas;
    Platform::FontFace font(Platform::FindJapaneseFontFile());
    Scenes::RegisterArtwork(Lumo::SpriteRegistry::Shared(), canvas.CanvasLetterbox().scale);
    Platform::NodeRenderer renderer(canvas.Renderer(), font);
    Engine::DoConstructEngine({});
    bool ok = true;
    {
        Preview preview(dir);
        board::GamePanelManager& board = preview.Board();
        std::unique_ptr<OneCharacterPack> pack;
        if (!character.empty()) {
            pack = std::make_unique<OneCharacterPack>(character, dataFolder.Path());
            if (pack->BoardPlate()) board.PlayerPanels().SetOpponentPicture(pack->BoardPlate());
        }
        const auto shoot = [&](const std::string& name) { ok &= preview.Shoot(canvas, renderer, name); };

        preview.NewGame(19, MBridge::SS_MAN, MBridge::SS_COM);
        shoot("01-start19");
        PlayOpening(preview, kOpening19);
        shoot("02-midgame19");
        preview.Play(10, 10);
        preview.Step(0.2);
        shoot("03-busy19");
        preview.WaitForComputer();
        board.onClickGiveupBtn();
        preview.Step(0.05);
        shoot("04-resign-question");
        board.onAlertNo();
        board.onClickMenuBtn();
        preview.Step(0.05);
        shoot("05-play-menu");
        board.clickCancel();

        Global::m_nLastStone = IgoGame::LASTMOVE_ID::LASTMOVE_NUMBER;
        preview.NewGame(9, MBridge::SS_MAN, MBridge::SS_COM);
        PlayOpening(preview, kOpening9);
        shoot("06-midgame9-numbers");
        // Passes until the game ends; the computer's pass notice is drawn once.
        for (int i = 0; i < 80 && Engine::DoSS_GetStatus() == MBridge::SS_ST_PLAY; ++i) {
            preview.Play(-1, -1);
            preview.WaitForComputer();
            if (!board.AlertsMenus().AlertWndObj()->ActiveSelf()) continue;
            preview.Step(0.05);
            shoot("07-computer-pass");
            board.onAlertOK();
        }
        preview.Step(0.05);
        shoot("08-result9");
        board.HideResultScore();
        preview.Step(0.05);
        shoot("09-after-result9");
        board.onClickMenuBtn();
        preview.Step(0.05);
        shoot("10-replay-menu");
        board.clickCancel();
        board.onClickResultAreaEndBtn();
        board.clickPrev();
        preview.Step(0.05);
        shoot("11-replay9");

        preview.NewGame(13, MBridge::SS_MAN, MBridge::SS_MAN);
        PlayOpening(preview, kOpening9);
        shoot("12-two-players13");
        preview.NewGame(9, MBridge::SS_MAN, MBridge::SS_MAN);
        PlayOpening(preview, kTwoWalls9);
        preview.Step(0.05);
        shoot("13-two-players-result9");
        board.HideResultScore();
        preview.Step(0.05);
        shoot("14-two-players-gallery9");
        board.onClickMenuBtn();  // as a player leaves the board: through the menu, which closes the overlay
        board.clickCancel();

        preview.NewGame(13, MBridge::SS_MAN, MBridge::SS_COM);
        PlayOpening(preview, kOpening9);
        board.onClickAreaBtn();
        preview.Step(0.05);
        shoot("15-territory-preview13");
        board.ShutdownSearch();
    }
    Engine::DoDeleteEngine();
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: igo-board-preview DIR [CHARACTER_FOLDER]\n";
        return 2;
    }
    try {
        return Run(argv[1], argc == 3 ? argv[2] : "");
    } catch (const std::exception& error) {
        std::cerr << "igo-board-preview: " << error.what() << "\n";
        return 1;
    }
}
