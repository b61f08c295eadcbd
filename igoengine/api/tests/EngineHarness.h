#pragma once
// A test engine with ASCII boards: 'X' black, 'O' white, '.' empty; rows top to bottom.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "IgoEngine.h"

namespace igo::test {

using Board361 = std::array<uint8_t, IGO_BOARD_CELLS>;

struct Settings {
    int size = 19;
    int handicap = 0;
    int komi = 65;
    int blackPlayer = IGO_SS_MAN;
    int whitePlayer = IGO_SS_MAN;
    int level = 0;
};

std::array<int32_t, IGO_PLAY_SETTING_SIZE> SettingsArray(const Settings& s);

// Rows of the ASCII diagram; the board size is the number of rows.
Board361 ParseBoard(const std::vector<std::string>& rows);
std::vector<std::string> FormatBoard(const Board361& board, int size);

class EngineHarness {
  public:
    EngineHarness();
    // An engine with a packed joseki book.
    explicit EngineHarness(const std::vector<uint8_t>& josekiBook);
    ~EngineHarness();
    EngineHarness(const EngineHarness&) = delete;
    EngineHarness& operator=(const EngineHarness&) = delete;

    IgoEngineHandle Handle() const { return engine_; }

    void NewGame(const Settings& settings);
    // A new game of the diagram's size whose start position is the diagram.
    void Load(const std::vector<std::string>& rows, int32_t toMove = IGO_SS_BLACK);

    // SS_PutStone with the colour to move, then SS_NextTurn when the move was recorded.
    int32_t Play(int x, int y);
    int32_t Pass() { return Play(-1, -1); }
    // SS_PutStone for `colour` without passing the turn.
    int32_t Put(int32_t colour, int x, int y);

    Board361 Board() const;
    std::vector<std::string> Diagram() const;
    int Size() const { return SS_GetBoardSize(engine_); }

  private:
    IgoEngineHandle engine_;
};

}  // namespace igo::test
