#pragma once
// The computer's move: a Monte-Carlo tree search (UCT with RAVE, priors, shape- and
// capture-aware playouts, several threads sharing one tree with virtual loss) on a copy of
// the position. One Searcher serves one engine; FindMove blocks, Stop and TopCandidates may be
// called from any other thread while it runs.

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "core/Board.h"
#include "search/DynamicKomi.h"
#include "search/Levels.h"
#include "search/Node.h"
#include "search/TimeManager.h"

namespace igo {

struct SearchRequest {
    Board board;  // the position (its ko point included)
    Color toMove = kBlack;
    int level = 0;               // 0..7
    int komiTenths = 65;         // komi in tenths of a point, for white
    Point lastMove = kPass;      // the opponent's last move; kPass for none or a pass
    Point previousMove = kPass;  // the move before it (the priors weigh the distance to both)
    int consecutivePasses = 0;   // passes in a row that led to this position
    // Stones of each colour removed as prisoners so far (territory counting needs them);
    // -1 takes the board's own counts.
    int capturedBlack = -1;
    int capturedWhite = -1;
    std::vector<uint64_t> history;      // Board::Hash of every earlier position of the game
    std::vector<Point> bookMoves;       // opening-book continuations, favoured by the priors
    uint64_t seed = 0;                  // 0: seeded from the clock
    std::optional<LevelConfig> config;  // overrides the level table (tests, tuning)
};

struct Candidate {
    Point move = kPass;
    int visits = 0;      // playouts through the move
    double winRate = 0;  // for the side to move
};

struct SearchResult {
    Point move = kPass;    // a legal point or kPass
    double winRate = 0.5;  // of the chosen move, for the side to move (dynamic komi included)
    double extraKomi = 0;  // points the dynamic komi added to white's komi in this search
    int playouts = 0;
    int reusedVisits = 0;  // visits the root brought from the side's last search
    int millis = 0;
    std::vector<Candidate> candidates;  // most visited first, pass excluded
};

class Searcher {
  public:
    Searcher();
    ~Searcher();
    Searcher(const Searcher&) = delete;
    Searcher& operator=(const Searcher&) = delete;

    // Searches within the level's budget and returns the move to play. Blocks.
    SearchResult FindMove(const SearchRequest& request);

    // Makes a running FindMove return its best move so far (within a few milliseconds).
    // A stop that arrives when no search runs has no effect on later searches.
    void Stop();

    // The best moves of the last finished search, most visited first.
    std::vector<Candidate> TopCandidates(int max) const;

  private:
    // What a search leaves for the next one of the same side: its move with the subtree below it.
    struct ReusableTree {
        std::unique_ptr<Node> afterOwnMove;
        Board board{kMaxSize};  // the position after that move
        int movesPlayed = -1;
        double extraKomi = 0;
    };

    // What one side's searches carry from move to move. Each colour has its own, so a search
    // for the other side (a hint for the player) leaves them alone.
    struct Side {
        DynamicKomi dynamicKomi;
        TimeManager timeManager;
        ReusableTree reusable;
    };
    Side& SideOf(Color c) { return sides_[c == kBlack ? 0 : 1]; }

    // The subtree of the side's last search below this request's position, when the request
    // follows it by one reply of the opponent and the search's `extraKomi` is within `tolerance`
    // of the one the subtree was judged by; `extraKomi` then becomes the subtree's.
    static std::unique_ptr<Node> TakeReusable(ReusableTree kept, const SearchRequest& request,
                                              double& extraKomi, double tolerance);
    static ReusableTree KeepForNextSearch(class SearchTree& tree, const SearchRequest& request, Point move,
                                          double extraKomi);

    std::atomic<bool> stopRequested_{false};
    mutable std::mutex resultMutex_;
    std::vector<Candidate> lastCandidates_;
    std::mutex searchMutex_;     // one search at a time
    std::array<Side, 2> sides_;  // black, white; guarded by searchMutex_
};

}  // namespace igo
