/*
 * Wraps one engine handle for the tests and translates between ASCII diagrams and the engine's
 * flat board array, where (x, y) sits at x + IGO_BOARD_STRIDE * y on every board size. The
 * constructor obtains the handle and the destructor releases it. A game starts with NewGame or
 * Load, which goes through NewGame before it sets the start position. Moves then go through Put,
 * with Play adding the change of turn. No position is cached here: Board and Diagram ask the
 * engine each time.
 */
#include "EngineHarness.h"

#include <stdexcept>

namespace igo::test {

std::array<int32_t, IGO_PLAY_SETTING_SIZE> SettingsArray(const Settings& s) {
    std::array<int32_t, IGO_PLAY_SETTING_SIZE> a{};
    a[IGO_PS_BLACK_PLAYER] = s.blackPlayer;
    a[IGO_PS_WHITE_PLAYER] = s.whitePlayer;
    a[IGO_PS_HANDICAP] = s.handicap;
    a[IGO_PS_BOARD_SIZE] = s.size;
    a[IGO_PS_COM_LEVEL] = s.level;
    a[IGO_PS_GOMI] = s.komi;
    a[IGO_PS_RULE] = IGO_SS_RULE_JAPAN;
    a[IGO_PS_EX_COM_LEVEL] = 4;
    // The engine code moves with the level: level 0 gives IGO_SS_ENGINE5_1 itself, level 2 the
    // code two above it.
    a[IGO_PS_MASTER_ENGINE] = IGO_SS_ENGINE5_1 + s.level;
    return a;
}

Board361 ParseBoard(const std::vector<std::string>& rows) {
    Board361 board{};
    for (size_t y = 0; y < rows.size(); ++y) {
        // Counts points, not characters: blanks are skipped without advancing x, so "X O" fills
        // columns 0 and 1.
        int x = 0;
        for (char ch : rows[y]) {
            if (ch == ' ') continue;
            if (ch == 'X')
                board[x + IGO_BOARD_STRIDE * y] = IGO_SS_BLACK;
            else if (ch == 'O')
                board[x + IGO_BOARD_STRIDE * y] = IGO_SS_WHITE;
            else if (ch != '.')
                throw std::invalid_argument("bad diagram character");
            ++x;
        }
    }
    return board;
}

std::vector<std::string> FormatBoard(const Board361& board, int size) {
    std::vector<std::string> rows;
    for (int y = 0; y < size; ++y) {
        std::string row;
        for (int x = 0; x < size; ++x) {
            const uint8_t v = board[x + IGO_BOARD_STRIDE * y];
            row += v == IGO_SS_BLACK ? 'X' : v == IGO_SS_WHITE ? 'O' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

EngineHarness::EngineHarness() : engine_(ConstructEngine(nullptr, 0)) {}
EngineHarness::EngineHarness(const std::vector<uint8_t>& josekiBook)
    : engine_(ConstructEngine(josekiBook.data(), int32_t(josekiBook.size()))) {}
EngineHarness::~EngineHarness() {
    DeleteEngine(engine_);
}

void EngineHarness::NewGame(const Settings& settings) {
    const auto a = SettingsArray(settings);
    SS_SetPlayInfo(engine_, a.data(), 1);
    SS_SetStatus(engine_, IGO_SS_ST_PLAY);
}

void EngineHarness::Load(const std::vector<std::string>& rows, int32_t toMove) {
    Settings s;
    s.size = int(rows.size());
    NewGame(s);
    const Board361 board = ParseBoard(rows);
    SS_SetIniBoard(engine_, board.data());
    // Compared after the start board is in place, since the turn is the engine's own; with two
    // colours one step is enough to correct it.
    if (toMove != SS_GetTurn(engine_)) SS_NextTurn(engine_);
}

int32_t EngineHarness::Put(int32_t colour, int x, int y) {
    // The new entry is numbered from the current position, not from the record's length, so after
    // a replay to move 10 it is number 11.
    const int32_t move[IGO_MOVE_SIZE] = {SS_GetCurrentNum(engine_) + 1, colour, x, y, 0, 0};
    return SS_PutStone(engine_, move, 0);
}

int32_t EngineHarness::Play(int x, int y) {
    const int32_t r = Put(SS_GetTurn(engine_), x, y);
    // A negative result is a refusal and leaves the same colour to move, so a caller can try
    // another point straight away.
    if (r >= 0) SS_NextTurn(engine_);
    return r;
}

Board361 EngineHarness::Board() const {
    Board361 board{};
    SS_GetBoard(engine_, board.data());
    return board;
}

std::vector<std::string> EngineHarness::Diagram() const {
    return FormatBoard(Board(), Size());
}

}  // namespace igo::test
