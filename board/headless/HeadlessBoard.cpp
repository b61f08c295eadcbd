/*
 * Builds the board's panel with its controller attached, and fills the settings from which the
 * engine starts a new game.
 */
#include "HeadlessBoard.h"

#include "MBridge.h"
#include "scenes/layouts/BoardLayout.h"

namespace board::headless {

GamePanelManager* BuildBoardScreen(Lumo::Node* ui, platform::DeviceServices& device,
                                   platform::SoundEffect& sound, GalleryProgress& gallery) {
    Lumo::Node* panel = Scenes::BuildGamePanel(ui);
    auto* board = panel->AddComponent<GamePanelManager>(device, sound, gallery);
    board->UIManager = ui;
    board->BindControls();
    return board;
}

PLAY_SETTING NewGameSetting(int lines, int blackPlayer, int whitePlayer, int level) {
    PLAY_SETTING setting;
    setting.nBlackPlayer = blackPlayer;
    setting.nWhitePlayer = whitePlayer;
    setting.nBoardSize = lines;
    setting.nComLevel = level;
    // Komi is counted in tenths of a point, so 65 stands for 6.5.
    setting.nGomi = 65;
    setting.nRule = MBridge::SS_RULE_JAPAN;
    setting.nExComLevel = MBridge::SS_LEVEL_MOSTHI;
    // The engine choice follows the level: level 0 gives SS_ENGINE5_1 itself, level 7 the value
    // seven above it.
    setting.nMasterEngine = MBridge::SS_ENGINE5_1 + level;
    return setting;
}

}  // namespace board::headless
