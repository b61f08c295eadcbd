// The move search on a worker thread, and the stored search result.

#include <algorithm>
#include <cmath>

#include "api/EngineInstance.h"

using igo::api::Locked;

namespace igo::api {

// Runs a move search without holding the engine's lock while it thinks. FindMove copies the game
// into a snapshot under the lock, searches that copy, then locks again to store the result for
// SS_GetSearchStats. Status calls and SS_StopThink can therefore come from another thread in the
// meantime. The thinked move is a separate value that FindMove does not write.
SearchSnapshot SnapshotForSearch(const IgoEngineInstance& engine, Color colour) {
    const Game& game = engine.game;
    SearchSnapshot snapshot;
    snapshot.position = game.Position();
    snapshot.toMove = colour;
    snapshot.lastMove = game.LastMove();
    snapshot.previousMove = game.RecentMove(1);
    snapshot.passCount = game.PassCount();
    snapshot.capturedBlack = game.DeadToNum(-1, kBlack);
    snapshot.capturedWhite = game.DeadToNum(-1, kWhite);
    snapshot.komiTenths = game.Settings().komi;
    snapshot.level = game.Settings().SearchLevel();
    snapshot.strictTime = engine.strictTime;
    snapshot.history = game.EarlierPositionHashes();
    if (engine.book != nullptr && game.BoardSize() == kMaxSize) {
        for (int32_t m : engine.book->Continuations(game.Position().ToArray(), colour)) {
            // The low byte is x and the rest is y: 0x0310 gives x 16, y 3.
            snapshot.bookMoves.push_back(Board::At(m & 0xFF, m >> 8));
        }
    }
    return snapshot;
}

}  // namespace igo::api

namespace {

// With a stride of 19, x 3 and y 2 give 41, whatever the size of the board in play.
int32_t MoveValue(igo::Point p) {
    return igo::Board::X(p) + IGO_BOARD_STRIDE * igo::Board::Y(p);
}

// A value that is neither colour, such as 0, means the side whose turn it is.
igo::Color SearchColour(const igo::Game& game, int32_t colour) {
    return colour == igo::kWhite || colour == igo::kBlack ? igo::Color(colour) : game.Turn();
}

int32_t FindMove(IgoEngineHandle ppe, int32_t colour, int32_t millis, int32_t playouts) {
    if (ppe == nullptr || ppe->searcher == nullptr) return IGO_GAME_PASS;
    // Held for the whole search, so a second caller waits here. DeleteEngine waits on the same
    // mutex before it frees the engine.
    std::lock_guard oneSearch(ppe->searchMutex);
    igo::api::SearchSnapshot snapshot = Locked(ppe, igo::api::SearchSnapshot(), [&](IgoEngineInstance& e) {
        return igo::api::SnapshotForSearch(e, SearchColour(e.game, colour));
    });
    // Negative limits become 0, which leaves the level's own budget in force.
    snapshot.millisLimit = std::max(millis, 0);
    snapshot.playoutLimit = std::max(playouts, 0);
    ppe->searching = true;
    const igo::api::SearchOutcome outcome = ppe->searcher->Search(snapshot);
    ppe->searching = false;
    Locked(ppe, [&](IgoEngineInstance& e) {
        e.lastCandidates = outcome.candidates;
        e.lastFigures = outcome.figures;
        // Taken from the snapshot, because the game may have changed while the search ran.
        e.lastSearchHash = snapshot.position.Hash();
        e.lastSearchColour = snapshot.toMove;
    });
    // The engine never hands out an illegal move, whatever the search answered.
    if (outcome.move == igo::kPass || !snapshot.position.IsLegal(outcome.move, snapshot.toMove)) {
        return IGO_GAME_PASS;
    }
    return MoveValue(outcome.move);
}

int32_t PerMyriad(double share) {
    // A share of 0.5 gives 5000; the clamp keeps the result within 0..10000.
    return int32_t(std::lround(std::clamp(share, 0.0, 1.0) * 10000));
}

}  // namespace

extern "C" {

int32_t HEngineFindMove(IgoEngineHandle ppe, int32_t colour) {
    return FindMove(ppe, colour, 0, 0);
}

int32_t HEngineFindMoveWithin(IgoEngineHandle ppe, int32_t colour, int32_t millis, int32_t playouts) {
    return FindMove(ppe, colour, millis, playouts);
}

int32_t SS_GetSearchStats(IgoEngineHandle ppe, int32_t max, int32_t* stats) {
    if (stats == nullptr) return 0;
    return Locked(ppe, int32_t(0), [&](IgoEngineInstance& e) {
        // max counts candidates, not array elements: stats needs room for n times
        // IGO_CANDIDATE_STATS_SIZE values.
        const int32_t n =
            std::clamp(int32_t(e.lastFigures.size()), 0, std::clamp(max, 0, int32_t(IGO_MAX_CANDIDATES)));
        for (int32_t i = 0; i < n; ++i) {
            const igo::api::CandidateFigures& f = e.lastFigures[size_t(i)];
            int32_t* out = stats + i * IGO_CANDIDATE_STATS_SIZE;
            out[IGO_CS_MOVE] = MoveValue(f.move);
            out[IGO_CS_VISITS] = f.visits;
            out[IGO_CS_WINRATE] = PerMyriad(f.winRate);
            out[IGO_CS_PRIOR] = PerMyriad(f.prior);
        }
        return n;
    });
}

void SS_SetThinkedMove(IgoEngineHandle ppe, int32_t moveValue) {
    Locked(ppe, [&](IgoEngineInstance& e) { e.game.SetThinkedMove(moveValue); });
}

int32_t SS_GetThinkedMove(IgoEngineHandle ppe) {
    return Locked(ppe, int32_t(-1), [](IgoEngineInstance& e) { return e.game.ThinkedMove(); });
}

int32_t SS_GetMove(IgoEngineHandle ppe, int32_t /*mode*/, int32_t* move6) {
    const int32_t value = SS_GetThinkedMove(ppe);
    if (move6 == nullptr) return value;
    // A value off the board gives -1 for both coordinates. The other fields of move6 are left as
    // the caller had them.
    const bool isPoint = value >= 0 && value < IGO_BOARD_CELLS;
    move6[IGO_MV_X] = isPoint ? value % IGO_BOARD_STRIDE : -1;
    move6[IGO_MV_Y] = isPoint ? value / IGO_BOARD_STRIDE : -1;
    return value;
}

void SS_SetTimerFlag(IgoEngineHandle ppe, int32_t flag) {
    Locked(ppe, [&](IgoEngineInstance& e) { e.strictTime = flag != 0; });
}

void SS_StopThink(IgoEngineHandle ppe) {
    // Takes neither mutex: FindMove holds searchMutex while it searches, so waiting for it here
    // would last until the search had ended.
    if (ppe != nullptr && ppe->searcher != nullptr) ppe->searcher->Stop();
}

int32_t SS_StartThink(IgoEngineHandle ppe) {
    return ppe != nullptr && ppe->searching ? 1 : 0;
}

}  // extern "C"
