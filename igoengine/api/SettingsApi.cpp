// Settings, status, resignation and whose turn it is.

#include "api/EngineInstance.h"

using igo::api::Locked;

extern "C" {

// Passes settings, status, resignation and turn between the caller and the game under the engine's
// lock. New settings take one of two paths: bNewGame starts a new game with them, otherwise they
// change the game in play. With a null handle the getters that return a value give a default, such
// as a 19-line board.
void SS_SetPlayInfo(IgoEngineHandle ppe, const int32_t* settings9, int32_t bNewGame) {
    if (settings9 == nullptr) return;
    const igo::PlaySettings settings = igo::PlaySettings::FromArray(settings9);
    Locked(ppe, [&](IgoEngineInstance& e) {
        if (bNewGame != 0) {
            e.game.NewGame(settings);
            // SS_CalcResult counts with whatever is stored here, so the last game's area must not
            // reach the new game.
            e.viewArea.fill(igo::kEmpty);
        } else {
            // The view area stays as it is, since the same game goes on.
            e.game.ChangeSettings(settings);
        }
    });
}

void SS_GetPlayInfo(IgoEngineHandle ppe, int32_t* settings9) {
    if (settings9 == nullptr) return;
    Locked(ppe, [&](IgoEngineInstance& e) { e.game.Settings().ToArray(settings9); });
}

void SS_SetStatus(IgoEngineHandle ppe, int32_t status) {
    Locked(ppe, [&](IgoEngineInstance& e) { e.game.SetStatus(status); });
}

int32_t SS_GetStatus(IgoEngineHandle ppe) {
    return Locked(ppe, int32_t(IGO_SS_ST_NONE), [](IgoEngineInstance& e) { return e.game.Status(); });
}

void SS_SetToryo(IgoEngineHandle ppe, int32_t flag) {
    Locked(ppe, [&](IgoEngineInstance& e) { e.game.SetResigned(flag != 0); });
}

int32_t SS_IsToryo(IgoEngineHandle ppe) {
    return Locked(ppe, int32_t(0), [](IgoEngineInstance& e) { return int32_t(e.game.Resigned() ? 1 : 0); });
}

int32_t SS_GetTurn(IgoEngineHandle ppe) {
    return Locked(ppe, int32_t(IGO_SS_BLACK), [](IgoEngineInstance& e) { return int32_t(e.game.Turn()); });
}

int32_t SS_GetCurrentPlayer(IgoEngineHandle ppe) {
    return Locked(ppe, int32_t(IGO_SS_MAN), [](IgoEngineInstance& e) {
        const int32_t kind = e.game.CurrentPlayer();
        // Callers see one value for all computer kinds; other kinds go out unchanged.
        return igo::PlaySettings::IsComputer(kind) ? int32_t(IGO_SS_COM) : kind;
    });
}

int32_t SS_GetComColor(IgoEngineHandle ppe) {
    return Locked(ppe, int32_t(IGO_SS_BLACK),
                  [](IgoEngineInstance& e) { return int32_t(e.game.ComputerColor()); });
}

int32_t SS_GetBoardSize(IgoEngineHandle ppe) {
    return Locked(ppe, int32_t(19), [](IgoEngineInstance& e) { return int32_t(e.game.BoardSize()); });
}

}  // extern "C"
