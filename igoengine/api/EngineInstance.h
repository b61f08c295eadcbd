#pragma once
// The object behind an IgoEngineHandle. One mutex serialises every entry point; a search
// holds it only while it copies the position, so the main thread can read the status, stop
// the search or change the players while the worker thread searches.

#include <atomic>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

#include "IgoEngine.h"
#include "api/Modules.h"
#include "core/Game.h"

struct IgoEngineInstance {
    std::mutex mutex;
    igo::Game game;
    igo::BoardArray viewArea{};  // the territory the next count uses
    bool strictTime = false;
    std::unique_ptr<igo::api::MoveSearcher> searcher;
    std::unique_ptr<igo::api::TerritoryEstimator> territory;
    std::unique_ptr<igo::api::BookLookup> book;

    std::mutex searchMutex;  // one search at a time
    std::atomic<bool> searching{false};
    // The last search's candidates and the position they belong to.
    std::vector<igo::Point> lastCandidates;
    std::vector<igo::api::CandidateFigures> lastFigures;
    uint64_t lastSearchHash = 0;
    igo::Color lastSearchColour = igo::kEmpty;
};

namespace igo::api {

// Runs f(instance) under the engine's lock; `fallback` for a null handle.
template <class F, class R = std::invoke_result_t<F, IgoEngineInstance&>>
R Locked(IgoEngineHandle ppe, R fallback, F&& f) {
    if (ppe == nullptr) return fallback;
    std::lock_guard lock(ppe->mutex);
    return f(*ppe);
}

template <class F>
void Locked(IgoEngineHandle ppe, F&& f) {
    if (ppe == nullptr) return;
    std::lock_guard lock(ppe->mutex);
    f(*ppe);
}

// Everything a search of the current position for `colour` needs.
SearchSnapshot SnapshotForSearch(const IgoEngineInstance& engine, Color colour);

}  // namespace igo::api
