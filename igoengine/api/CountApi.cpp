// Territory estimate and the Japanese count.

#include "api/BoardArrays.h"
#include "api/EngineInstance.h"
#include "core/JapaneseCount.h"

using igo::api::Locked;

extern "C" {

// Estimates who owns each point, and counts the game from an ownership board. The estimate goes
// out to the caller and is not stored; SS_CalcResult counts with the area last handed in through
// SS_SetViewAreaBoard, so that area must be set before the count.
int32_t SS_GetTerritory(IgoEngineHandle ppe, uint8_t* area361, int32_t /*mode*/,
                        int32_t /*bMustGroupSimulFlag*/) {
    if (area361 == nullptr) return -1;
    return Locked(ppe, int32_t(-1), [&](IgoEngineInstance& e) {
        // A build without the territory module has no estimator; the caller then gets -1 and
        // area361 stays as it was.
        if (e.territory == nullptr) return int32_t(-1);
        const igo::Game& game = e.game;
        const igo::BoardArray area =
            e.territory->Estimate(game.Position(), game.Turn(), game.PassCount() >= 2);
        igo::api::WriteBoardArray(area, area361);
        return int32_t(0);
    });
}

void SS_SetViewAreaBoard(IgoEngineHandle ppe, const uint8_t* area361) {
    if (area361 == nullptr) return;
    const igo::BoardArray area = igo::api::ReadBoardArray(area361);
    Locked(ppe, [&](IgoEngineInstance& e) { e.viewArea = area; });
}

int32_t SS_CalcResult(IgoEngineHandle ppe, int32_t* black, int32_t* white) {
    const igo::CountResult count = Locked(ppe, igo::CountResult{}, [](IgoEngineInstance& e) {
        const igo::Game& game = e.game;
        // Prisoners are the stones each colour has lost in the whole game, White's first, then
        // Black's.
        return igo::JapaneseCount(game.Position().ToArray(), e.viewArea, game.BoardSize(),
                                  game.DeadToNum(-1, igo::kWhite), game.DeadToNum(-1, igo::kBlack),
                                  game.Settings().komi);
    });
    if (black != nullptr) *black = count.black;
    if (white != nullptr) *white = count.white;
    return count.margin;
}

}  // extern "C"
