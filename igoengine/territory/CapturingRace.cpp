#include "territory/CapturingRace.h"

#include "territory/ChainLiberties.h"

#include <algorithm>
#include <vector>

namespace igo {

namespace {

// Races with more liberties than this are no races at the end of a game.
constexpr int kMostCounted = 24;

// A liberty the owner cannot use to connect or to make an eye: one move of the race, no
// more. An outside liberty must also be one the opponent can fill without putting the
// filling stone in atari (else the race needs approach moves).
bool IsPlainLiberty(const Board& position, Point liberty, Point owner, bool shared) {
    const Color own = position[owner];
    const Point chain = position.ChainOf(owner);
    bool connects = false;
    bool onlyOwnAround = true;
    position.ForEachNeighbour(liberty, [&](Point n) {
        if (position[n] == own && position.ChainOf(n) != chain) connects = true;
        if (position[n] != own && position[n] != kBorder) onlyOwnAround = false;
    });
    if (connects || onlyOwnAround) return false;
    if (shared) return true;
    Board filled = position;
    if (filled.Play(liberty, Opponent(own)) != PlayResult::kOk) return false;
    return filled.LastCaptureCount() > 0 || filled.Liberties(liberty, 2) >= 2;
}

// Every liberty of the chain of `owner` is plain.
bool HasPlainLiberties(const Board& position, Point owner, const std::vector<Point>& liberties,
                       const std::vector<Point>& theirs) {
    return std::all_of(liberties.begin(), liberties.end(),
                       [&](Point p) { return IsPlainLiberty(position, p, owner, Contains(theirs, p)); });
}

// The race on counts alone: liberties only the first chain has, only the second has, and
// shared ones. A move fills one of the opponent's outside liberties, or a shared one (which
// takes one of the mover's own), or passes; two passes leave both chains standing.
class CountedRace {
  public:
    CountedRace(int outsideFirst, int outsideSecond, int shared)
        : outsideFirst_(outsideFirst),
          outsideSecond_(outsideSecond),
          shared_(shared),
          memo_(size_t(Index(outsideFirst, outsideSecond, shared, 1, true) + 1), Result::kUnknown) {}

    RaceOutcome Outcome() {
        const Result firstMoving = Best(outsideFirst_, outsideSecond_, shared_, 0, false);
        const Result secondMoving = Best(outsideFirst_, outsideSecond_, shared_, 1, false);
        if (secondMoving == Result::kFirstCaptures) return RaceOutcome::kFirstCaptures;
        if (firstMoving == Result::kSecondCaptures) return RaceOutcome::kSecondCaptures;
        if (firstMoving == Result::kFirstCaptures && secondMoving == Result::kSecondCaptures)
            return RaceOutcome::kMoverCaptures;
        return RaceOutcome::kSeki;
    }

  private:
    // Ordered as the first chain prefers them.
    enum class Result : int8_t { kSecondCaptures, kNeither, kFirstCaptures, kUnknown };

    static Result Better(Result a, Result b, int mover) { return (mover == 0) == (a > b) ? a : b; }

    int Index(int outFirst, int outSecond, int shared, int mover, bool passed) const {
        return (((outFirst * (outsideSecond_ + 1) + outSecond) * (shared_ + 1) + shared) * 2 + mover) * 2 +
               int(passed);
    }

    // The best result the mover (0: the first chain's side) can force.
    Result Best(int outFirst, int outSecond, int shared, int mover, bool passed) {
        Result& known = memo_[size_t(Index(outFirst, outSecond, shared, mover, passed))];
        if (known != Result::kUnknown) return known;
        const Result win = mover == 0 ? Result::kFirstCaptures : Result::kSecondCaptures;
        const int theirOutside = mover == 0 ? outSecond : outFirst;
        const int ownOutside = mover == 0 ? outFirst : outSecond;
        Result best = passed ? Result::kNeither : Best(outFirst, outSecond, shared, 1 - mover, true);
        if (theirOutside + shared == 1) {
            best = win;  // their last liberty
        } else {
            if (theirOutside > 0)
                best = Better(
                    best, Best(outFirst - (mover == 1), outSecond - (mover == 0), shared, 1 - mover, false),
                    mover);
            if (shared > 0 && ownOutside + shared > 1)  // else filling it would be suicide
                best = Better(best, Best(outFirst, outSecond, shared - 1, 1 - mover, false), mover);
        }
        known = best;
        return best;
    }

    int outsideFirst_;
    int outsideSecond_;
    int shared_;
    std::vector<Result> memo_;
};

}  // namespace

RaceOutcome ReadRace(const Board& position, Point first, Point second) {
    const std::vector<Point> firstLiberties = LibertiesOf(position, first);
    const std::vector<Point> secondLiberties = LibertiesOf(position, second);
    int shared = 0;
    for (Point p : firstLiberties) shared += Contains(secondLiberties, p);
    const int outsideFirst = int(firstLiberties.size()) - shared;
    const int outsideSecond = int(secondLiberties.size()) - shared;
    if (outsideFirst + shared > kMostCounted || outsideSecond + shared > kMostCounted)
        return RaceOutcome::kUnread;
    if (!HasPlainLiberties(position, first, firstLiberties, secondLiberties) ||
        !HasPlainLiberties(position, second, secondLiberties, firstLiberties))
        return RaceOutcome::kUnread;
    return CountedRace(outsideFirst, outsideSecond, shared).Outcome();
}

}  // namespace igo
