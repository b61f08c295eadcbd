#pragma once
// A real screen controller beside the board under the same screen controller, so that a test
// goes from that screen to the board as the player does; and the data folder's files, to see
// what a flow wrote.

#include <filesystem>
#include <map>
#include <string>

#include "BoardFixture.h"
#include "SlotTestSupport.h"

namespace board::testing {

// `build` makes the screen's layout under the UI root; `slot` is the PanelManager field it fills.
template <class Controller, class Build>
Controller* AddScreen(BoardFixture& f, Build build, Lumo::Node* app::PanelManager::*slot) {
    Lumo::Node* panel = build(f.ui);
    auto* screen = panel->template AddComponent<Controller>();
    screen->UIManager = f.ui;
    screen->BindControls();
    f.manager->*slot = panel;
    return screen;
}

// Every file of the data folder by name, with its bytes.
inline std::map<std::string, slot_test::Bytes> DataFolderFiles() {
    std::map<std::string, slot_test::Bytes> files;
    for (const auto& entry : std::filesystem::directory_iterator(slot_test::DataFolder()))
        files[entry.path().filename().string()] = slot_test::ReadFile(entry.path());
    return files;
}

}  // namespace board::testing
