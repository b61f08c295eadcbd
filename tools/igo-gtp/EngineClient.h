#pragma once
// The engine as the game drives it: only through the C entry points of IgoEngine, so that
// what GTP measures is what the player meets.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "GameRecord.h"
#include "IgoEngine.h"
#include "Vertex.h"

namespace igo::gtp {

using Board361 = std::array<uint8_t, IGO_BOARD_CELLS>;

inline size_t Cell(int x, int y) {
    return size_t(x + IGO_BOARD_STRIDE * y);
}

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

// A root move of a search with its figures.
struct MoveFigures {
    Vertex vertex;
    int visits = 0;
    int winRate = 0;  // for the side that searched, in 1/10000
    int prior = 0;    // in 1/10000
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

    // A new game on an empty board of this size (2..19); the komi and level stay.
    void NewGame(int boardSize);
    // A new game with `stones` handicap stones at the fixed points; their vertices.
    std::vector<Vertex> PlaceHandicap(int stones);
    // A new game with these black stones as handicap, White to move.
    void SetFreeHandicap(const std::vector<Vertex>& stones);
    void SetKomiTenths(int komi);
    void SetLevel(int level);

    // An IGO_SS_* placement result; negative when refused (the turn then stays). Plays out of
    // turn if need be.
    int32_t Play(int colour, const Vertex& v);
    // Searches and plays the move for `colour`; nothing when the record is full. When the
    // search passes, the first legal one of `insteadOfPass` is played if there is one.
    std::optional<Vertex> GenMove(int colour, SearchBudget budget = {},
                                  const std::vector<Vertex>& insteadOfPass = {});
    // Searches for `colour` without playing; the root moves, most visited first.
    std::vector<MoveFigures> Analyse(int colour, SearchBudget budget);
    bool RecordFull() const;
    bool Undo();

    // The game so far, and a game put in its place: the record's set-up and its first `moves`
    // moves. False, with the game left as it was, when one of them is not legal.
    GameRecord Record() const;
    bool Load(const GameRecord& record, size_t moves);

    Board361 Position() const;
    Board361 Territory() const;
    Score FinalScore() const;
    int MoveCount() const;
    int Turn() const;

  private:
    void ApplySettings(bool newGame, int handicap);
    void MakeTurn(int colour);
    // A new game from these stones with `colour` to move.
    void StartWith(const Board361& stones, int colour);
    bool Replay(const GameRecord& record, size_t moves);
    Vertex SearchedMove(int colour, SearchBudget budget);

    IgoEngineHandle engine_;
    int boardSize_ = 19;
    int komiTenths_ = 65;
    int level_ = 0;
    int handicap_ = 0;
    int startColour_ = IGO_SS_BLACK;
};

}  // namespace igo::gtp
