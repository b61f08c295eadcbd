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
    bool sameWinner = false;
    bool sameDead = false;
    std::vector<Vertex> deadOnlyOurs;   // we call dead, GNU Go does not
    std::vector<Vertex> deadOnlyGnugo;  // GNU Go calls dead, we do not
};

GameComparison Compare(const GameRecord& game, int gnugoMargin, const EngineCount& ours);

// One line per disagreement; with `board` also the position, our territory and GNU Go's dead.
// `openDead`: chains GNU Go lets live with two or more liberties that we call dead.
void PrintDisagreement(std::ostream& out, const GameRecord& game, const EngineCount& ours,
                       const GameComparison& comparison, const std::vector<Vertex>& openDead, bool board);

struct Tally {
    int games = 0;
    int sameResult = 0;
    int sameWinner = 0;
    int sameDead = 0;
    int notCounted = 0;      // the engine refused the record or could not count it
    int openChains = 0;      // chains GNU Go lets live with two or more liberties
    int openChainsDead = 0;  // of those, the ones we call dead
};

// `unfinished` adds the winner and the open chains, the figures of positions ended early.
void PrintTallies(std::ostream& out, const std::map<int, Tally>& bySize, bool unfinished);

}  // namespace countcheck
