// Moves and the move record.

#include "api/EngineInstance.h"

using igo::RecordEntry;
using igo::api::Locked;

extern "C" {

// Plays moves and gives access to the record they are kept in. A game grows through SS_PutStone
// and SS_NextTurn, or is loaded by writing entries and the head and then calling SS_Replay. Each
// call converts its arguments and works on the game under the engine's lock.
int32_t SS_PutStone(IgoEngineHandle ppe, const int32_t* move6, int32_t /*bOtherSelecting*/) {
    if (move6 == nullptr) return IGO_SS_NOTPLACE;
    const RecordEntry move = RecordEntry::FromArray(move6);
    return Locked(ppe, int32_t(IGO_SS_NOTPLACE), [&](IgoEngineInstance& e) {
        return e.game.PutStone(move.color, move.x, move.y, move.time);
    });
}

void SS_NextTurn(IgoEngineHandle ppe) {
    Locked(ppe, [](IgoEngineInstance& e) { e.game.NextTurn(); });
}

int32_t SS_GetDeadCount(IgoEngineHandle ppe, int32_t moveNum) {
    return Locked(ppe, int32_t(0), [&](IgoEngineInstance& e) { return int32_t(e.game.DeadCount(moveNum)); });
}

// Counts the stones this colour has lost, not those it has taken. A moveNum of -1 means the whole
// game so far.
int32_t SS_GetDeadToNum(IgoEngineHandle ppe, int32_t moveNum, int32_t colour) {
    return Locked(ppe, int32_t(0),
                  [&](IgoEngineInstance& e) { return int32_t(e.game.DeadToNum(moveNum, colour)); });
}

int32_t SS_GetPassCount(IgoEngineHandle ppe) {
    return Locked(ppe, int32_t(0), [](IgoEngineInstance& e) { return int32_t(e.game.PassCount()); });
}

int32_t SS_GetKifuSize(IgoEngineHandle ppe) {
    // -1 tells a null handle from an empty record, which gives 0.
    return Locked(ppe, int32_t(-1), [](IgoEngineInstance& e) { return int32_t(e.game.RecordLength()); });
}

int32_t SS_GetCurrentNum(IgoEngineHandle ppe) {
    return Locked(ppe, int32_t(0), [](IgoEngineInstance& e) { return int32_t(e.game.CurrentNum()); });
}

int32_t SS_GetKifuMove(IgoEngineHandle ppe, int32_t entry, int32_t* move6) {
    if (move6 == nullptr) return -1;
    // Cleared first, so a refused entry or a null handle leaves zeros instead of the caller's old
    // values.
    RecordEntry{}.ToArray(move6);
    if (!igo::MoveRecord::IsEntry(entry)) return -1;
    return Locked(ppe, int32_t(-1), [&](IgoEngineInstance& e) {
        e.game.Entry(entry).ToArray(move6);
        return int32_t(0);
    });
}

int32_t SS_SetKifuMove(IgoEngineHandle ppe, int32_t entry, const int32_t* move6) {
    if (move6 == nullptr) return -1;
    const RecordEntry move = RecordEntry::FromArray(move6);
    // Entry 0 is the head, whose stone number holds the record's length. Writing a later entry
    // does not lengthen the record.
    return Locked(ppe, int32_t(-1),
                  [&](IgoEngineInstance& e) { return int32_t(e.game.WriteEntry(entry, move) ? 0 : -1); });
}

int32_t SS_InitMoveKifu(IgoEngineHandle ppe, int32_t mode) {
    return Locked(ppe, int32_t(-1), [&](IgoEngineInstance& e) { return int32_t(e.game.InitRecord(mode)); });
}

int32_t SS_Replay(IgoEngineHandle ppe, int32_t moveNum) {
    return Locked(ppe, int32_t(0), [&](IgoEngineInstance& e) { return int32_t(e.game.Replay(moveNum)); });
}

}  // extern "C"
