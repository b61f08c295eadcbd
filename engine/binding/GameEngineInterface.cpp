/*
 * Hands each operation to an entry point of the engine, passing the one handle kept in m_nEngine.
 * DoConstructEngine has to run first, because the other calls pass that handle on as it is, and
 * DoDeleteEngine comes last. Records cross as int32 arrays through exportData and importData,
 * while boards and candidate lists go as bare pointers into the caller's own storage. Result codes
 * are returned as the engine gave them, so their meaning is left to the caller.
 */
#include "GameEngineInterface.h"

#include <array>

// The book goes as a pointer and a 32-bit length, so an empty span arrives as length 0. Call this
// once per engine: it overwrites the handle, and a former engine could then no longer be deleted.
void GameEngineInterface::DoConstructEngine(std::span<const std::uint8_t> josekiBook) {
    m_nEngine = ConstructEngine(josekiBook.data(), static_cast<std::int32_t>(josekiBook.size()));
}

// m_nEngine keeps its old value afterwards, so no other operation may follow until a new engine
// has been constructed.
void GameEngineInterface::DoDeleteEngine() {
    DeleteEngine(m_nEngine);
}

// With bNewGame false a running game keeps its moves; the binding test swaps the players after one
// move and still finds a record size of 1.
void GameEngineInterface::DoSS_SetPlayInfo(const PLAY_SETTING& setting, bool bNewGame) {
    const auto data = setting.exportData();
    SS_SetPlayInfo(m_nEngine, data.data(), bNewGame ? 1 : 0);
}

void GameEngineInterface::DoSS_GetPlayInfo(PLAY_SETTING& setting) {
    std::array<std::int32_t, PLAY_SETTING::FIELD_COUNT> data{};
    SS_GetPlayInfo(m_nEngine, data.data());
    setting.importData(data);
}

void GameEngineInterface::DoSS_SetStatus(std::int32_t status) {
    SS_SetStatus(m_nEngine, status);
}
std::int32_t GameEngineInterface::DoSS_GetStatus() {
    return SS_GetStatus(m_nEngine);
}
std::int32_t GameEngineInterface::DoSS_GetTurn() {
    return SS_GetTurn(m_nEngine);
}
std::int32_t GameEngineInterface::DoSS_GetCurrentPlayer() {
    return SS_GetCurrentPlayer(m_nEngine);
}
std::int32_t GameEngineInterface::DoSS_GetComColor() {
    return SS_GetComColor(m_nEngine);
}
std::int32_t GameEngineInterface::DoSS_GetBoardSize() {
    return SS_GetBoardSize(m_nEngine);
}

// The engine gets no length. The fixed extent of Board is what ensures room for IGO_BOARD_CELLS
// cells, so keep it fixed in the signature.
void GameEngineInterface::DoSS_GetBoard(Board board) {
    SS_GetBoard(m_nEngine, board.data());
}
void GameEngineInterface::DoSS_SetBoard(ConstBoard board) {
    SS_SetBoard(m_nEngine, board.data());
}
void GameEngineInterface::DoSS_GetIniBoard(Board board) {
    SS_GetIniBoard(m_nEngine, board.data());
}
void GameEngineInterface::DoSS_SetIniBoard(ConstBoard board) {
    SS_SetIniBoard(m_nEngine, board.data());
}

// Number and colour must already be set in the move. The tests call DoSS_NextTurn only after a
// result of 0 or more.
std::int32_t GameEngineInterface::DoSS_PutStone(const MOVE& move, std::int32_t bOtherSelecting) {
    const auto data = move.exportData();
    return SS_PutStone(m_nEngine, data.data(), bOtherSelecting);
}

void GameEngineInterface::DoSS_NextTurn() {
    SS_NextTurn(m_nEngine);
}
std::int32_t GameEngineInterface::DoSS_GetDeadCount(std::int32_t moveNum) {
    return SS_GetDeadCount(m_nEngine, moveNum);
}
std::int32_t GameEngineInterface::DoSS_GetDeadToNum(std::int32_t moveNum, std::int32_t colour) {
    return SS_GetDeadToNum(m_nEngine, moveNum, colour);
}
std::int32_t GameEngineInterface::DoSS_GetPassCount() {
    return SS_GetPassCount(m_nEngine);
}
std::int32_t GameEngineInterface::DoSS_GetKifuSize() {
    return SS_GetKifuSize(m_nEngine);
}
std::int32_t GameEngineInterface::DoSS_GetCurrentNum() {
    return SS_GetCurrentNum(m_nEngine);
}

// The import happens whatever the result, so the caller's move is always overwritten. Entries the
// engine left untouched would arrive as 0, which reads as the point 0,0 and not as a pass.
std::int32_t GameEngineInterface::DoSS_GetKifuMove(std::int32_t entry, MOVE& move) {
    std::array<std::int32_t, MOVE::FIELD_COUNT> data{};
    const std::int32_t result = SS_GetKifuMove(m_nEngine, entry, data.data());
    move.importData(data);
    return result;
}

// Entry 0 is the head with the number of moves; the moves themselves start at entry 1.
std::int32_t GameEngineInterface::DoSS_SetKifuMove(std::int32_t entry, const MOVE& move) {
    const auto data = move.exportData();
    return SS_SetKifuMove(m_nEngine, entry, data.data());
}

std::int32_t GameEngineInterface::DoSS_InitMoveKifu(std::int32_t mode) {
    return SS_InitMoveKifu(m_nEngine, mode);
}
std::int32_t GameEngineInterface::DoSS_Replay(std::int32_t moveNum) {
    return SS_Replay(m_nEngine, moveNum);
}
void GameEngineInterface::DoSS_SetToryo(std::int32_t flag) {
    SS_SetToryo(m_nEngine, flag);
}
std::int32_t GameEngineInterface::DoSS_IsToryo() {
    return SS_IsToryo(m_nEngine);
}

std::int32_t GameEngineInterface::DoSS_GetTerritory(Board area, std::int32_t mode,
                                                    std::int32_t bMustGroupSimulFlag) {
    return SS_GetTerritory(m_nEngine, area.data(), mode, bMustGroupSimulFlag);
}

void GameEngineInterface::DoSS_SetViewAreaBoard(ConstBoard area) {
    SS_SetViewAreaBoard(m_nEngine, area.data());
}

// The engine writes both totals straight into the caller's variables. With 80 points for Black,
// none for White and komi 0 the result is -800.
std::int32_t GameEngineInterface::DoSS_CalcResult(std::int32_t& black, std::int32_t& white) {
    return SS_CalcResult(m_nEngine, &black, &white);
}

void GameEngineInterface::DoSS_GetPJMoves(std::int32_t& pCount, CandidateList pMoves, std::int32_t& jCount,
                                          CandidateList jMoves) {
    SS_GetPJMoves(m_nEngine, &pCount, pMoves.data(), &jCount, jMoves.data());
}

std::int32_t GameEngineInterface::DoHEngineFindMove(std::int32_t colour) {
    return HEngineFindMove(m_nEngine, colour);
}
// The value packs a point as x + 19 * y, whatever the board size, and -1 stands for a pass.
void GameEngineInterface::DoSS_SetThinkedMove(std::int32_t moveValue) {
    SS_SetThinkedMove(m_nEngine, moveValue);
}
std::int32_t GameEngineInterface::DoSS_GetThinkedMove() {
    return SS_GetThinkedMove(m_nEngine);
}

std::int32_t GameEngineInterface::DoSS_GetMove(std::int32_t mode, MOVE& move) {
    // Starts from the caller's move and not from zeros, so the fields the engine leaves alone
    // survive the import. With 138 stored, White's move 12 comes back as x = 5, y = 7, still
    // number 12 and White.
    auto data = move.exportData();
    const std::int32_t result = SS_GetMove(m_nEngine, mode, data.data());
    move.importData(data);
    return result;
}

void GameEngineInterface::DoSS_SetTimerFlag(std::int32_t flag) {
    SS_SetTimerFlag(m_nEngine, flag);
}
void GameEngineInterface::DoSS_StopThink() {
    SS_StopThink(m_nEngine);
}
std::int32_t GameEngineInterface::DoSS_StartThink() {
    return SS_StartThink(m_nEngine);
}
