#include "search/LastGoodReply.h"

namespace igo {
namespace {

constexpr auto kRelaxed = std::memory_order_relaxed;

// Entries are shared by the search threads: one that already holds the reply is not written,
// so the other threads' copies of its cache line stay valid.
void Remember(std::atomic<int16_t>& entry, Point reply) {
    if (entry.load(kRelaxed) != int16_t(reply)) entry.store(int16_t(reply), kRelaxed);
}

// A plain read first: the exchange locks the cache line, and it seldom holds this reply.
void Forget(std::atomic<int16_t>& entry, Point reply) {
    int16_t expected = int16_t(reply);
    if (entry.load(kRelaxed) == expected) entry.compare_exchange_strong(expected, int16_t(kPass), kRelaxed);
}

// Moves ahead whose pair entry is fetched while learning; even, so the mover is the same.
constexpr size_t kLearnLookahead = 8;
static_assert(kLearnLookahead % 2 == 0);

}  // namespace

// Value-initialised arrays: every entry starts as kPass (0), no reply.
LastGoodReplies::LastGoodReplies()
    : single_(new std::atomic<int16_t>[size_t(2 * kArea)]()),
      pair_(new std::atomic<int16_t>[size_t(2) * kArea * kArea]()) {}

Point LastGoodReplies::Reply(Color toMove, Point previous, Point last) const {
    if (last == kPass) return kPass;
    if (previous != kPass) {
        const Point reply = Pair(toMove, previous, last).load(kRelaxed);
        if (reply != kPass) return reply;
    }
    return Single(toMove, last).load(kRelaxed);
}

void LastGoodReplies::Learn(const std::vector<Point>& moves, Color firstMover, Color winner) {
    Color mover = firstMover;
    for (size_t i = 0; i < moves.size(); ++i, mover = Opponent(mover)) {
        if (const size_t ahead = i + kLearnLookahead; ahead < moves.size())
            Prefetch(mover, moves[ahead - 2], moves[ahead - 1]);
        const Point reply = moves[i];
        if (i == 0 || reply == kPass || moves[i - 1] == kPass) continue;
        const Point last = moves[i - 1];
        const Point previous = i >= 2 ? moves[i - 2] : kPass;
        if (mover == winner) {
            Remember(Single(mover, last), reply);
            if (previous != kPass) Remember(Pair(mover, previous, last), reply);
        } else {
            Forget(Single(mover, last), reply);
            if (previous != kPass) Forget(Pair(mover, previous, last), reply);
        }
    }
}

}  // namespace igo
