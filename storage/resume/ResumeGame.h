#pragma once
// The game in progress kept in a save slot of its own (slot 109, a game record) so that it
// survives the game being closed or killed: rewritten after every change of the game, deleted
// when the game ends or is left, and offered on the title screen at the next visit. While a game
// ended by two passes is counted, its territory is kept beside it (slot 110), so that the count
// is put back with its corrections.

#include <optional>

#include "BackgroundSlotWriter.h"
#include "GameKifuData.h"
#include "GameModel.h"
#include "GameObserver.h"
#include "ResumeOffer.h"

class ResumeGame : public game::GameObserver, public app::ResumeOffer {
  public:
    // No record slot (0 to 99), the settings (108) nor a gallery slot (600 on) uses them.
    static constexpr int kSlot = 109;
    static constexpr int kCountSlot = 110;

    ResumeGame();

    // Keeps the game of `model`, and puts a kept count back into it.
    void Attach(game::GameModel& model);

    // The engine's game as a record, handed to the writer; the file is written on its thread.
    void GameChanged() override;
    void TerritoryChanged(const game::BoardArray& area) override;
    void GameEnded() override;

    bool HasGame() override;
    // A game whose record ends with two passes opens in its count, with the kept territory when
    // it was made for that position, else with the engine's estimate.
    bool OpenGame() override;

    // The kept game; a slot that does not hold a whole, undamaged record is deleted.
    std::optional<GameKifuData> Read();
    // Returns once the slots hold what the last change asked for.
    void Flush();

  private:
    // The kept territory for the engine's position, if the count slot holds one for it.
    std::optional<game::BoardArray> KeptCount();

    game::GameModel* m_model = nullptr;
    BackgroundSlotWriter m_writer;
    BackgroundSlotWriter m_countWriter;
};
