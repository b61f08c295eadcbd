// ConstructEngine and DeleteEngine.

#include "api/EngineInstance.h"

extern "C" {

IgoEngineHandle ConstructEngine(const uint8_t* josekiData, int32_t josekiLength) {
    auto* engine = new IgoEngineInstance;
    const size_t length = josekiData != nullptr && josekiLength > 0 ? size_t(josekiLength) : 0;
    engine->book = igo::api::MakeBookLookup(josekiData, length);
    engine->searcher = igo::api::MakeMoveSearcher();
    engine->territory = igo::api::MakeTerritoryEstimator();
    return engine;
}

void DeleteEngine(IgoEngineHandle ppe) {
    if (ppe == nullptr) return;
    // A search still running on a worker thread ends first.
    if (ppe->searcher != nullptr) ppe->searcher->Stop();
    { std::lock_guard wait(ppe->searchMutex); }
    delete ppe;
}

}  // extern "C"
