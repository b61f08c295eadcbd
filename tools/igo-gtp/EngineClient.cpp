#include "EngineClient.h"

#include <algorithm>

namespace igo::gtp {

EngineClient::EngineClient(int level, const std::vector<uint8_t>& book)
    : engine_(ConstructEngine(book.empty() ? nullptr : book.data(), int32_t(book.size()))),
      level_(std::clamp(level, 0, int(IGO_MAX_LEVEL))) {
    ApplySettings(true, 0);
}

EngineClient::~EngineClient() {
    DeleteEngine(engine_);
}

void EngineClient::ApplySettings(bool newGame, int handicap) {
    int32_t settings[IGO_PLAY_SETTING_SIZE] = {};
    settings[IGO_PS_BLACK_PLAYER] = IGO_SS_MAN;
    settings[IGO_PS_WHITE_PLAYER] = IGO_SS_MAN;
    settings[IGO_PS_HANDICAP] = handicap;
    settings[IGO_PS_BOARD_SIZE] = boardSize_;
    settings[IGO_PS_COM_LEVEL] = level_;
    settings[IGO_PS_GOMI] = komiTenths_;
    settings[IGO_PS_RULE] = IGO_SS_RULE_JAPAN;
    settings[IGO_PS_EX_COM_LEVEL] = 4;
    settings[IGO_PS_MASTER_ENGINE] = IGO_SS_ENGINE5_1 + level_;
    SS_SetPlayInfo(engine_, settings, newGame ? 1 : 0);
    if (newGame) {
        SS_SetStatus(engine_, IGO_SS_ST_PLAY);
        SS_SetToryo(engine_, 0);
    }
}

void EngineClient::NewGame(int boardSize) {
    boardSize_ = boardSize;
    ApplySettings(true, 0);
}

std::vector<Vertex> EngineClient::PlaceHandicap(int stones) {
    ApplySettings(true, stones);
    std::vector<Vertex> placed;
    Board361 start{};
    SS_GetIniBoard(engine_, start.data());
    for (int y = 0; y < boardSize_; ++y)
        for (int x = 0; x < boardSize_; ++x)
            if (start[size_t(x + IGO_BOARD_STRIDE * y)] == IGO_SS_BLACK) placed.push_back({false, x, y});
    return placed;
}

void EngineClient::SetKomiTenths(int komi) {
    komiTenths_ = komi;
    ApplySettings(false, 0);
}

void EngineClient::SetLevel(int level) {
    level_ = std::clamp(level, 0, int(IGO_MAX_LEVEL));
    ApplySettings(false, 0);
}

void EngineClient::MakeTurn(int colour) {
    if (SS_GetTurn(engine_) != colour) SS_NextTurn(engine_);
}

int32_t EngineClient::Play(int colour, const Vertex& v) {
    const int before = Turn();
    MakeTurn(colour);
    int32_t move[IGO_MOVE_SIZE] = {
        SS_GetCurrentNum(engine_) + 1, colour, v.pass ? -1 : v.x, v.pass ? -1 : v.y, 0, 0};
    const int32_t result = SS_PutStone(engine_, move, 0);
    if (result >= 0) {
        SS_NextTurn(engine_);
    } else {
        MakeTurn(before);
    }
    return result;
}

bool EngineClient::RecordFull() const {
    return MoveCount() >= IGO_KIFU_CAPACITY;
}

std::optional<Vertex> EngineClient::GenMove(int colour, SearchBudget budget) {
    if (RecordFull()) return std::nullopt;
    MakeTurn(colour);
    const int32_t found = HEngineFindMoveWithin(engine_, colour, budget.millis, budget.playouts);
    SS_SetThinkedMove(engine_, found == IGO_GAME_PASS ? -1 : found);
    SS_SetTimerFlag(engine_, 0);
    int32_t move[IGO_MOVE_SIZE] = {SS_GetCurrentNum(engine_) + 1, colour, 0, 0, 0, 0};
    SS_GetMove(engine_, IGO_THINK_MAIN, move);
    const Vertex v =
        move[IGO_MV_X] < 0 ? Vertex{true, -1, -1} : Vertex{false, move[IGO_MV_X], move[IGO_MV_Y]};
    if (Play(colour, v) >= 0) return v;
    // The engine hands out legal moves only; should it ever not, a pass stands in.
    const Vertex pass{true, -1, -1};
    if (Play(colour, pass) >= 0) return pass;
    return std::nullopt;
}

bool EngineClient::Undo() {
    const int n = SS_GetCurrentNum(engine_);
    if (n <= 0) return false;
    SS_Replay(engine_, n - 1);
    SS_InitMoveKifu(engine_, IGO_SS_DEL_KIFU);
    return true;
}

Board361 EngineClient::Position() const {
    Board361 b{};
    SS_GetBoard(engine_, b.data());
    return b;
}

Board361 EngineClient::Territory() const {
    Board361 area{};
    SS_GetTerritory(engine_, area.data(), IGO_GA_MODE_NORMAL, 0);
    return area;
}

Score EngineClient::FinalScore() const {
    const Board361 area = Territory();
    SS_SetViewAreaBoard(engine_, area.data());
    Score s;
    int32_t black = 0, white = 0;
    s.marginTenths = SS_CalcResult(engine_, &black, &white);
    s.black = black;
    s.white = white;
    return s;
}

int EngineClient::MoveCount() const {
    return SS_GetCurrentNum(engine_);
}
int EngineClient::Turn() const {
    return SS_GetTurn(engine_);
}

}  // namespace igo::gtp
