#pragma once
// On an unfinished position: the chains GNU Go lets live that still have room to move (two
// liberties or more), and which of them the engine calls dead.

#include <vector>

#include "EngineCount.h"
#include "GameRecord.h"

namespace countcheck {

struct OpenChainVerdicts {
    int chains = 0;                  // living chains with two or more liberties
    std::vector<Vertex> calledDead;  // one stone of each such chain the engine calls dead
};

OpenChainVerdicts JudgeOpenChains(const GameRecord& game, const EngineCount& ours);

}  // namespace countcheck
