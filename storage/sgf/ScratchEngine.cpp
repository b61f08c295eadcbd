/*
 * Owns one engine for its lifetime and replays a record in it, with settings and start board
 * loaded before the moves.
 */
#include "ScratchEngine.h"

#include <algorithm>

namespace sgf {

ScratchEngine::ScratchEngine() : m_engine(ConstructEngine(nullptr, 0)) {}

ScratchEngine::~ScratchEngine() {
    DeleteEngine(m_engine);
}

int ScratchEngine::Replay(const GameKifuData& record) {
    SS_SetPlayInfo(m_engine, record.playset.exportData().data(), 1);
    SS_SetToryo(m_engine, record.toryo);
    SS_SetIniBoard(m_engine, record.byIniBoard.data());
    SS_InitMoveKifu(m_engine, IGO_SS_INIT_KIFU);
    const int moves = MovesOf(record);
    for (int i = 1; i <= moves; ++i)
        SS_SetKifuMove(m_engine, i, record.Kifu[std::size_t(i)].exportData().data());
    // Entry 0 gets the clamped count, so it agrees with the entries written above.
    MOVE head;
    head.nStoneNum = std::int16_t(moves);
    head.nTime = 1;
    SS_SetKifuMove(m_engine, 0, head.exportData().data());
    return SS_Replay(m_engine, moves);
}

int ScratchEngine::MovesOf(const GameKifuData& record) {
    // Without this, clamp would get an upper bound of -1, below its lower one, which is undefined.
    if (record.Kifu.empty()) return 0;
    // A head claiming 300 moves over 201 entries gives 200; a negative one gives 0.
    return std::clamp(int(record.Kifu.front().nStoneNum), 0, int(record.Kifu.size()) - 1);
}

}  // namespace sgf
