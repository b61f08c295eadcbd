#include "territory/LocalFight.h"

#include "territory/ChainLiberties.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace igo {

namespace {

// A chain with more liberties than this is not in a local fight at the end of a game, and
// reading beyond this many positions is no longer local either.
constexpr int kMostLiberties = 6;
constexpr int kMostPositions = 40000;
// Throw-ins, captures and retakes make the lines of a small fight longer than its liberties.
constexpr int kDeepestLine = 2 * kMostLiberties + 8;
constexpr int kEscapeLiberties = 3;
// An eye space of up to five points can be killed from inside (three in a row or bent, four
// in a square, five bulky or crossed), so such a capture does not end the fight.
constexpr int kLargestKillableEye = 5;

// The last liberties of the chains of the mover's opponent in atari next to the mover's chain
// in the fight: a third chain that fills a liberty of the fight may be taken.
void AddCapturesInAtari(const Board& board, Point own, std::vector<Point>& moves) {
    if (board[own] == kEmpty) return;
    const Color opponent = Opponent(board[own]);
    board.ForEachStone(board.ChainOf(own), [&](Point s) {
        board.ForEachNeighbour(s, [&](Point n) {
            if (board[n] != opponent || board.Liberties(n, 2) != 1) return;
            for (Point last : LibertiesOf(board, n)) AddOnce(moves, last);
        });
    });
}

// Every liberty of the chain lies inside its own stones: an eye space and no room outside.
bool OnlyEyeSpaceLeft(const Board& board, Point chain) {
    const std::vector<Point> liberties = LibertiesOf(board, chain);
    const Color c = board[chain];
    return std::all_of(liberties.begin(), liberties.end(), [&](Point p) {
        bool enclosed = true;
        board.ForEachNeighbour(p, [&](Point n) {
            if (board[n] != c && board[n] != kEmpty && board[n] != kBorder) enclosed = false;
            if (board[n] == kEmpty && !Contains(liberties, n)) enclosed = false;
        });
        return enclosed;
    });
}

int StonesOf(const Board& board, Point chain) {
    int stones = 0;
    board.ForEachStone(board.ChainOf(chain), [&](Point) { ++stones; });
    return stones;
}

// A capture or connection that frees the target: kEscapeLiberties or more, unless they are
// only an eye space small enough for the attacker to kill by playing inside.
bool Escapes(const Board& board, Point target) {
    const int liberties = board.Liberties(target, kLargestKillableEye + 1);
    if (liberties < kEscapeLiberties) return false;
    return liberties > kLargestKillableEye || !OnlyEyeSpaceLeft(board, target);
}

// Whether the attacker captures the target chain when both play only on the liberties of the
// target and of the attacker's own chain in the fight (the guard), or take a chain in atari
// next to their own. The defender wins when a capture or a connection frees the target (the
// fight is then no longer this one) or when both pass. Taking the guard alone does not win: stones sacrificed
// inside the target's only eye leave it too little room, and the attacker plays on inside.
// Reading stops when the fight is too big.
class CaptureReader {
  public:
    CaptureReader(Point target, Point guard, Color targetColour)
        : target_(target), guard_(guard), targetColour_(targetColour) {}

    bool Captures(const Board& board, bool attackerToMove) {
        guardStones_ = StonesOf(board, guard_);
        return Read(board, attackerToMove, 0, kDeepestLine);
    }
    bool TooBig() const { return tooBig_; }

  private:
    bool Read(const Board& board, bool attackerToMove, int passes, int depth) {
        if (board[target_] != targetColour_) return true;
        if (passes >= 2 || tooBig_) return false;
        if (depth == 0 || ++positions_ > kMostPositions) {
            tooBig_ = true;
            return false;
        }
        const uint64_t key = board.Hash() ^ (attackerToMove ? 0x9E3779B97F4A7C15ull : 0) ^ uint64_t(passes);
        if (const auto known = memo_.find(key); known != memo_.end()) return known->second;
        onLine_.insert(board.Hash());
        const bool captured = Choose(board, attackerToMove, passes, depth);
        onLine_.erase(board.Hash());
        if (!tooBig_) memo_[key] = captured;
        return captured;
    }

    // The mover's best outcome: the attacker needs one capturing line, the defender one escape.
    bool Choose(const Board& board, bool attackerToMove, int passes, int depth) {
        const Color mover = attackerToMove ? Opponent(targetColour_) : targetColour_;
        std::vector<Point> moves = attackerToMove ? LibertiesOf(board, target_) : GuardLiberties(board);
        for (Point p : attackerToMove ? GuardLiberties(board) : LibertiesOf(board, target_))
            AddOnce(moves, p);
        AddCapturesInAtari(board, attackerToMove ? guard_ : target_, moves);
        for (Point p : moves) {
            Board next = board;
            if (next.Play(p, mover) != PlayResult::kOk || onLine_.count(next.Hash()) > 0) continue;
            if (!attackerToMove && (next.LastCaptureCount() > 0 || Connects(board, next)) &&
                Escapes(next, target_))
                return false;
            if (Read(next, !attackerToMove, 0, depth - 1) == attackerToMove) return attackerToMove;
        }
        Board passed = board;
        passed.Pass();
        return Read(passed, !attackerToMove, passes + 1, depth - 1);
    }

    // The defender's move joined the target to another of its chains.
    bool Connects(const Board& before, const Board& after) const {
        return StonesOf(after, target_) > StonesOf(before, target_) + 1;
    }

    // A guard the attacker has grown or joined to another chain and freed so is out of the
    // fight: the reading goes on at the target's liberties alone (it stays small enough).
    std::vector<Point> GuardLiberties(const Board& board) const {
        if (board[guard_] != kEmpty && StonesOf(board, guard_) > guardStones_ && Escapes(board, guard_))
            return {};
        return LibertiesOf(board, guard_);
    }

    Point target_;
    Point guard_;
    int guardStones_ = 0;
    Color targetColour_;
    int positions_ = 0;
    bool tooBig_ = false;
    std::unordered_map<uint64_t, bool> memo_;
    // Positions on the line being read: a move may not repeat one (captures and retakes).
    std::unordered_set<uint64_t> onLine_;
};

struct Reading {
    bool captured = false;
    bool tooBig = false;
};

Reading Captures(const Board& board, Point target, Point guard, bool attackerToMove) {
    CaptureReader reader(target, guard, board[target]);
    const bool captured = reader.Captures(board, attackerToMove);
    return {captured, reader.TooBig()};
}

// Seki: every shared liberty is poison, whoever fills it is then captured (or may not fill
// it). Two chains that merely share a dame point and live apart are not in seki.
bool SharedLibertiesArePoison(const Board& position, Point first, Point second, bool& tooBig) {
    const std::vector<Point> theirs = LibertiesOf(position, second);
    bool shared = false;
    for (Point p : LibertiesOf(position, first)) {
        if (!Contains(theirs, p)) continue;
        shared = true;
        for (const auto& [own, other] : {std::pair{first, second}, std::pair{second, first}}) {
            Board filled = position;
            if (filled.Play(p, position[own]) != PlayResult::kOk) continue;
            const Reading r = Captures(filled, own, other, true);
            tooBig = tooBig || r.tooBig;
            if (!r.captured) return false;
        }
    }
    return shared;
}

bool InLocalFight(const Board& position, Point first, Point second) {
    return position.Liberties(first, kMostLiberties + 1) <= kMostLiberties &&
           position.Liberties(second, kMostLiberties + 1) <= kMostLiberties;
}

}  // namespace

bool LiveInSeki(const Board& position, Point first, Point second) {
    if (!InLocalFight(position, first, second)) return false;
    const Reading firstFalls = Captures(position, first, second, true);
    if (firstFalls.captured || firstFalls.tooBig) return false;
    const Reading secondFalls = Captures(position, second, first, true);
    if (secondFalls.captured || secondFalls.tooBig) return false;
    bool tooBig = false;
    return SharedLibertiesArePoison(position, first, second, tooBig) && !tooBig;
}

bool LosesLocalFight(const Board& position, Point loser, Point winner) {
    if (!InLocalFight(position, loser, winner)) return false;
    const Reading loserFalls = Captures(position, loser, winner, true);
    if (!loserFalls.captured || loserFalls.tooBig) return false;
    const Reading winnerFalls = Captures(position, winner, loser, true);
    return !winnerFalls.captured && !winnerFalls.tooBig;
}

}  // namespace igo
