#include "search/Ladder.h"

#include "search/Tactics.h"

namespace igo {
namespace {

// Reading stops here and the chain counts as escaped: longer than any ladder on 19 lines,
// and a bound on the positions tried when both ataris keep the chase going.
constexpr int kMaxDepth = 80;
constexpr int kMaxPositions = 300;

class LadderReader {
  public:
    // Attacker to move against a chain with two liberties.
    bool Captures(const Board& board, Point chain, int depth) {
        if (depth > kMaxDepth || ++positions_ > kMaxPositions) return false;
        const Color attacker = Opponent(board[chain]);
        Point libs[2];
        const int n = ChainLiberties(board, chain, libs, 2);
        for (int i = 0; i < n; ++i) {
            Board next = board;
            if (next.Play(libs[i], attacker) != PlayResult::kOk) continue;
            // An atari stone that can be taken at once breaks the ladder.
            if (next.InAtari(libs[i])) continue;
            if (next.InAtari(chain) && !Escapes(next, chain, depth + 1)) return true;
        }
        return false;
    }

    // Defender to move, chain in atari.
    bool Escapes(const Board& board, Point chain, int depth) {
        if (depth > kMaxDepth || ++positions_ > kMaxPositions) return true;
        const Color defender = board[chain];
        if (CanCaptureAttacker(board, chain)) return true;  // taking a stone gives air
        Board next = board;
        if (next.Play(board.AtariLiberty(chain), defender) != PlayResult::kOk) return false;
        const int libs = next.Liberties(chain, 3);
        if (libs >= 3) return true;
        if (libs <= 1) return false;
        return !Captures(next, chain, depth + 1);
    }

  private:
    static bool CanCaptureAttacker(const Board& board, Point chain) {
        const Color attacker = Opponent(board[chain]);
        Point s = chain;
        do {
            for (int d : kNeighbourOffsets)
                if (board[s + d] == attacker && board.InAtari(s + d)) return true;
            s = board.NextInChain(s);
        } while (s != chain);
        return false;
    }

    int positions_ = 0;
};

}  // namespace

bool EscapesAtari(const Board& board, Point chain) {
    return LadderReader().Escapes(board, chain, 0);
}

bool LadderCaptures(const Board& board, Point chain) {
    return LadderReader().Captures(board, chain, 0);
}

}  // namespace igo
