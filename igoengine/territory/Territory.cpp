#include "territory/Territory.h"

#include <algorithm>

#include "territory/OpenAreas.h"
#include "territory/PlayoutOwnership.h"
#include "territory/StoneStatus.h"

namespace igo {

namespace {

// An empty point that no single colour encloses goes to the colour that owned it in at
// least this share of the playouts more than the other did. During play the preview shows
// only clear owners; once both sides have passed every point is counted, and a position
// left open is counted the way the playouts would end it.
constexpr double kClaimShareDuringPlay = 0.6;
constexpr double kClaimShareAtTheEnd = 0.2;

bool TouchesBothColours(const Board& position, Point p, const StatusMap& status) {
    bool black = false;
    bool white = false;
    position.ForEachNeighbour(p, [&](Point n) {
        if (!IsLiving(status[n])) return;
        black = black || position[n] == kBlack;
        white = white || position[n] == kWhite;
    });
    return black && white;
}

// A point of a region both colours touch: dame when living stones of both touch it, else the
// colour the playouts give it by at least `share`.
Color ContestedOwner(const Board& position, Point p, const StatusMap& status,
                     const PlayoutOwnership& ownership, double share) {
    if (TouchesBothColours(position, p, status)) return kEmpty;
    const double black = ownership.Owner(kBlack, p);
    if (black >= share) return kBlack;
    if (-black >= share) return kWhite;
    return kEmpty;
}

int ArrayIndex(Point p) {
    return Board::X(p) + kMaxSize * Board::Y(p);
}

void AssignOpenPoints(const Board& position, const StatusMap& status, const PlayoutOwnership& ownership,
                      bool gameOver, Territory& out) {
    const double share = gameOver ? kClaimShareAtTheEnd : kClaimShareDuringPlay;
    const OpenAreas areas = FindOpenAreas(position, status);
    for (size_t i = 0; i < areas.map.regions.size(); ++i) {
        const Color enclosing = areas.enclosedBy[i];
        const bool contested = enclosing == kEmpty && !areas.touchesSeki[i];
        for (Point p : areas.map.regions[i].points) {
            const Color stone = position[p];
            if (stone != kEmpty) {
                out.owner[ArrayIndex(p)] = Opponent(stone);  // a dead stone is the other colour's
            } else {
                out.owner[ArrayIndex(p)] =
                    contested ? ContestedOwner(position, p, status, ownership, share) : enclosing;
            }
        }
    }
}

void AssignStones(const Board& position, const StatusMap& status, Territory& out) {
    for (int y = 0; y < position.Size(); ++y) {
        for (int x = 0; x < position.Size(); ++x) {
            const Point p = Board::At(x, y);
            if (IsLiving(status[p])) out.owner[ArrayIndex(p)] = position[p];
            if (status[p] == StoneStatus::kDead) out.deadStones.push_back(p);
            if (status[p] == StoneStatus::kSeki) out.sekiStones.push_back(p);
        }
    }
}

Board WithoutChains(const Board& position, const std::vector<Point>& chains) {
    BoardArray stones = position.ToArray();
    for (Point chain : chains)
        position.ForEachStone(chain, [&](Point s) { stones[size_t(ArrayIndex(s))] = kEmpty; });
    Board taken;
    taken.LoadArray(stones, position.Size());
    return taken;
}

std::vector<Point> Losers(const std::vector<LostRace>& races) {
    std::vector<Point> losers;
    for (const LostRace& r : races) losers.push_back(r.loser);
    return losers;
}

// The stones' status and the playouts it rests on.
struct Judgement {
    PlayoutOwnership ownership;
    StatusMap status;
};

Judgement JudgeStones(const Board& stones, Color toMove, int playouts, const TerritoryOptions& options) {
    Judgement judged{PlayoutOwnership(stones, toMove, playouts, options.seed), {}};
    judged.status = ClassifyStones(stones, judged.ownership, options.gameOver);
    if (!options.gameOver) return judged;
    // The playouts lose long races at random. With the losers taken off they run again, and a
    // race stands where its winner then lives: a chain that takes a smaller one can still be
    // dead inside the group around both.
    std::vector<LostRace> races = CountLongRaces(stones, judged.ownership);
    while (!races.empty()) {
        const std::vector<Point> losers = Losers(races);
        Judgement raced{PlayoutOwnership(WithoutChains(stones, losers), toMove, playouts, options.seed), {}};
        raced.status = ClassifyStones(stones, raced.ownership, true, losers);
        const size_t standing = races.size();
        std::erase_if(races, [&](const LostRace& r) { return !IsLiving(raced.status[r.winner]); });
        if (races.size() == standing) return raced;
    }
    return judged;
}

}  // namespace

int DefaultPlayouts(const Board& position) {
    // A playout costs roughly a fixed part plus a part per empty point it has to fill. The
    // budget keeps one estimate on 19 lines near a third of the main thread's 100 ms, with
    // room for heavier playouts; more playouts did not change a single count.
    constexpr int kBudget = 90000;
    constexpr int kFixedPart = 120;
    constexpr int kFewest = 192;
    constexpr int kMost = 1024;
    return std::clamp(kBudget / (position.EmptyCount() + kFixedPart), kFewest, kMost);
}

Territory EstimateTerritory(const Board& position, Color toMove, const TerritoryOptions& options) {
    // The playouts draw from the board's list of empty points, whose order depends on how
    // the position was reached; a board rebuilt from its stones makes the answer depend on
    // the stones alone.
    Board stones;
    stones.LoadArray(position.ToArray(), position.Size());
    const int playouts = options.playouts > 0 ? options.playouts : DefaultPlayouts(stones);
    const Judgement judged = JudgeStones(stones, toMove, playouts, options);
    Territory out;
    AssignStones(stones, judged.status, out);
    AssignOpenPoints(stones, judged.status, judged.ownership, options.gameOver, out);
    return out;
}

}  // namespace igo
