/*
 * Compares the engine's dead stones with GNU Go's, chain by chain. Chains scans the position and
 * has FloodChain gather each group of connected stones with its liberties; JudgeOpenChains then
 * filters the chains and looks their stones up in both dead lists.
 */
#include "OpenChains.h"

#include <algorithm>
#include <set>

namespace countcheck {

namespace {

struct Chain {
    std::vector<Vertex> stones;
    int liberties = 0;
};

std::vector<Vertex> Neighbours(Vertex v, int size) {
    std::vector<Vertex> out;
    const Vertex candidates[] = {{v.x - 1, v.y}, {v.x + 1, v.y}, {v.x, v.y - 1}, {v.x, v.y + 1}};
    for (const Vertex& n : candidates) {
        if (n.x >= 0 && n.y >= 0 && n.x < size && n.y < size) out.push_back(n);
    }
    return out;
}

uint8_t At(const Cells& cells, Vertex v) {
    // The stride is 19 on smaller boards too, as Cells is laid out that way.
    return cells[size_t(v.x + 19 * v.y)];
}

Chain FloodChain(const Cells& position, int size, Vertex start, std::set<Vertex>& seen) {
    Chain chain;
    std::set<Vertex> liberties;
    chain.stones.push_back(start);
    seen.insert(start);
    // `stones` doubles as the work queue and grows during the loop, hence the index instead of
    // iterators.
    for (size_t i = 0; i < chain.stones.size(); ++i) {
        for (const Vertex& n : Neighbours(chain.stones[i], size)) {
            if (At(position, n) == 0) {
                // A set, so that an empty point touching several stones of the chain counts once.
                liberties.insert(n);
            } else if (At(position, n) == At(position, start) && seen.insert(n).second) {
                chain.stones.push_back(n);
            }
        }
    }
    chain.liberties = int(liberties.size());
    return chain;
}

std::vector<Chain> Chains(const Cells& position, int size) {
    std::vector<Chain> chains;
    std::set<Vertex> seen;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Vertex v{x, y};
            // `seen` is shared by all floods, so each chain is taken once, from its topmost row's
            // leftmost stone.
            if (At(position, v) != 0 && !seen.count(v)) chains.push_back(FloodChain(position, size, v, seen));
        }
    }
    return chains;
}

bool AnyIn(const std::vector<Vertex>& stones, const std::set<Vertex>& set) {
    return std::any_of(stones.begin(), stones.end(), [&](const Vertex& v) { return set.count(v) > 0; });
}

}  // namespace

OpenChainVerdicts JudgeOpenChains(const GameRecord& game, const EngineCount& ours) {
    const std::set<Vertex> gnugoDead(game.dead.begin(), game.dead.end());
    const std::set<Vertex> ourDead(ours.dead.begin(), ours.dead.end());
    OpenChainVerdicts verdicts;
    for (const Chain& chain : Chains(ours.position, game.size)) {
        // One stone in GNU Go's dead list is enough to leave out the whole chain.
        if (chain.liberties < 2 || AnyIn(chain.stones, gnugoDead)) continue;
        ++verdicts.chains;
        if (AnyIn(chain.stones, ourDead)) verdicts.calledDead.push_back(chain.stones.front());
    }
    return verdicts;
}

}  // namespace countcheck
