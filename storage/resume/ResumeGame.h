#pragma once
// The game in progress kept in a save slot of its own (slot 109, a game record) so that it
// survives the game being closed or killed: rewritten after every change of the game, deleted
// when the game ends or is left, and offered on the title screen at the next visit.

#include <optional>

#include "BackgroundSlotWriter.h"
#include "GameKifuData.h"
#include "GameObserver.h"
#include "ResumeOffer.h"

class ResumeGame : public game::GameObserver, public app::ResumeOffer {
  public:
    // No record slot (0 to 99), the settings (108) nor a gallery slot (600 on) uses it.
    static constexpr int kSlot = 109;

    ResumeGame();

    // The engine's game as a record, handed to the writer; the file is written on its thread.
    void GameChanged() override;
    void GameEnded() override;

    bool HasGame() override;
    bool OpenGame() override;

    // The kept game; a slot that does not hold a whole, undamaged record is deleted.
    std::optional<GameKifuData> Read();
    // Returns once the slot holds what the last change asked for.
    void Flush() { m_writer.Flush(); }

  private:
    BackgroundSlotWriter m_writer;
};
