#include "GameApp.h"

#include <iostream>

#include "ChaSelPanelManager.h"
#include "GalleryDetailPanelManager.h"
#include "GalleryPanelManager.h"
#include "GamePanelGallery.h"
#include "GamePanelManager.h"
#include "Global.h"
#include "KifuOpenPanelManager.h"
#include "KifuSavePanelManager.h"
#include "Lumo/Behaviour.h"
#include "Lumo/CanvasGroup.h"
#include "NodeLoadingPanel.h"
#include "OptionPanelManager.h"
#include "PackLog.h"
#include "PanelManager.h"
#include "RecordDrop.h"
#include "ResourceFolder.h"
#include "ResumeGame.h"
#include "RulePanelManager.h"
#include "SimpleZipDownloader.h"
#include "TitlePanelManager.h"
#include "ads/HouseAdService.h"
#include "igo/prefs/AtomicFile.h"
#include "igo/prefs/Preferences.h"
#include "igo/system/DataFolder.h"
#include "scenes/layouts/BoardLayout.h"
#include "scenes/layouts/CharacterGridLayout.h"
#include "scenes/layouts/GalleryDetailLayout.h"
#include "scenes/layouts/KifuListLayout.h"
#include "scenes/layouts/LoadingLayout.h"
#include "scenes/layouts/OptionLayout.h"
#include "scenes/layouts/RuleLayout.h"
#include "scenes/layouts/TitleLayout.h"
#include "scenes/layouts/UiKit.h"

namespace app {

struct GameApp::Parts {
    Parts(Lumo::Scene& s, const AppSettings& a, platform::DeviceServices& d, platform::SoundEffect& sound,
          std::filesystem::path r)
        : scene(s), settings(a), device(d), stoneSound(sound), resources(std::move(r)) {}

    Lumo::Scene& scene;
    AppSettings settings;
    platform::DeviceServices& device;
    platform::SoundEffect& stoneSound;
    std::filesystem::path resources;

    Lumo::Node* ui = nullptr;
    Lumo::Node* adLayer = nullptr;
    Lumo::Node* loadingLayer = nullptr;
    std::unique_ptr<ads::HouseAdService> ads;
    PanelManager* manager = nullptr;
    gallery::GamePanelGallery boardGallery;  // outlives the board's node
    ResumeGame resume;                       // outlives the board's node too
    board::GamePanelManager* board = nullptr;
    TitlePanelManager* title = nullptr;

    std::unique_ptr<igo::prefs::Preferences> preferences;
    ConsolePackLog packLog;
    std::unique_ptr<NodeLoadingPanel> loadingPanel;
    std::unique_ptr<SimpleZipDownloader> packs;
    std::unique_ptr<RecordDrop> recordDrop;
};

namespace {

std::string ListUrl(const AppSettings& settings, const std::filesystem::path& resources) {
    if (!settings.listUrl.empty()) return settings.listUrl;
    return BundledListUrl(resources);
}

}  // namespace

GameApp::GameApp(Lumo::Scene& scene, const AppSettings& settings, platform::DeviceServices& device,
                 platform::SoundEffect& stoneSound, std::filesystem::path resourceFolder)
    : m_parts(new Parts{scene, settings, device, stoneSound, std::move(resourceFolder)}) {
    Parts& p = *m_parts;
    Lumo::Node* root = scene.Root();
    p.ui = root->AddChild("UIManager");
    p.adLayer = root->AddChild("AdLayer");
    p.loadingLayer = root->AddChild("LoadingLayer");
    p.ads = std::make_unique<ads::HouseAdService>(p.adLayer, ads::HouseAdOptions{settings.failAds});
    p.manager =
        p.ui->AddComponent<PanelManager>(*p.ads, settings.bannerAdUnitId, settings.interstitialAdUnitId);

    // Each screen: its layout, its controller on the panel, the controls bound, and its slot in
    // the PanelManager.
    const auto addScreen = [&p](Lumo::Node* panel, Lumo::Node* PanelManager::*slot, auto* controller) {
        controller->UIManager = p.ui;
        controller->BindControls();
        p.manager->*slot = panel;
        return controller;
    };
    Lumo::Node* title = Scenes::BuildTitlePanel(p.ui);
    auto* titleScreen =
        addScreen(title, &PanelManager::titlePanel,
                  title->AddComponent<TitlePanelManager>(device, settings.rateUrl, settings.infoUrl));
    titleScreen->SetResumeOffer(&p.resume);
    p.title = titleScreen;
    // The scene leaves the title screen showing; every other panel starts hidden.
    title->SetActive(true);

    Lumo::Node* game = Scenes::BuildGamePanel(p.ui);
    p.board = addScreen(game, &PanelManager::gamePanel,
                        game->AddComponent<board::GamePanelManager>(device, stoneSound, p.boardGallery));
    p.resume.Attach(p.board->Model());
    Lumo::Node* rule = Scenes::BuildRulePanel(p.ui, Global::LEVEL_NAMES);
    addScreen(rule, &PanelManager::rulePanel, rule->AddComponent<screens::RulePanelManager>());
    Lumo::Node* option = Scenes::BuildOptionPanel(p.ui);
    addScreen(option, &PanelManager::optionPanel, option->AddComponent<screens::OptionPanelManager>());
    Lumo::Node* kifuSave = Scenes::BuildKifuListPanel(p.ui, Scenes::KifuListScreen::Save);
    addScreen(kifuSave, &PanelManager::kifuSavePanel,
              kifuSave->AddComponent<screens::KifuSavePanelManager>());
    Lumo::Node* kifuOpen = Scenes::BuildKifuListPanel(p.ui, Scenes::KifuListScreen::Open);
    addScreen(kifuOpen, &PanelManager::kifuOpenPanel,
              kifuOpen->AddComponent<screens::KifuOpenPanelManager>());
    Lumo::Node* chaSel = Scenes::BuildCharacterSelectPanel(p.ui);
    addScreen(chaSel, &PanelManager::chaSelPanel, chaSel->AddComponent<gallery::ChaSelPanelManager>());
    Lumo::Node* galleryPanel = Scenes::BuildCharacterGridPanel(p.ui, "GalleryPanel", "ギャラリー");
    addScreen(galleryPanel, &PanelManager::galleryPanel,
              galleryPanel->AddComponent<gallery::GalleryPanelManager>());
    Lumo::Node* detail = Scenes::BuildGalleryDetailPanel(p.ui);
    addScreen(detail, &PanelManager::galleryDetailPanel,
              detail->AddComponent<gallery::GalleryDetailPanelManager>());

    // After the screens, so that its alert shows above whichever screen the file was dropped on.
    p.recordDrop = std::make_unique<RecordDrop>(
        *p.manager, [board = p.board] { board->ShutdownSearch(); }, p.ui, std::cerr);

    const std::filesystem::path dataFolder = igo::system::PersistentDataPath();
    // Saves cut short by a crash or a kill leave their temporary files; nothing is writing yet.
    igo::prefs::RemoveLeftoverTemporaryFiles(dataFolder);
    p.preferences = std::make_unique<igo::prefs::Preferences>(dataFolder / "preferences.json");
    p.loadingPanel = std::make_unique<NodeLoadingPanel>(Scenes::BuildLoadingPanel(p.loadingLayer));
    PackSettings packSettings;
    packSettings.versionUrl = ListUrl(settings, p.resources);
    packSettings.bundledListUrl = BundledListUrl(p.resources);
    packSettings.caFile = settings.packCaFile;
    packSettings.dataFolder = dataFolder;
    p.packs = std::make_unique<SimpleZipDownloader>(packSettings, *p.preferences, *p.loadingPanel, p.packLog);
    p.packs->onUpdateFailed = [titleScreen] { titleScreen->ShowUpdateFailedNotice(); };
    // The download is polled every frame, so frames keep coming while it runs.
    p.loadingLayer->AddComponent<Lumo::UpdateCallback>(
        [packs = p.packs.get(), &scene](const Lumo::FrameTime& frame) {
            packs->Update(frame.realDeltaTime);
            if (packs->IsBusy()) scene.RequestFrame();
        });
}

GameApp::~GameApp() {
    // A search still running on its worker thread ends before the engine goes. Then the screens
    // (their controller deletes the engine), while the ads and the pack loader still exist.
    m_parts->board->ShutdownSearch();
    Lumo::Node::Destroy(m_parts->ui);
    m_parts->packs.reset();
}

bool GameApp::Start() {
    Parts& p = *m_parts;
    const auto joseki = ReadResource(p.resources, "Joseki");
    if (!joseki) {
        std::cerr << "igo: the joseki book is missing: " << (p.resources / "Joseki").string() << "\n";
        return false;
    }
    p.manager->StartUp(*joseki);
    // The title shows from the first frame without being switched to: a kept game is looked for
    // here (and a damaged one dropped).
    p.title->RefreshContinueButton();
    p.packs->Start();
    return true;
}

void GameApp::OpenDroppedFile(const std::string& path) {
    m_parts->recordDrop->Open(path);
}

}  // namespace app
