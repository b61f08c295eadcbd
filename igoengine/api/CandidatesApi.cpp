// Candidate moves for the marks on the board: the engine's own and the book's.

#include <algorithm>

#include "api/EngineInstance.h"

using igo::api::Locked;

namespace {

int32_t Encode(igo::Point p) {
    return (igo::Board::Y(p) << 8) | igo::Board::X(p);
}

void WriteList(const std::vector<int32_t>& moves, int32_t* count, int32_t* list80) {
    const int n = list80 != nullptr ? std::min<int>(int(moves.size()), IGO_MAX_CANDIDATES) : 0;
    std::copy_n(moves.begin(), n, list80);
    if (count != nullptr) *count = n;
}

// The last search's candidates when that search was of this very position.
std::vector<int32_t> OwnCandidates(const IgoEngineInstance& e) {
    std::vector<int32_t> moves;
    const igo::Board& position = e.game.Position();
    if (e.lastSearchHash != position.Hash() || e.lastSearchColour != e.game.Turn()) return moves;
    for (igo::Point p : e.lastCandidates) {
        if (position.IsLegal(p, e.game.Turn())) moves.push_back(Encode(p));
    }
    return moves;
}

}  // namespace

extern "C" {

void SS_GetPJMoves(IgoEngineHandle ppe, int32_t* pCount, int32_t* pMoves80, int32_t* jCount,
                   int32_t* jMoves80) {
    std::vector<int32_t> own;
    std::vector<int32_t> book;
    Locked(ppe, [&](IgoEngineInstance& e) {
        own = OwnCandidates(e);
        if (e.book != nullptr && e.game.BoardSize() == igo::kMaxSize) {
            book = e.book->Continuations(e.game.Position().ToArray(), e.game.Turn());
        }
    });
    WriteList(own, pCount, pMoves80);
    WriteList(book, jCount, jMoves80);
}

}  // extern "C"
