#ifndef IGOENGINE_H
#define IGOENGINE_H
/*
 * IgoEngine: the Go engine behind flat C entry points.
 *
 * Every entry point takes the engine handle first. Integers are 32-bit signed.
 * Board arrays are 361 bytes for every board size, the point (x, y) at index x + 19 * y,
 * 0-based, x to the right and y downward; on 9 and 13 lines only the top-left square is
 * used and the rest stays IGO_SS_EMPTY. Play settings are int[9] (IGO_PS_* indices), moves
 * are int[6] (IGO_MV_* indices). A pass has x = -1 (the game also sets y = -1).
 *
 * The codes carry an IGO_ prefix so that this header can sit next to the game's own
 * constant classes, which use the bare names with the same values.
 */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#define IGOENGINE_API __declspec(dllexport)
#else
#define IGOENGINE_API __attribute__((visibility("default")))
#endif

typedef struct IgoEngineInstance* IgoEngineHandle;

enum {
    /* Colours. */
    IGO_SS_NONE = -1,
    IGO_SS_EMPTY = 0,
    IGO_SS_WHITE = 1,
    IGO_SS_BLACK = 2,

    /* Move value of HEngineFindMove for a pass; other values are x + 19 * y. */
    IGO_GAME_PASS = 8192,

    /* Placement results of SS_PutStone: non-negative means recorded. */
    IGO_SS_SUICIDE = 3, /* never returned: suicide is refused with IGO_SS_NOTPLACE */
    IGO_SS_PASS = 2,
    IGO_SS_DANSU = 1, /* an opposing chain next to the stone is left with one liberty */
    IGO_SS_OK = 0,
    IGO_SS_NOTPLACE = -1, /* suicide, or a colour other than white or black */
    IGO_SS_COUNTOVER = -2,
    IGO_SS_OUTBOARD = -3,
    IGO_SS_PRESTONE = -4,
    IGO_SS_PAEPOS = -5, /* simple ko */
    IGO_SS_NOSTONE = -7,
    IGO_SS_NO_SUICIDE = -8,

    /* Player kinds: every kind at or above IGO_SS_COM is the computer. */
    IGO_SS_MAN = 0,
    IGO_SS_COM = 256,
    IGO_SS_ENGINE5_1 = 1793, /* + level 0..7 */

    /* SS_GetMove mode. */
    IGO_THINK_MAIN = 1,

    /* SS_InitMoveKifu modes. */
    IGO_SS_INIT_KIFU = 0,
    IGO_SS_DEL_KIFU = 1,

    /* Statuses. */
    IGO_SS_ST_NONE = 0,
    IGO_SS_ST_REPLAY = 1,
    IGO_SS_ST_EDIT_TERR = 2,
    IGO_SS_ST_PLAY = 4,
    IGO_SS_ST_GAMEOVER = 7,

    /* Rule set. */
    IGO_SS_RULE_JAPAN = 2,

    /* SS_GetTerritory mode. */
    IGO_GA_MODE_NORMAL = 1
};

enum {
    IGO_BOARD_CELLS = 361,
    IGO_BOARD_STRIDE = 19,
    IGO_PLAY_SETTING_SIZE = 9,
    IGO_MOVE_SIZE = 6,
    IGO_MAX_CANDIDATES = 80,
    IGO_KIFU_CAPACITY = 1000, /* moves a record holds, head entry not counted */
    IGO_MAX_LEVEL = 7
};

/* Indices into the int[9] play settings. */
enum {
    IGO_PS_BLACK_PLAYER = 0,
    IGO_PS_WHITE_PLAYER = 1,
    IGO_PS_HANDICAP = 2,
    IGO_PS_BOARD_SIZE = 3,
    IGO_PS_COM_LEVEL = 4,
    IGO_PS_GOMI = 5, /* komi in tenths of a point */
    IGO_PS_RULE = 6,
    IGO_PS_EX_COM_LEVEL = 7,
    IGO_PS_MASTER_ENGINE = 8
};

/* Indices into the int[6] move. */
enum {
    IGO_MV_STONE_NUM = 0,
    IGO_MV_STONE_COLOR = 1,
    IGO_MV_X = 2,
    IGO_MV_Y = 3,
    IGO_MV_TIME = 4,
    IGO_MV_DEAD_COUNT = 5
};

/* ---- Lifetime ---------------------------------------------------------------------- */

/* A new engine with the packed joseki book (may be NULL / 0: no book). A 19x19 even game
 * between two humans, status IGO_SS_ST_NONE. */
IGOENGINE_API IgoEngineHandle ConstructEngine(const uint8_t* josekiData, int32_t josekiLength);
IGOENGINE_API void DeleteEngine(IgoEngineHandle ppe);

/* ---- Settings and status ----------------------------------------------------------- */

/* bNewGame 1: a new game with these settings: empty record, start position holding the
 * handicap stones (GTP fixed_handicap points; 2..9 stones on odd boards of 7 lines and
 * more, 2..4 on even ones), Black to move, or White when handicap stones were placed.
 * A board size outside 2..19 is taken as 19.
 * bNewGame 0: the position and record stay; everything but the board size and the
 * handicap is taken over (players, levels, komi, rule). May be called while
 * HEngineFindMove runs on another thread; that search keeps the settings it started with. */
IGOENGINE_API void SS_SetPlayInfo(IgoEngineHandle ppe, const int32_t* settings9, int32_t bNewGame);
IGOENGINE_API void SS_GetPlayInfo(IgoEngineHandle ppe, int32_t* settings9);
IGOENGINE_API void SS_SetStatus(IgoEngineHandle ppe, int32_t status);
/* Safe while HEngineFindMove runs on another thread. */
IGOENGINE_API int32_t SS_GetStatus(IgoEngineHandle ppe);
IGOENGINE_API void SS_SetToryo(IgoEngineHandle ppe, int32_t flag);
IGOENGINE_API int32_t SS_IsToryo(IgoEngineHandle ppe);

/* The colour to move: the start colour or the colour after the last SS_NextTurn / SS_Replay. */
IGOENGINE_API int32_t SS_GetTurn(IgoEngineHandle ppe);
/* The player kind of the side to move; IGO_SS_COM for every computer kind (>= 256). */
IGOENGINE_API int32_t SS_GetCurrentPlayer(IgoEngineHandle ppe);
/* The colour the computer plays: the side to move when its player is the computer (as in a
 * hint search), else the other side when that one is the computer, else the side to move. */
IGOENGINE_API int32_t SS_GetComColor(IgoEngineHandle ppe);
IGOENGINE_API int32_t SS_GetBoardSize(IgoEngineHandle ppe);

/* ---- Positions --------------------------------------------------------------------- */

IGOENGINE_API void SS_GetBoard(IgoEngineHandle ppe, uint8_t* board361);
/* Replaces the stones of the current position (record and start position unchanged).
 * Writing back the position unchanged changes nothing, the ko point included. */
IGOENGINE_API void SS_SetBoard(IgoEngineHandle ppe, const uint8_t* board361);
IGOENGINE_API void SS_GetIniBoard(IgoEngineHandle ppe, uint8_t* board361);
/* Sets the start position; the current position becomes it (current number 0). Values
 * other than white and black read as empty. */
IGOENGINE_API void SS_SetIniBoard(IgoEngineHandle ppe, const uint8_t* board361);

/* ---- Moves and record -------------------------------------------------------------- */

/* Plays move6 (colour, x, y; x = -1 a pass; the number is ignored: the move becomes
 * number SS_GetCurrentNum() + 1 and any later record entries are dropped). A recorded move
 * updates the position but does not pass the turn (SS_NextTurn does). bOtherSelecting is
 * not used. Returns an IGO_SS_* placement result. */
IGOENGINE_API int32_t SS_PutStone(IgoEngineHandle ppe, const int32_t* move6, int32_t bOtherSelecting);
IGOENGINE_API void SS_NextTurn(IgoEngineHandle ppe);
/* Stones captured by move n (-1: the last move played); 0 for no such move. */
IGOENGINE_API int32_t SS_GetDeadCount(IgoEngineHandle ppe, int32_t moveNum);
/* Stones of `colour` captured by the moves 1..n (-1: up to the current position). */
IGOENGINE_API int32_t SS_GetDeadToNum(IgoEngineHandle ppe, int32_t moveNum, int32_t colour);
/* Passes in a row ending at the current position. */
IGOENGINE_API int32_t SS_GetPassCount(IgoEngineHandle ppe);
/* Moves in the record (head entry not counted). */
IGOENGINE_API int32_t SS_GetKifuSize(IgoEngineHandle ppe);
/* Moves up to the current position; 0 at the start position. */
IGOENGINE_API int32_t SS_GetCurrentNum(IgoEngineHandle ppe);
/* Entry 0 is the head {n, 0, 0, 0, time, 0}; entries 1..n the moves. Returns 0, or -1 with
 * move6 zeroed for an entry outside 0..IGO_KIFU_CAPACITY. */
IGOENGINE_API int32_t SS_GetKifuMove(IgoEngineHandle ppe, int32_t entry, int32_t* move6);
/* Writes one entry as it comes (for loading a record); writing the head entry 0 sets the
 * record's length to its nStoneNum (clamped to 0..IGO_KIFU_CAPACITY). Nothing is checked
 * here: SS_Replay checks the moves and cuts the record at the first one that is not legal.
 * Returns 0, or -1 for an entry outside 0..IGO_KIFU_CAPACITY. */
IGOENGINE_API int32_t SS_SetKifuMove(IgoEngineHandle ppe, int32_t entry, const int32_t* move6);
/* IGO_SS_INIT_KIFU: empty record, position back to the start. IGO_SS_DEL_KIFU: drop the
 * entries after the current position. Returns the record's length, -1 for another mode. */
IGOENGINE_API int32_t SS_InitMoveKifu(IgoEngineHandle ppe, int32_t mode);
/* The current position becomes the one after move n (clamped to 0..length; 0 = start
 * position); the turn follows it. The record is unchanged unless a move up to n is not
 * legal: then the record is cut before that move and the position stays there. Returns
 * the number of the move reached. */
IGOENGINE_API int32_t SS_Replay(IgoEngineHandle ppe, int32_t moveNum);

/* ---- Territory and count ----------------------------------------------------------- */

/* Owner of every point of the N x N board (IGO_SS_BLACK, IGO_SS_WHITE, IGO_SS_EMPTY for
 * seki and dame); living stones are owned by their colour, dead stones by the other. */
IGOENGINE_API int32_t SS_GetTerritory(IgoEngineHandle ppe, uint8_t* area361, int32_t mode,
                                      int32_t bMustGroupSimulFlag);
/* The territory the next SS_CalcResult counts (the game's board, corrections included). */
IGOENGINE_API void SS_SetViewAreaBoard(IgoEngineHandle ppe, const uint8_t* area361);
/* Japanese count of the current position from the territory handed over:
 *   each colour: empty points it owns
 *              + 2 for each opposing stone on a point it owns (a dead stone is a prisoner
 *                and its point territory)
 *              + the stones it captured during play up to the current position;
 *   points owned by nobody (seki, dame) count for nobody.
 * *black and *white receive the two totals in whole points, komi not included.
 * Returns the margin in tenths of a point: (white * 10 + komi) - black * 10,
 * positive when White wins, negative when Black wins, 0 for a draw. */
IGOENGINE_API int32_t SS_CalcResult(IgoEngineHandle ppe, int32_t* black, int32_t* white);

/* ---- Candidates -------------------------------------------------------------------- */

/* For the colour to move: *jCount / jMoves80 the joseki book's continuations in every
 * corner; *pCount / pMoves80 the engine's own top candidates for this position. At most
 * IGO_MAX_CANDIDATES each, encoded (y << 8) | x. */
IGOENGINE_API void SS_GetPJMoves(IgoEngineHandle ppe, int32_t* pCount, int32_t* pMoves80, int32_t* jCount,
                                 int32_t* jMoves80);

/* ---- Search ------------------------------------------------------------------------ */

/* Searches a move for `colour` (the colour to move) at the level of the settings:
 * nMasterEngine - IGO_SS_ENGINE5_1 when that lies in 0..7, else nComLevel (clamped to 0..7).
 * Blocks until done; meant for a worker thread. Works on a snapshot of the position and
 * settings taken at its start, so SS_GetStatus, SS_StopThink and SS_SetPlayInfo(..., 0) may be
 * called from another thread meanwhile. Returns x + 19 * y, or IGO_GAME_PASS. */
IGOENGINE_API int32_t HEngineFindMove(IgoEngineHandle ppe, int32_t colour);
/* Stores a search result: x + 19 * y, or -1 (also IGO_GAME_PASS) for a pass. */
IGOENGINE_API void SS_SetThinkedMove(IgoEngineHandle ppe, int32_t moveValue);
IGOENGINE_API int32_t SS_GetThinkedMove(IgoEngineHandle ppe);
/* Fills x and y of move6 from the stored result (x = y = -1 for a pass or no result);
 * the other fields are left as passed. Returns the stored value. */
IGOENGINE_API int32_t SS_GetMove(IgoEngineHandle ppe, int32_t mode, int32_t* move6);
/* 1: the next searches stop at half their level's time (a clock running short); 0, the
 * default, which the game sets after every search: the level's full time. */
IGOENGINE_API void SS_SetTimerFlag(IgoEngineHandle ppe, int32_t flag);
/* Asks the search in progress to return its best move so far; no effect when none runs.
 * Safe from any thread. */
IGOENGINE_API void SS_StopThink(IgoEngineHandle ppe);
/* Starts nothing (a search starts with HEngineFindMove). Returns 1 while a search is in
 * progress, else 0. */
IGOENGINE_API int32_t SS_StartThink(IgoEngineHandle ppe);

/* ---- Search within a budget, and its figures (for front-ends with a clock) ---------- */

/* As HEngineFindMove, with this one search's budget: `millis` > 0 replaces the level's time per
 * move (and its stretch: the search never takes longer), `playouts` > 0 replaces its playouts
 * per move; 0 keeps the level's own. The timer flag does not halve a time given here. */
IGOENGINE_API int32_t HEngineFindMoveWithin(IgoEngineHandle ppe, int32_t colour, int32_t millis,
                                            int32_t playouts);

/* Figures of one root move of a search (IGO_CS_* indices into IGO_CANDIDATE_STATS_SIZE integers). */
enum {
    IGO_CS_MOVE = 0,    /* x + 19 * y */
    IGO_CS_VISITS = 1,  /* playouts through the move */
    IGO_CS_WINRATE = 2, /* for the colour searched, in 1/10000 */
    IGO_CS_PRIOR = 3,   /* the move's share of the prior wins over all legal moves, in 1/10000 */
    IGO_CANDIDATE_STATS_SIZE = 4
};

/* The root moves of the last finished search, most visited first, at most `max` (and at most
 * IGO_MAX_CANDIDATES): move i at stats + i * IGO_CANDIDATE_STATS_SIZE. Returns the count. */
IGOENGINE_API int32_t SS_GetSearchStats(IgoEngineHandle ppe, int32_t max, int32_t* stats);

#ifdef __cplusplus
}
#endif

#endif /* IGOENGINE_H */
