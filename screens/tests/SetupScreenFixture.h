#pragma once
// A real setup screen in place of its recording panel under the PanelManager of ShellFixture,
// with a fresh data folder and Global put back as each test found it.

#include <filesystem>
#include <string>
#include <tuple>
#include <type_traits>

#include "Global.h"
#include "Lumo/Label.h"
#include "Lumo/Node.h"
#include "ShellFixture.h"
#include "SlotTestSupport.h"

namespace screens::testing {

// The fields of Global the setup screens read or write.
inline auto GlobalFields() {
    return std::tie(Global::m_nGameType, Global::m_nHumanID, Global::m_nBoardID, Global::m_nHandiID,
                    Global::m_nKomiID, Global::m_nLevel, Global::m_nBlackDeadCount, Global::m_nWhiteDeadCount,
                    Global::m_bEffect, Global::m_nLastStone, Global::m_bJoseki, Global::m_nZoomMode,
                    Global::m_nControlMode);
}
template <class... Field>
std::tuple<std::decay_t<Field>...> ValuesOf(const std::tuple<Field...>&);
using GlobalValues = decltype(ValuesOf(GlobalFields()));

class GlobalGuard {
  public:
    GlobalGuard() : m_saved(GlobalFields()) {}
    ~GlobalGuard() {
        GlobalFields() = m_saved;
        Global::gameSaveData = GameSaveData();
    }

  private:
    GlobalValues m_saved;
};

// The index of the one picture a value box shows, or -1 when it shows none or more than one.
inline int ShownIndex(const Lumo::Node* valueBox) {
    int index = -1;
    for (std::size_t i = 0; i < valueBox->ChildCount(); ++i) {
        if (!valueBox->GetChild(i)->ActiveSelf()) continue;
        if (index >= 0) return -1;
        index = int(i);
    }
    return index;
}

// The text of the picture a value box shows, or "" when it shows none or more than one.
inline std::string ShownText(const Lumo::Node* valueBox) {
    const int index = ShownIndex(valueBox);
    if (index < 0) return "";
    return valueBox->GetChild(index)->FindChild("Text")->GetComponent<Lumo::Label>()->text;
}

template <class Controller>
class SetupScreenFixture : public app::testing::ShellFixture {
  public:
    // `build` makes the screen's layout under the UI root; `slot` is the PanelManager field it fills.
    template <class Build>
    SetupScreenFixture(Build build, Lumo::Node* app::PanelManager::*slot) {
        slot_test::ClearDataFolder();
        Lumo::Node* panel = build(ui);
        screen = panel->template AddComponent<Controller>();
        screen->UIManager = ui;
        screen->BindControls();
        manager->*slot = panel;
    }

    void Open(IgoGame::WND_LIST from, IgoGame::WND_LIST id, bool isBackReq = false) {
        manager->SwitchWindow(from, id, isBackReq);
        harness.Step(0.4);
    }
    void Tap(const std::string& path) { harness.Tap(*screen->GetNode()->Find(path)); }
    bool SettingsFileExists() const {
        return std::filesystem::exists(slot_test::SlotPath(Global::nSaveSlot));
    }

    GlobalGuard globalGuard;
    Controller* screen = nullptr;
};

}  // namespace screens::testing
