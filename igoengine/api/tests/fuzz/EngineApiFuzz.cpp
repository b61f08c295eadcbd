// Random call sequences on the C API: whatever the arguments and their order, the engine
// neither crashes nor breaks its own invariants.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "IgoEngine.h"

namespace {

// Hands out the fuzzer's bytes in turn. Past the end Byte() gives 0, so a step that starts near
// the end still gets all its arguments. The bytes are not copied and must outlive this object.
class Input {
  public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool Empty() const { return pos_ >= size_; }
    uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    // Mostly small values around the board, now and then anything at all.
    int32_t Int() {
        const uint8_t kind = Byte();
        // Kinds 0 to 199 need no further byte and give -3 to 22: 0 becomes -3, 25 becomes 22 and
        // 29 becomes 0.
        if (kind < 200) return int32_t(kind % 26) - 3;
        if (kind < 240) return int32_t(int16_t(Byte() | (Byte() << 8)));
        // Kinds 240 to 255 take four more bytes, so the whole 32-bit range can turn up, its
        // extremes included.
        return int32_t(uint32_t(Byte()) | uint32_t(Byte()) << 8 | uint32_t(Byte()) << 16 |
                       uint32_t(Byte()) << 24);
    }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

// Aborts in every build, where an assert would vanish under NDEBUG; the fuzzer reports the abort
// as a crash.
void Check(bool condition) {
    if (!condition) std::abort();
}

// Rules that must hold between any two calls, whatever the calls before them were given.
void CheckInvariants(IgoEngineHandle h) {
    const int32_t size = SS_GetBoardSize(h);
    Check(size >= 2 && size <= 19);
    const int32_t length = SS_GetKifuSize(h);
    const int32_t current = SS_GetCurrentNum(h);
    Check(length >= 0 && length <= IGO_KIFU_CAPACITY);
    Check(current >= 0 && current <= length);
    uint8_t board[IGO_BOARD_CELLS];
    SS_GetBoard(h, board);
    for (int i = 0; i < IGO_BOARD_CELLS; ++i) {
        // The array is 19 wide at every board size. With size 9, index 9 is x 9, y 0: outside, so
        // it must be empty.
        const bool inside = i % 19 < size && i / 19 < size;
        Check(board[i] <= IGO_SS_BLACK && (inside || board[i] == IGO_SS_EMPTY));
    }
    const int32_t turn = SS_GetTurn(h);
    Check(turn == IGO_SS_BLACK || turn == IGO_SS_WHITE);
    Check(SS_GetPassCount(h) <= current);
}

// The first byte sets how full the board gets. With density 90, byte 10 gives 1, byte 100 gives 0,
// and 255 is passed on as a value that is no colour. Once the input has run out, the remaining
// cells are 0.
void FillBoard(Input& in, uint8_t* board) {
    const uint8_t density = in.Byte();
    for (int i = 0; i < IGO_BOARD_CELLS; ++i) {
        const uint8_t b = in.Byte();
        board[i] = b < density ? uint8_t(b % 3) : (b == 255 ? 255 : 0);
    }
}

// Makes one call, or a small group of them, picked by the next byte. Renumbering the cases changes
// what saved inputs do.
void Step(IgoEngineHandle h, Input& in, bool& territoryDone) {
    int32_t move[IGO_MOVE_SIZE];
    uint8_t board[IGO_BOARD_CELLS];
    switch (in.Byte() % 16) {
        case 0: {
            int32_t settings[IGO_PLAY_SETTING_SIZE];
            for (int32_t& s : settings) s = in.Int();
            // Half of the byte values choose an odd size from 9 to 19, so that many games start on
            // a usual board; the others try any number.
            settings[IGO_PS_BOARD_SIZE] = in.Byte() % 2 ? 9 + 2 * (in.Byte() % 6) : in.Int();
            SS_SetPlayInfo(h, settings, in.Byte() % 2);
            break;
        }
        case 1:
        case 2: {
            move[IGO_MV_STONE_NUM] = in.Int();
            move[IGO_MV_STONE_COLOR] = in.Byte() % 8 ? SS_GetTurn(h) : in.Int();
            move[IGO_MV_X] = in.Int();
            move[IGO_MV_Y] = in.Int();
            move[IGO_MV_TIME] = in.Int();
            move[IGO_MV_DEAD_COUNT] = in.Int();
            // A negative result is a refused move, after which the same side stays to play.
            if (SS_PutStone(h, move, in.Int()) >= 0) SS_NextTurn(h);
            break;
        }
        case 3:
            SS_NextTurn(h);
            break;
        case 4: {
            for (int32_t& m : move) m = in.Int();
            const int32_t entry = in.Byte() % 4 ? in.Int() + 3 : 0;
            SS_SetKifuMove(h, entry, move);
            break;
        }
        case 5:
            SS_GetKifuMove(h, in.Int(), move);
            break;
        case 6:
            SS_InitMoveKifu(h, in.Int());
            break;
        case 7: {
            const int32_t reached = SS_Replay(h, in.Int());
            // The number returned must be the position really reached, even when the one asked for
            // lies outside the record.
            Check(reached == SS_GetCurrentNum(h));
            break;
        }
        case 8:
            FillBoard(in, board);
            SS_SetIniBoard(h, board);
            break;
        case 9:
            FillBoard(in, board);
            SS_SetBoard(h, board);
            break;
        case 10:
            Check(SS_GetDeadCount(h, in.Int()) >= 0);
            Check(SS_GetDeadToNum(h, in.Int(), in.Int()) >= 0);
            break;
        case 11: {
            FillBoard(in, board);
            SS_SetViewAreaBoard(h, board);
            int32_t black = 0, white = 0;
            SS_CalcResult(h, &black, &white);
            Check(black >= 0 && white >= 0);
            break;
        }
        case 12:
            // The estimate runs playouts: once per input keeps the fuzzer quick.
            if (!territoryDone && SS_GetBoardSize(h) <= 9) {
                SS_GetTerritory(h, board, IGO_GA_MODE_NORMAL, 0);
                territoryDone = true;
            }
            break;
        case 13: {
            int32_t pc = 0, jc = 0, p[IGO_MAX_CANDIDATES], j[IGO_MAX_CANDIDATES];
            SS_GetPJMoves(h, &pc, p, &jc, j);
            Check(pc >= 0 && pc <= IGO_MAX_CANDIDATES && jc >= 0 && jc <= IGO_MAX_CANDIDATES);
            break;
        }
        case 14:
            SS_SetStatus(h, in.Int());
            SS_SetToryo(h, in.Int());
            // Any number may have been set, but it must read back as 0 or 1.
            Check(SS_IsToryo(h) == 0 || SS_IsToryo(h) == 1);
            SS_GetCurrentPlayer(h);
            SS_GetComColor(h);
            break;
        case 15:
            SS_SetThinkedMove(h, in.Int());
            SS_GetMove(h, IGO_THINK_MAIN, move);
            // Everything runs on one thread, so this stop comes while no search is under way.
            SS_StopThink(h);
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in(data, size);
    IgoEngineHandle h = ConstructEngine(data, int32_t(size));  // the input doubles as a (damaged) book
    bool territoryDone = false;
    // The step limit bounds the time for a long input. The check for an empty input is needed
    // because Byte() would go on giving zeros.
    for (int steps = 0; steps < 200 && !in.Empty(); ++steps) {
        Step(h, in, territoryDone);
        // Checking after each step makes the abort point at the call that broke the rule.
        CheckInvariants(h);
    }
    DeleteEngine(h);
    return 0;
}
