// The move search on a worker thread, and the stored search result.

#include "api/EngineInstance.h"

using igo::api::Locked;

namespace igo::api {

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
            snapshot.bookMoves.push_back(Board::At(m & 0xFF, m >> 8));
        }
    }
    return snapshot;
}

}  // namespace igo::api

namespace {

int32_t MoveValue(igo::Point p) {
    return igo::Board::X(p) + IGO_BOARD_STRIDE * igo::Board::Y(p);
}

igo::Color SearchColour(const igo::Game& game, int32_t colour) {
    return colour == igo::kWhite || colour == igo::kBlack ? igo::Color(colour) : game.Turn();
}

}  // namespace

extern "C" {

int32_t HEngineFindMove(IgoEngineHandle ppe, int32_t colour) {
    if (ppe == nullptr || ppe->searcher == nullptr) return IGO_GAME_PASS;
    std::lock_guard oneSearch(ppe->searchMutex);
    const igo::api::SearchSnapshot snapshot = Locked(
        ppe, igo::api::SearchSnapshot(),
        [&](IgoEngineInstance& e) { return igo::api::SnapshotForSearch(e, SearchColour(e.game, colour)); });
    ppe->searching = true;
    const igo::api::SearchOutcome outcome = ppe->searcher->Search(snapshot);
    ppe->searching = false;
    Locked(ppe, [&](IgoEngineInstance& e) {
        e.lastCandidates = outcome.candidates;
        e.lastSearchHash = snapshot.position.Hash();
        e.lastSearchColour = snapshot.toMove;
    });
    // The engine never hands out an illegal move, whatever the search answered.
    if (outcome.move == igo::kPass || !snapshot.position.IsLegal(outcome.move, snapshot.toMove)) {
        return IGO_GAME_PASS;
    }
    return MoveValue(outcome.move);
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
    const bool isPoint = value >= 0 && value < IGO_BOARD_CELLS;
    move6[IGO_MV_X] = isPoint ? value % IGO_BOARD_STRIDE : -1;
    move6[IGO_MV_Y] = isPoint ? value / IGO_BOARD_STRIDE : -1;
    return value;
}

void SS_SetTimerFlag(IgoEngineHandle ppe, int32_t flag) {
    Locked(ppe, [&](IgoEngineInstance& e) { e.strictTime = flag != 0; });
}

void SS_StopThink(IgoEngineHandle ppe) {
    if (ppe != nullptr && ppe->searcher != nullptr) ppe->searcher->Stop();
}

int32_t SS_StartThink(IgoEngineHandle ppe) {
    return ppe != nullptr && ppe->searching ? 1 : 0;
}

}  // extern "C"
