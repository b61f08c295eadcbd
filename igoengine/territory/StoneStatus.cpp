#include "territory/StoneStatus.h"

#include <algorithm>
#include <array>
#include <vector>

#include "territory/CapturingRace.h"
#include "territory/LocalFight.h"
#include "territory/OpenAreas.h"
#include "territory/Reach.h"
#include "territory/UnconditionalLife.h"

namespace igo {

namespace {

// A chain in seki in at least this share of the playouts is taken to be in seki.
constexpr double kSekiShare = 0.5;
// Below this mean ownership the playouts' verdict "alive" is open to the eye check.
constexpr double kDoubtfulShare = 0.6;
// Races of chains with fewer liberties are short, and left to the local fight reading: a
// chain in atari is often the bait of a larger capture.
constexpr int kFewestRaceLiberties = 3;

struct ChainJudgement {
    Point chain = kNoPoint;
    double owned = 0.0;    // mean ownership by the chain's colour over its stones, -1..1
    bool settled = false;  // decided by unconditional life or by reading seki, not by the playouts
    bool shutIn = false;   // see IsShutIn
};

ChainJudgement Judge(const Board& position, Point chain, const PlayoutOwnership& ownership,
                     const UnconditionalLife& own, const UnconditionalLife& opponent, StoneStatus& status) {
    const Color c = position[chain];
    double owned = 0.0;
    double seki = 0.0;
    int stones = 0;
    position.ForEachStone(chain, [&](Point s) {
        owned += ownership.Owner(c, s);
        seki += ownership.Seki(s);
        ++stones;
    });
    const ChainJudgement j{chain, owned / stones, own.aliveStones[chain] || opponent.safePoints[chain],
                           IsShutIn(position, chain, ownership)};
    const bool sekiInPlayouts = seki / stones >= kSekiShare;
    // A chain with room to move that is not shut in is not dead, whatever the playouts' verdict.
    const bool free = !j.shutIn && position.Liberties(chain, 2) >= 2;
    if (own.aliveStones[chain]) {
        status = sekiInPlayouts ? StoneStatus::kSeki : StoneStatus::kAlive;
    } else if (opponent.safePoints[chain]) {
        status = StoneStatus::kDead;  // inside a region vital to an unconditionally alive chain
    } else if (j.owned < 0.0 && !free) {
        status = StoneStatus::kDead;
    } else {
        status = sekiInPlayouts ? StoneStatus::kSeki : StoneStatus::kAlive;
    }
    return j;
}

void SetChain(const Board& position, Point chain, StoneStatus s, StatusMap& status) {
    position.ForEachStone(chain, [&](Point stone) { status[stone] = s; });
}

bool TouchesOwnArea(const Board& position, Point chain, const OpenAreas& areas) {
    const Color c = position[chain];
    bool touches = false;
    position.ForEachStone(chain, [&](Point s) {
        position.ForEachNeighbour(s, [&](Point n) { touches = touches || areas.EnclosingColour(n) == c; });
    });
    return touches;
}

// The doubtful shut-in living chain with the lowest ownership that borders no area of its own
// colour.
const ChainJudgement* WeakestEyeless(const Board& position, const std::vector<ChainJudgement>& chains,
                                     const StatusMap& status, const OpenAreas& areas) {
    const ChainJudgement* weakest = nullptr;
    for (const ChainJudgement& j : chains) {
        if (j.settled || !j.shutIn || status[j.chain] != StoneStatus::kAlive || j.owned >= kDoubtfulShare)
            continue;
        if (TouchesOwnArea(position, j.chain, areas)) continue;
        if (weakest == nullptr || j.owned < weakest->owned) weakest = &j;
    }
    return weakest;
}

// Dead chains whose whole surroundings are their own colour's live again.
bool ReviveEnclosedByOwnColour(const Board& position, const std::vector<ChainJudgement>& chains,
                               StatusMap& status) {
    const OpenAreas areas = FindOpenAreas(position, status);
    bool revived = false;
    for (const ChainJudgement& j : chains) {
        if (j.settled || status[j.chain] != StoneStatus::kDead) continue;
        if (areas.EnclosingColour(j.chain) != position[j.chain]) continue;
        SetChain(position, j.chain, StoneStatus::kAlive, status);
        revived = true;
    }
    return revived;
}

// Where each chain's judgement is in `chains`, by the chain's point.
std::array<int16_t, kArea> ChainIndex(const std::vector<ChainJudgement>& chains) {
    std::array<int16_t, kArea> indexOf{};
    for (size_t i = 0; i < chains.size(); ++i) indexOf[chains[i].chain] = int16_t(i);
    return indexOf;
}

void AddUndecidedChain(const Board& position, const std::vector<ChainJudgement>& chains,
                       const std::array<int16_t, kArea>& indexOf, Point stone, std::vector<size_t>& found) {
    const auto k = size_t(indexOf[position.ChainOf(stone)]);
    if (!chains[k].settled && std::find(found.begin(), found.end(), k) == found.end()) found.push_back(k);
}

// The undecided chains of the other colour that touch chain j, and with `sharingLiberties`
// those that share a liberty with it too.
std::vector<size_t> OpposingNeighbours(const Board& position, const std::vector<ChainJudgement>& chains,
                                       const std::array<int16_t, kArea>& indexOf, const ChainJudgement& j,
                                       bool sharingLiberties = false) {
    const Color opponent = Opponent(position[j.chain]);
    std::vector<size_t> found;
    position.ForEachStone(j.chain, [&](Point s) {
        position.ForEachNeighbour(s, [&](Point n) {
            if (position[n] == opponent) AddUndecidedChain(position, chains, indexOf, n, found);
            if (position[n] != kEmpty || !sharingLiberties) return;
            position.ForEachNeighbour(n, [&](Point m) {
                if (position[m] == opponent) AddUndecidedChain(position, chains, indexOf, m, found);
            });
        });
    });
    return found;
}

// At the end of a game the playouts' seki is read out: of two touching chains in seki there,
// one that is captured moving second and cannot capture moving first is in no seki (the
// playouts never fill the last liberties, each filling would be a self-atari): it is dead,
// and the other chain lives.
void SettleFalseSeki(const Board& position, std::vector<ChainJudgement>& chains, StatusMap& status) {
    const std::array<int16_t, kArea> indexOf = ChainIndex(chains);
    for (ChainJudgement& j : chains) {
        if (j.settled || status[j.chain] != StoneStatus::kSeki) continue;
        for (size_t k : OpposingNeighbours(position, chains, indexOf, j)) {
            if (status[chains[k].chain] != StoneStatus::kSeki) continue;
            if (!LosesLocalFight(position, j.chain, chains[k].chain)) continue;
            SetChain(position, j.chain, StoneStatus::kDead, status);
            SetChain(position, chains[k].chain, StoneStatus::kAlive, status);
            j.settled = true;
            chains[k].settled = true;
            break;
        }
    }
}

// At the end of a game a shut-in chain and a chain of the other colour it touches, of which
// neither can capture the other and where whoever fills a shared liberty is captured, live in
// seki, whatever the playouts say.
void SettleSeki(const Board& position, std::vector<ChainJudgement>& chains, StatusMap& status) {
    const std::array<int16_t, kArea> indexOf = ChainIndex(chains);
    std::vector<size_t> seki;
    for (size_t i = 0; i < chains.size(); ++i) {
        if (chains[i].settled || position[chains[i].chain] != kBlack) continue;
        for (size_t k : OpposingNeighbours(position, chains, indexOf, chains[i])) {
            if (!chains[i].shutIn && !chains[k].shutIn) continue;
            if (!LiveInSeki(position, chains[i].chain, chains[k].chain)) continue;
            seki.push_back(i);
            seki.push_back(k);
        }
    }
    for (size_t i : seki) {
        SetChain(position, chains[i].chain, StoneStatus::kSeki, status);
        chains[i].settled = true;
    }
}

// At the end of a game a shut-in group that borders no area of its own has no eye: unless it
// is in seki it is dead, however often the playouts let it live. A group with room outside
// is left alone: in a position ended early no area is anybody's yet. Killing one chain can
// give its neighbours of the other colour their area back, so the weakest goes first and the
// rest is looked at again.
void SettleEyelessChains(const Board& position, const std::vector<ChainJudgement>& chains,
                         StatusMap& status) {
    for (size_t round = 0; round <= chains.size(); ++round) {
        const ChainJudgement* weakest =
            WeakestEyeless(position, chains, status, FindOpenAreas(position, status));
        if (weakest != nullptr) SetChain(position, weakest->chain, StoneStatus::kDead, status);
        const bool revived = ReviveEnclosedByOwnColour(position, chains, status);
        if (weakest == nullptr && !revived) return;
    }
}

std::vector<ChainJudgement> JudgeChains(const Board& position, const PlayoutOwnership& ownership,
                                        StatusMap& status) {
    const UnconditionalLife black = FindUnconditionalLife(position, kBlack);
    const UnconditionalLife white = FindUnconditionalLife(position, kWhite);
    status.fill(StoneStatus::kNoStone);
    std::vector<ChainJudgement> chains;
    for (int y = 0; y < position.Size(); ++y) {
        for (int x = 0; x < position.Size(); ++x) {
            const Point p = Board::At(x, y);
            if (position[p] == kEmpty || position.ChainOf(p) != p) continue;
            const bool isBlack = position[p] == kBlack;
            StoneStatus s = StoneStatus::kNoStone;
            chains.push_back(
                Judge(position, p, ownership, isBlack ? black : white, isBlack ? white : black, s));
            SetChain(position, p, s, status);
        }
    }
    return chains;
}

void SettleLostRaces(const Board& position, const std::vector<Point>& lostRaces,
                     std::vector<ChainJudgement>& chains, StatusMap& status) {
    const std::array<int16_t, kArea> indexOf = ChainIndex(chains);
    for (Point lost : lostRaces) {
        ChainJudgement& j = chains[size_t(indexOf[position.ChainOf(lost)])];
        SetChain(position, j.chain, StoneStatus::kDead, status);
        j.settled = true;
    }
}

// A race the playouts leave in doubt on both sides, with one chain shut in and each with
// liberties enough that the race is longer than a local fight.
bool InLongRace(const Board& position, const ChainJudgement& first, const ChainJudgement& second) {
    const auto doubtful = [&](const ChainJudgement& j) {
        return !j.settled && j.owned < kDoubtfulShare &&
               position.Liberties(j.chain, kFewestRaceLiberties) >= kFewestRaceLiberties;
    };
    return doubtful(first) && doubtful(second) && (first.shutIn || second.shutIn);
}

}  // namespace

std::vector<LostRace> CountLongRaces(const Board& position, const PlayoutOwnership& ownership) {
    StatusMap status;
    const std::vector<ChainJudgement> chains = JudgeChains(position, ownership, status);
    const std::array<int16_t, kArea> indexOf = ChainIndex(chains);
    std::vector<LostRace> races;
    for (const ChainJudgement& j : chains) {
        for (size_t k : OpposingNeighbours(position, chains, indexOf, j, true)) {
            if (!InLongRace(position, j, chains[k])) continue;
            if (ReadRace(position, j.chain, chains[k].chain) == RaceOutcome::kFirstCaptures)
                races.push_back({j.chain, chains[k].chain});
        }
    }
    return races;
}

StatusMap ClassifyStones(const Board& position, const PlayoutOwnership& ownership, bool gameOver,
                         const std::vector<Point>& lostRaces) {
    StatusMap status;
    std::vector<ChainJudgement> chains = JudgeChains(position, ownership, status);
    if (!gameOver) return status;
    SettleLostRaces(position, lostRaces, chains, status);
    SettleFalseSeki(position, chains, status);
    SettleSeki(position, chains, status);
    SettleEyelessChains(position, chains, status);
    return status;
}

}  // namespace igo
