/*
 * Drives one engine instance through its C functions and keeps beside it the settings the engine
 * is fed: size, komi, level, handicap and starting colour. New games go through ApplySettings, and
 * those with given stones through StartWith. Moves, whether given or searched, end in Play, which
 * sets the turn and lets the engine accept or refuse them. Record reads a whole game back out and
 * Load puts one in by replaying it, falling back on a recording of the previous game.
 */
#include "EngineClient.h"

#include <algorithm>

namespace igo::gtp {
namespace {

constexpr Vertex kPass{true, -1, -1};

// The engine's fixed handicap stones start with White to move on boards of 7 lines and more;
// any two of them make it so.
constexpr int kWhiteStartSize = 7;
constexpr int kWhiteStartStones = 2;

// Board moves are numbered x + stride * y; a value outside the board is taken as a pass.
Vertex FromMoveValue(int32_t value) {
    if (value < 0 || value >= IGO_BOARD_CELLS) return kPass;
    return {false, value % IGO_BOARD_STRIDE, value / IGO_BOARD_STRIDE};
}

}  // namespace

EngineClient::EngineClient(int level, const std::vector<uint8_t>& book)
    : engine_(ConstructEngine(book.empty() ? nullptr : book.data(), int32_t(book.size()))),
      level_(std::clamp(level, 0, int(IGO_MAX_LEVEL))) {
    // Runs after the initialisers because it needs both the engine handle and the clamped level.
    ApplySettings(true, 0);
}

EngineClient::~EngineClient() {
    DeleteEngine(engine_);
}

// Sends the complete settings array from the member fields on every call, so a changed field must
// be stored before calling this. Entries not set here go out as 0.
void EngineClient::ApplySettings(bool newGame, int handicap) {
    int32_t settings[IGO_PLAY_SETTING_SIZE] = {};
    // Both colours are entered as human players; the moves the engine finds are placed by Play as
    // well.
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
    handicap_ = 0;
    startColour_ = IGO_SS_BLACK;
    ApplySettings(true, 0);
}

std::vector<Vertex> EngineClient::PlaceHandicap(int stones) {
    ApplySettings(true, stones);
    handicap_ = stones;
    startColour_ = IGO_SS_WHITE;
    std::vector<Vertex> placed;
    Board361 start{};
    // The engine chooses the fixed points, so the stones are read back from its starting board.
    SS_GetIniBoard(engine_, start.data());
    for (int y = 0; y < boardSize_; ++y)
        for (int x = 0; x < boardSize_; ++x)
            if (start[Cell(x, y)] == IGO_SS_BLACK) placed.push_back({false, x, y});
    return placed;
}

void EngineClient::SetFreeHandicap(const std::vector<Vertex>& stones) {
    Board361 start{};
    for (const Vertex& v : stones) start[Cell(v.x, v.y)] = IGO_SS_BLACK;
    StartWith(start, IGO_SS_WHITE);
    // Has to follow StartWith, which resets the handicap to 0.
    handicap_ = int(stones.size());
}

// The order counts: the settings start the new game, the given stones then replace the starting
// board, and the turn is set last. Asking for two handicap stones is only a way to make the engine
// start with White; MakeTurn covers the smaller boards, where that is not used.
void EngineClient::StartWith(const Board361& stones, int colour) {
    const bool whiteStarts = colour == IGO_SS_WHITE && boardSize_ >= kWhiteStartSize;
    ApplySettings(true, whiteStarts ? kWhiteStartStones : 0);
    SS_SetIniBoard(engine_, stones.data());
    MakeTurn(colour);
    startColour_ = colour;
    handicap_ = 0;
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
    // Advances the turn at most once, and only when the other colour is to move.
    if (SS_GetTurn(engine_) != colour) SS_NextTurn(engine_);
}

int32_t EngineClient::Play(int colour, const Vertex& v) {
    // Remembered because MakeTurn may change the turn before the engine has judged the move.
    const int before = Turn();
    MakeTurn(colour);
    // The move carries its number in the game, one past the current count; a pass has -1 for both
    // coordinates.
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

Vertex EngineClient::SearchedMove(int colour, SearchBudget budget) {
    MakeTurn(colour);
    const int32_t found = HEngineFindMoveWithin(engine_, colour, budget.millis, budget.playouts);
    // The found move is handed to the engine and then fetched with SS_GetMove, so the vertex
    // returned is the one the engine serves as its move. A pass goes in as -1 and is recognised by
    // a negative x.
    SS_SetThinkedMove(engine_, found == IGO_GAME_PASS ? -1 : found);
    SS_SetTimerFlag(engine_, 0);
    int32_t move[IGO_MOVE_SIZE] = {SS_GetCurrentNum(engine_) + 1, colour, 0, 0, 0, 0};
    SS_GetMove(engine_, IGO_THINK_MAIN, move);
    return move[IGO_MV_X] < 0 ? kPass : Vertex{false, move[IGO_MV_X], move[IGO_MV_Y]};
}

std::optional<Vertex> EngineClient::GenMove(int colour, SearchBudget budget,
                                            const std::vector<Vertex>& insteadOfPass) {
    // Checked before searching, so that no thinking time is spent on a move that cannot be
    // recorded.
    if (RecordFull()) return std::nullopt;
    const Vertex v = SearchedMove(colour, budget);
    if (v.pass)
        for (const Vertex& other : insteadOfPass)
            if (Play(colour, other) >= 0) return other;
    if (Play(colour, v) >= 0) return v;
    // The engine hands out legal moves only; should it ever not, a pass stands in.
    if (Play(colour, kPass) >= 0) return kPass;
    return std::nullopt;
}

std::vector<MoveFigures> EngineClient::Analyse(int colour, SearchBudget budget) {
    const int before = Turn();
    MakeTurn(colour);
    HEngineFindMoveWithin(engine_, colour, budget.millis, budget.playouts);
    // Unlike GenMove, an analysis must leave the turn as it found it.
    MakeTurn(before);
    std::array<int32_t, size_t(IGO_MAX_CANDIDATES) * IGO_CANDIDATE_STATS_SIZE> stats{};
    const int32_t count = SS_GetSearchStats(engine_, IGO_MAX_CANDIDATES, stats.data());
    std::vector<MoveFigures> figures;
    for (int32_t i = 0; i < count; ++i) {
        // The figures lie in one flat array, IGO_CANDIDATE_STATS_SIZE numbers per candidate.
        const int32_t* s = stats.data() + i * IGO_CANDIDATE_STATS_SIZE;
        figures.push_back(
            {FromMoveValue(s[IGO_CS_MOVE]), s[IGO_CS_VISITS], s[IGO_CS_WINRATE], s[IGO_CS_PRIOR]});
    }
    return figures;
}

bool EngineClient::Undo() {
    const int n = SS_GetCurrentNum(engine_);
    if (n <= 0) return false;
    // Undoing move 10 replays the game up to move 9.
    SS_Replay(engine_, n - 1);
    SS_InitMoveKifu(engine_, IGO_SS_DEL_KIFU);
    return true;
}

GameRecord EngineClient::Record() const {
    GameRecord record;
    record.boardSize = boardSize_;
    record.komiTenths = komiTenths_;
    record.handicap = handicap_;
    // Left unset when Black starts; Replay then works out the starting colour from the moves or
    // the handicap.
    if (startColour_ == IGO_SS_WHITE) record.toMove = IGO_SS_WHITE;
    Board361 start{};
    SS_GetIniBoard(engine_, start.data());
    for (int y = 0; y < boardSize_; ++y)
        for (int x = 0; x < boardSize_; ++x) {
            if (start[Cell(x, y)] == IGO_SS_BLACK) record.black.push_back({false, x, y});
            if (start[Cell(x, y)] == IGO_SS_WHITE) record.white.push_back({false, x, y});
        }
    // Kifu moves are numbered from 1, so the last one equals the move count.
    for (int n = 1; n <= MoveCount(); ++n) {
        int32_t move[IGO_MOVE_SIZE] = {};
        SS_GetKifuMove(engine_, n, move);
        const bool pass = move[IGO_MV_X] < 0;
        record.moves.push_back(
            {move[IGO_MV_STONE_COLOR], pass ? kPass : Vertex{false, move[IGO_MV_X], move[IGO_MV_Y]}});
    }
    return record;
}

// Size and komi are stored first because StartWith sends them to the engine. A refused move ends
// the replay with the earlier moves already on the board, which is why Load keeps a copy to return
// to.
bool EngineClient::Replay(const GameRecord& record, size_t moves) {
    boardSize_ = record.boardSize;
    komiTenths_ = record.komiTenths;
    Board361 start{};
    for (const Vertex& v : record.black) start[Cell(v.x, v.y)] = IGO_SS_BLACK;
    for (const Vertex& v : record.white) start[Cell(v.x, v.y)] = IGO_SS_WHITE;
    // Only a set-up of black stones alone counts as a handicap.
    const bool handicapped = record.handicap > 0 && !record.black.empty() && record.white.empty();
    // An explicit side to move wins, then the colour of the first move, then the handicap: two
    // handicap stones and no moves means White starts.
    const int first = record.toMove           ? *record.toMove
                      : !record.moves.empty() ? record.moves.front().colour
                      : handicapped           ? int(IGO_SS_WHITE)
                                              : int(IGO_SS_BLACK);
    StartWith(start, first);
    // Restored here since StartWith has just cleared it.
    handicap_ = record.handicap;
    const size_t count = std::min(moves, record.moves.size());
    for (size_t i = 0; i < count; ++i)
        if (Play(record.moves[i].colour, record.moves[i].vertex) < 0) return false;
    return true;
}

bool EngineClient::Load(const GameRecord& record, size_t moves) {
    // Taken before Replay, which overwrites the running game from its first step.
    const GameRecord previous = Record();
    if (Replay(record, moves)) return true;
    Replay(previous, previous.moves.size());
    return false;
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
    // SS_CalcResult is given no territory of its own, so the area has to be set in the engine
    // first. This writes to the engine even though the method is const.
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
