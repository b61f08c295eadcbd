#include "search/Tactics.h"

namespace igo {
namespace {

bool IsStone(Color c) {
    return c == kWhite || c == kBlack;
}

// Distinct own chains next to p.
int OwnNeighbourChains(const Board& board, Point p, Color c, Point chains[4]) {
    int n = 0;
    board.ForEachNeighbour(p, [&](Point q) {
        if (board[q] != c) return;
        const Point id = board.ChainOf(q);
        for (int i = 0; i < n; ++i)
            if (chains[i] == id) return;
        chains[n++] = id;
    });
    return n;
}

// Saves a chain of `toMove` in atari: captures of adjacent attackers in atari, and the escape.
void AddRescues(const Board& board, Point chain, Color toMove, ReplyList& out) {
    const Color opp = Opponent(toMove);
    board.ForEachStone(chain, [&](Point s) {
        board.ForEachNeighbour(s, [&](Point q) {
            if (board[q] == opp && board.InAtari(q)) {
                const Point lib = board.AtariLiberty(q);
                if (board.IsLegal(lib, toMove)) out.AddUnique(lib);
            }
        });
    });
    const Point escape = board.AtariLiberty(chain);
    if (board.IsLegal(escape, toMove) && LibertiesAfter(board, escape, toMove, 2) >= 2) out.AddUnique(escape);
}

// Own chain with two liberties: a liberty that takes it to three or more.
void AddExtensions(const Board& board, Point chain, Color toMove, ReplyList& out) {
    Point libs[2];
    const int n = ChainLiberties(board, chain, libs, 2);
    for (int i = 0; i < n; ++i) {
        if (board.IsLegal(libs[i], toMove) && LibertiesAfter(board, libs[i], toMove, 3) >= 3)
            out.AddUnique(libs[i]);
    }
}

// Opposing chain with two liberties: the atari from which its run to the other liberty
// reaches two liberties at most, played from a stone that is not itself in atari.
void AddChasingAtaris(const Board& board, Point chain, Color toMove, ReplyList& out) {
    Point libs[2];
    if (ChainLiberties(board, chain, libs, 2) != 2) return;
    const Color opp = Opponent(toMove);
    for (int i = 0; i < 2; ++i) {
        const Point atari = libs[i], run = libs[1 - i];
        if (!board.IsLegal(atari, toMove) || LibertiesAfter(board, atari, toMove, 2) < 2) continue;
        // The run counts the atari point among its liberties; our stone will stand there.
        if (LibertiesAfter(board, run, opp, 4) - 1 <= 2) out.AddUnique(atari);
    }
}

}  // namespace

int ChainLiberties(const Board& board, Point chain, Point* libs, int max) {
    const int total = board.Liberties(chain);
    const int wanted = total < max ? total : max;
    if (wanted == 0) return 0;
    if (total == 1) {
        libs[0] = board.AtariLiberty(chain);
        return 1;
    }
    // Walk the stones in their ring order until every wanted liberty is found; of two, the
    // first found names the second.
    int n = 0;
    Point s = chain;
    do {
        for (int d : kNeighbourOffsets) {
            const Point q = s + d;
            if (board[q] != kEmpty) continue;
            bool known = false;
            for (int i = 0; i < n; ++i) known = known || libs[i] == q;
            if (known) continue;
            libs[n++] = q;
            if (total == 2 && wanted == 2) {
                libs[n++] = board.OtherLiberty(chain, q);
                return n;
            }
            if (n == wanted) return n;
        }
        s = board.NextInChain(s);
    } while (s != chain);
    return n;
}

void LowLibertyReplies(const Board& board, Point lastMove, Color toMove, ReplyList& out) {
    if (!board.IsPoint(lastMove) || !IsStone(board[lastMove])) return;
    if (board.Liberties(lastMove, 3) == 2) AddChasingAtaris(board, lastMove, toMove, out);
    Point chains[4];
    const int count = OwnNeighbourChains(board, lastMove, toMove, chains);
    for (int i = 0; i < count; ++i) {
        if (board.Liberties(chains[i], 3) == 2) AddExtensions(board, chains[i], toMove, out);
    }
}

int LibertiesAfter(const Board& board, Point p, Color c, int limit) {
    if (board.EmptyNeighbours(p) >= limit) return limit;  // most moves are decided here
    Point libs[8];
    int n = 0;
    Point chains[4];
    int count = 0;
    const Color opp = Opponent(c);
    // Neighbours are distinct points: empty ones and opposing stones it would capture count
    // at once. p is a liberty of each own chain next to it and is lost; the others carry over.
    for (int d : kNeighbourOffsets) {
        const Point q = p + d;
        const Color colour = board[q];
        if (colour == kEmpty || (colour == opp && board.InAtari(q))) {
            libs[n++] = q;
        } else if (colour == c) {
            const Point id = board.ChainOf(q);
            if (board.Liberties(id) - 1 >= limit) return limit;
            bool known = false;
            for (int i = 0; i < count; ++i) known = known || chains[i] == id;
            if (!known) chains[count++] = id;
        }
    }
    if (n >= limit) return limit;
    auto add = [&](Point q) {
        if (q == p || n >= limit) return;
        for (int i = 0; i < n; ++i)
            if (libs[i] == q) return;
        libs[n++] = q;
    };
    for (int i = 0; i < count && n < limit; ++i) {
        const int own = board.Liberties(chains[i]);
        if (own == 2) add(board.OtherLiberty(chains[i], p));
        if (own <= 2) continue;
        Point s = chains[i];
        do {  // stops as soon as the limit is reached: chains can be long
            for (int d : kNeighbourOffsets)
                if (board[s + d] == kEmpty) add(s + d);
            s = board.NextInChain(s);
        } while (s != chains[i] && n < limit);
    }
    return n;
}

int ChainSizeAfter(const Board& board, Point p, Color c) {
    Point chains[4];
    const int count = OwnNeighbourChains(board, p, c, chains);
    int size = 1;
    for (int i = 0; i < count; ++i) size += board.ChainSize(chains[i]);
    return size;
}

bool IsSelfAtari(const Board& board, Point p, Color c, int minStones) {
    if (LibertiesAfter(board, p, c, 2) >= 2) return false;
    return ChainSizeAfter(board, p, c) >= minStones;
}

bool Captures(const Board& board, Point p, Color c, int* stones) {
    const Color opp = Opponent(c);
    Point seen[4];
    int n = 0;
    int total = 0;
    board.ForEachNeighbour(p, [&](Point q) {
        if (board[q] != opp || !board.InAtari(q)) return;
        const Point id = board.ChainOf(q);
        for (int i = 0; i < n; ++i)
            if (seen[i] == id) return;
        seen[n++] = id;
        total += board.ChainSize(id);
    });
    if (stones) *stones = total;
    return n > 0;
}

void AtariReplies(const Board& board, Point lastMove, Color toMove, ReplyList& out) {
    if (!board.IsPoint(lastMove) || !IsStone(board[lastMove])) return;
    if (board.InAtari(lastMove)) {
        const Point lib = board.AtariLiberty(lastMove);
        if (board.IsLegal(lib, toMove)) out.AddUnique(lib);
    }
    Point chains[4];
    const int count = OwnNeighbourChains(board, lastMove, toMove, chains);
    for (int i = 0; i < count; ++i) {
        if (board.InAtari(chains[i])) AddRescues(board, chains[i], toMove, out);
    }
}

}  // namespace igo
