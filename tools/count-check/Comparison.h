#pragma once
// Our count against GNU Go's, game by game, and the tally per board size.

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "EngineCount.h"
#include "GameRecord.h"

namespace countcheck {

struct GameComparison {
    int gnugoMargin = 0;
    bool sameResult = false;  // winner and margin
    bool sameDead = false;
    std::vector<Vertex> deadOnlyOurs;   // we call dead, GNU Go does not
    std::vector<Vertex> deadOnlyGnugo;  // GNU Go calls dead, we do not
};

GameComparison Compare(const GameRecord& game, int gnugoMargin, const EngineCount& ours);

// One line per disagreement; with `board` also the position, our territory and GNU Go's dead.
void PrintDisagreement(std::ostream& out, const GameRecord& game, const EngineCount& ours,
                       const GameComparison& comparison, bool board);

struct Tally {
    int games = 0;
    int sameResult = 0;
    int sameDead = 0;
    int notCounted = 0;  // the engine refused the record or could not count it
};

void PrintTallies(std::ostream& out, const std::map<int, Tally>& bySize);

}  // namespace countcheck
