#pragma once
// The record save or open screen under the shell's PanelManager, on a fresh data folder, with
// the real engine; helpers to set up games in the engine and records in the slots.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "GameEngineInterface.h"
#include "GameKifuData.h"
#include "HCommon.h"
#include "KifuOpenPanelManager.h"
#include "KifuSavePanelManager.h"
#include "Lumo/Label.h"
#include "Lumo/TransformUtils.h"
#include "MBridge.h"
#include "SetupScreenFixture.h"
#include "ShellFixture.h"
#include "SimpleZipDownloader.h"
#include "SlotTestSupport.h"
#include "Swtich_SaveData.h"
#include "scenes/layouts/KifuListLayout.h"

namespace screens::testing {

using Engine = GameEngineInterface;

// A point of the board; x = y = -1 is a pass.
struct Point {
    int x, y;
};

// A game the engine starts afresh: players, handicap stones, lines, level.
struct GameSetup {
    std::int32_t black = MBridge::SS_MAN;
    std::int32_t white = MBridge::SS_COM;
    std::int32_t handicap = 0;
    std::int32_t lines = 19;
    std::int32_t level = 7;
};

inline PLAY_SETTING SettingsOf(const GameSetup& game) {
    PLAY_SETTING setting;
    setting.importData(std::array<std::int32_t, 9>{
        game.black, game.white, game.handicap, game.lines, game.level, 65, MBridge::SS_RULE_JAPAN,
        MBridge::SS_LEVEL_MOSTHI, MBridge::SS_ENGINE5_1 + game.level});
    return setting;
}

inline MOVE MoveAt(int number, int colour, Point at) {
    MOVE move;
    move.importData(std::array<std::int32_t, 6>{number, colour, at.x, at.y, 0, 0});
    return move;
}

// Starts the game and plays `moves` in turn, as the board does; status play.
inline void StartGame(const GameSetup& game, const std::vector<Point>& moves = {}) {
    Engine::DoSS_SetPlayInfo(SettingsOf(game), true);
    Engine::DoSS_SetToryo(0);
    Engine::DoSS_SetStatus(MBridge::SS_ST_PLAY);
    for (const Point& at : moves) {
        ASSERT_GE(
            Engine::DoSS_PutStone(MoveAt(Engine::DoSS_GetCurrentNum() + 1, Engine::DoSS_GetTurn(), at), 0), 0)
            << at.x << "," << at.y;
        Engine::DoSS_NextTurn();
    }
}

// The colour on a point of the engine's current position.
inline int StoneAt(Point at) {
    std::array<std::uint8_t, 361> board{};
    Engine::DoSS_GetBoard(board);
    return board[std::size_t(at.x + 19 * at.y)];
}

inline std::vector<Point> EngineMoves() {
    std::vector<Point> moves;
    for (int n = 1; n <= Engine::DoSS_GetKifuSize(); ++n) {
        MOVE move;
        Engine::DoSS_GetKifuMove(n, move);
        moves.push_back({move.x, move.y});
    }
    return moves;
}

// first, first + 1, ..., last.
inline std::vector<int> Range(int first, int last) {
    std::vector<int> values;
    for (int v = first; v <= last; ++v) values.push_back(v);
    return values;
}

inline bool operator==(Point a, Point b) {
    return a.x == b.x && a.y == b.y;
}
inline std::ostream& operator<<(std::ostream& os, Point p) {
    return os << "(" << p.x << "," << p.y << ")";
}

// A short record with this title, stored the way the game stores one.
inline void StoreRecord(int slot, const std::string& title, const std::string& date = "2024-05-06 07:08:09") {
    GameKifuData record;
    record.SetName(title);
    record.SetDate(date);
    record.kifuSize = 1;
    record.Kifu.assign(1, MOVE());
    std::vector<std::uint8_t> bytes = record.GetBytes();
    ASSERT_TRUE(Swtich_SaveData::GetSlot(slot, true).Write(bytes));
}

inline std::optional<GameKifuData> StoredRecord(int slot) {
    return LoadRecord<GameKifuData>(Swtich_SaveData::GetSlot(slot, true).ReadBytes(true));
}

template <class Controller>
class KifuScreenFixture : public app::testing::ShellFixture {
  public:
    static constexpr bool kSaving = std::is_same_v<Controller, KifuSavePanelManager>;
    static constexpr IgoGame::WND_LIST kId =
        kSaving ? IgoGame::WND_LIST::WND_KIFU_SAVE : IgoGame::WND_LIST::WND_KIFU_OPEN;

    KifuScreenFixture() {
        slot_test::ClearDataFolder();
        Lumo::Node* panel = Scenes::BuildKifuListPanel(
            ui, kSaving ? Scenes::KifuListScreen::Save : Scenes::KifuListScreen::Open);
        screen = panel->AddComponent<Controller>();
        screen->UIManager = ui;
        screen->BindControls();
        if constexpr (kSaving)
            manager->kifuSavePanel = panel;
        else
            manager->kifuOpenPanel = panel;
    }
    ~KifuScreenFixture() { SimpleZipDownloader::gameSelChaNum = m_savedCharacter; }

    void Open(IgoGame::WND_LIST from, IgoGame::WND_LIST id, bool isBackReq = false) {
        manager->SwitchWindow(from, id, isBackReq);
        harness.Step(0.4);
    }
    // Opened from the board with its back request, as its menu does; the open screen from the title.
    void OpenScreen() {
        if constexpr (kSaving)
            Open(IgoGame::WND_LIST::WND_GAME, kId, true);
        else
            Open(IgoGame::WND_LIST::WND_TITLE, kId);
    }
    void Tap(const std::string& path) { harness.Tap(*screen->GetNode()->Find(path)); }

    Lumo::Node* Row(int slot) const { return screen->KifuItems.at(std::size_t(slot)); }
    std::string RowText(int slot, const char* label) const {
        return Lumo::TransformUtils::GetChild<Lumo::Label>(Row(slot), label)->text;
    }
    // The rows shown, by slot number.
    std::vector<int> ShownRows() const {
        return RowsWhere([](const Lumo::Node* row) { return row->ActiveSelf(); });
    }
    // The rows whose highlight is on.
    std::vector<int> HighlightedRows() const {
        return RowsWhere([](const Lumo::Node* row) { return row->FindChild("Sel_bg")->ActiveSelf(); });
    }
    // A tap on the row as the player sees it (rows 0 to 7 are in the window at the top).
    void TapRow(int slot) { harness.Tap(*Row(slot)); }
    bool Shown(const char* path) const { return screen->GetNode()->Find(path)->ActiveSelf(); }

    GlobalGuard globalGuard;
    Controller* screen = nullptr;

  private:
    template <class Test>
    std::vector<int> RowsWhere(Test test) const {
        std::vector<int> rows;
        for (std::size_t slot = 0; slot < screen->KifuItems.size(); ++slot)
            if (test(screen->KifuItems[slot])) rows.push_back(int(slot));
        return rows;
    }

    int m_savedCharacter = SimpleZipDownloader::gameSelChaNum;
};

}  // namespace screens::testing
