#include "GameClock.h"

#include <algorithm>
#include <cmath>

namespace igo::gtp {
namespace {

// Kept back from every allotment: the answer's way to the controller and the network.
constexpr double kSafetyShare = 0.75;
constexpr double kSafetyMillis = 150;
constexpr int kFewestMillis = 20;
constexpr int kFewestMovesLeft = 12;  // main time is spread over at least this many moves

int Allot(double millis) {
    return std::max(kFewestMillis, int(millis * kSafetyShare - kSafetyMillis));
}

}  // namespace

void GameClock::SetUnlimited() {
    limited_ = false;
    black_ = white_ = {};
}

void GameClock::Set(double mainSeconds, Overtime overtime, double periodSeconds, int count) {
    limited_ = true;
    main_ = std::max(0.0, mainSeconds);
    overtime_ = periodSeconds > 0 && count > 0 ? overtime : Overtime::kNone;
    period_ = std::max(0.0, periodSeconds);
    count_ = std::max(0, count);
    black_ = white_ = Left{main_, 0};
    if (main_ <= 0 && overtime_ != Overtime::kNone) black_ = white_ = Left{period_, count_};
}

void GameClock::SetLeft(int colour, double seconds, int stones) {
    Of(colour) = {std::max(0.0, seconds), std::max(0, stones)};
}

void GameClock::Spent(int colour, double seconds) {
    if (!limited_) return;
    Left& left = Of(colour);
    if (left.stones == 0) {
        left.seconds -= seconds;
        if (left.seconds > 0 || overtime_ == Overtime::kNone) return;
        left = {period_, count_};  // main time is over: overtime starts
        return;
    }
    if (overtime_ == Overtime::kJapanese) {
        if (seconds > left.seconds) left.stones = std::max(1, left.stones - 1);  // a period is used up
        left.seconds = period_;
        return;
    }
    left.seconds -= seconds;
    if (--left.stones == 0) left = {period_, count_};  // the period's stones are done: a new one
}

double GameClock::OvertimeMillisPerMove(const Left& left) const {
    if (overtime_ == Overtime::kJapanese) return left.seconds * 1000;
    return left.seconds * 1000 / std::max(1, left.stones);
}

std::optional<int> GameClock::MoveMillis(int colour, int emptyPoints) const {
    if (!limited_) return std::nullopt;
    const Left& left = Of(colour);
    if (left.stones > 0) return Allot(OvertimeMillisPerMove(left));
    const int movesLeft = std::max(kFewestMovesLeft, emptyPoints / 2);
    double millis = left.seconds * 1000 / movesLeft;
    if (overtime_ != Overtime::kNone) {
        // Main time may go: overtime follows, so a move may take what one in overtime would.
        millis = std::max(millis, OvertimeMillisPerMove(Left{period_, count_}));
    }
    return Allot(millis);
}

}  // namespace igo::gtp
