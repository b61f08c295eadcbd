#pragma once
// The game's one door to the Go engine: the process-wide engine handle and one Do... operation
// per engine entry point, converting the game's records to and from the engine's arrays.

#include <cstdint>
#include <span>
#include <string_view>

#include "IgoEngine.h"
#include "MOVE.h"
#include "PLAY_SETTING.h"

class GameEngineInterface {
  public:
    GameEngineInterface() = delete;

    static constexpr std::string_view LIBRARY_NAME = "IgoEngine";
    static constexpr bool isDebug = false;
    // Written once by DoConstructEngine before any other call, only read afterwards.
    static inline IgoEngineHandle m_nEngine = nullptr;

    static constexpr std::size_t BOARD_SIZE = IGO_BOARD_CELLS;
    static constexpr std::size_t CANDIDATE_COUNT = IGO_MAX_CANDIDATES;
    using Board = std::span<std::uint8_t, BOARD_SIZE>;
    using ConstBoard = std::span<const std::uint8_t, BOARD_SIZE>;
    using CandidateList = std::span<std::int32_t, CANDIDATE_COUNT>;

    static void DoConstructEngine(std::span<const std::uint8_t> josekiBook);
    static void DoDeleteEngine();

    static void DoSS_SetPlayInfo(const PLAY_SETTING& setting, bool bNewGame);
    static void DoSS_GetPlayInfo(PLAY_SETTING& setting);
    static void DoSS_SetStatus(std::int32_t status);
    static std::int32_t DoSS_GetStatus();
    static std::int32_t DoSS_GetTurn();
    static std::int32_t DoSS_GetCurrentPlayer();
    static std::int32_t DoSS_GetComColor();
    static std::int32_t DoSS_GetBoardSize();

    static void DoSS_GetBoard(Board board);
    static void DoSS_SetBoard(ConstBoard board);
    static void DoSS_GetIniBoard(Board board);
    static void DoSS_SetIniBoard(ConstBoard board);

    static std::int32_t DoSS_PutStone(const MOVE& move, std::int32_t bOtherSelecting);
    static void DoSS_NextTurn();
    static std::int32_t DoSS_GetDeadCount(std::int32_t moveNum);
    static std::int32_t DoSS_GetDeadToNum(std::int32_t moveNum, std::int32_t colour);
    static std::int32_t DoSS_GetPassCount();
    static std::int32_t DoSS_GetKifuSize();
    static std::int32_t DoSS_GetCurrentNum();
    static std::int32_t DoSS_GetKifuMove(std::int32_t entry, MOVE& move);
    static std::int32_t DoSS_SetKifuMove(std::int32_t entry, const MOVE& move);
    static std::int32_t DoSS_InitMoveKifu(std::int32_t mode);
    static std::int32_t DoSS_Replay(std::int32_t moveNum);
    static void DoSS_SetToryo(std::int32_t flag);
    static std::int32_t DoSS_IsToryo();

    static std::int32_t DoSS_GetTerritory(Board area, std::int32_t mode, std::int32_t bMustGroupSimulFlag);
    static void DoSS_SetViewAreaBoard(ConstBoard area);
    // Margin in tenths, positive when White wins; black and white receive the two totals.
    static std::int32_t DoSS_CalcResult(std::int32_t& black, std::int32_t& white);
    static void DoSS_GetPJMoves(std::int32_t& pCount, CandidateList pMoves, std::int32_t& jCount,
                                CandidateList jMoves);

    static std::int32_t DoHEngineFindMove(std::int32_t colour);
    static void DoSS_SetThinkedMove(std::int32_t moveValue);
    static std::int32_t DoSS_GetThinkedMove();
    // The move goes in and comes back with x and y of the stored search result.
    static std::int32_t DoSS_GetMove(std::int32_t mode, MOVE& move);
    static void DoSS_SetTimerFlag(std::int32_t flag);
    static void DoSS_StopThink();
    static std::int32_t DoSS_StartThink();
};
