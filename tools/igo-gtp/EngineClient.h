#pragma once
// The engine as the game drives it: only through the C entry points of IgoEngine, so that
// what GTP measures is what the player meets.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "IgoEngine.h"
#include "Vertex.h"

namespace igo::gtp {

using Board361 = std::array<uint8_t, IGO_BOARD_CELLS>;

struct Score {
    int black = 0;  // points, komi not included
    int white = 0;
    int marginTenths = 0;  // positive: white wins
};

// One search's bounds; 0 keeps the level's own.
struct SearchBudget {
    int millis = 0;
    int playouts = 0;
};

class EngineClient {
  public:
    // `book`: the packed joseki book (the game's "Joseki" resource); empty plays without one.
    EngineClient(int level, const std::vector<uint8_t>& book);
    ~EngineClient();
    EngineClient(const EngineClient&) = delete;
    EngineClient& operator=(const EngineClient&) = delete;

    int BoardSize() const { return boardSize_; }
    int Level() const { return level_; }

    // A new game on an empty board of this size (2..19); the handicap, komi and level stay.
    void NewGame(int boardSize);
    // A new game with `stones` handicap stones at the fixed points; their vertices.
    std::vector<Vertex> PlaceHandicap(int stones);
    void SetKomiTenths(int komi);
    void SetLevel(int level);

    // An IGO_SS_* placement result; negative when refused (the turn then stays). Plays out of
    // turn if need be.
    int32_t Play(int colour, const Vertex& v);
    // Searches and plays the move for `colour`; nothing when the record is full.
    std::optional<Vertex> GenMove(int colour, SearchBudget budget = {});
    bool RecordFull() const;
    bool Undo();

    Board361 Position() const;
    Board361 Territory() const;
    Score FinalScore() const;
    int MoveCount() const;
    int Turn() const;

  private:
    void ApplySettings(bool newGame, int handicap);
    void MakeTurn(int colour);

    IgoEngineHandle engine_;
    int boardSize_ = 19;
    int komiTenths_ = 65;
    int level_ = 0;
};

}  // namespace igo::gtp
