/*
 * Replays a recorded game in the Go engine and returns its count: final position, territory, dead
 * stones, points and margin. CountWithEngine creates an engine for each game, sets it up, plays
 * the moves, and then asks for the territory before it ends the game and has the result
 * calculated. A failure gives an empty result with the reason in the error text.
 */
#include "EngineCount.h"

#include <memory>

#include "IgoEngine.h"

namespace countcheck {

namespace {

using Engine = std::unique_ptr<IgoEngineInstance, decltype(&DeleteEngine)>;

void StartGame(IgoEngineHandle engine, const GameRecord& game) {
    int32_t settings[IGO_PLAY_SETTING_SIZE] = {};
    settings[IGO_PS_BLACK_PLAYER] = IGO_SS_MAN;
    settings[IGO_PS_WHITE_PLAYER] = IGO_SS_MAN;
    settings[IGO_PS_HANDICAP] = int32_t(game.handicap.size());
    settings[IGO_PS_BOARD_SIZE] = game.size;
    settings[IGO_PS_GOMI] = game.komiTenths;
    settings[IGO_PS_RULE] = IGO_SS_RULE_JAPAN;
    SS_SetPlayInfo(engine, settings, 1);
    // GNU Go's handicap points, which need not be the engine's own.
    uint8_t start[IGO_BOARD_CELLS] = {};
    // The start board is filled from the record and set after the play settings, so these stones
    // are the ones the game begins with.
    for (const Vertex& v : game.handicap) start[v.x + IGO_BOARD_STRIDE * v.y] = IGO_SS_BLACK;
    SS_SetIniBoard(engine, start);
    SS_SetStatus(engine, IGO_SS_ST_PLAY);
}

bool PlayRecord(IgoEngineHandle engine, const GameRecord& game, std::string& error) {
    for (size_t i = 0; i < game.moves.size(); ++i) {
        const Move& m = game.moves[i];
        int32_t move[IGO_MOVE_SIZE] = {};
        move[IGO_MV_STONE_COLOR] = m.colour == Colour::kBlack ? IGO_SS_BLACK : IGO_SS_WHITE;
        move[IGO_MV_X] = m.vertex.x;
        move[IGO_MV_Y] = m.vertex.y;
        const int32_t result = SS_PutStone(engine, move, 0);
        if (result < 0) {
            // Replay stops at the first refused move, since later moves depend on the position.
            // Moves are numbered from 1 in the message.
            error = "move " + std::to_string(i + 1) + " " + VertexName(m.vertex, game.size) + " refused (" +
                    std::to_string(result) + ")";
            return false;
        }
        SS_NextTurn(engine);
    }
    return true;
}

// As the board screen does: the territory with the living stones' own points cleared.
std::optional<Cells> BoardArea(IgoEngineHandle engine, const Cells& position) {
    Cells area{};
    if (SS_GetTerritory(engine, area.data(), IGO_GA_MODE_NORMAL, 0) != 0) return std::nullopt;
    for (size_t i = 0; i < area.size(); ++i) {
        // A black stone on a black-owned point is cleared; a black stone on a white-owned point
        // keeps its owner. After this, an owner on a stone's point marks the stone as dead.
        if (area[i] != IGO_SS_EMPTY && area[i] == position[i]) area[i] = IGO_SS_EMPTY;
    }
    return area;
}

std::vector<Vertex> DeadStones(const Cells& position, const Cells& area, int size) {
    std::vector<Vertex> dead;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const uint8_t stone = position[x + 19 * y];
            const uint8_t owner = area[x + 19 * y];
            if (stone != IGO_SS_EMPTY && owner != IGO_SS_EMPTY && owner != stone)
                dead.push_back(Vertex{x, y});
        }
    }
    return dead;
}

}  // namespace

std::optional<EngineCount> CountWithEngine(const GameRecord& game, std::string& error) {
    // The smart pointer deletes the engine on every return path below.
    Engine engine(ConstructEngine(nullptr, 0), &DeleteEngine);
    if (!engine) {
        error = "no engine";
        return std::nullopt;
    }
    StartGame(engine.get(), game);
    // PlayRecord has already filled in the error text.
    if (!PlayRecord(engine.get(), game, error)) return std::nullopt;
    EngineCount count;
    // The position has to be read before BoardArea, which compares it with the territory point by
    // point.
    SS_GetBoard(engine.get(), count.position.data());
    const std::optional<Cells> area = BoardArea(engine.get(), count.position);
    if (!area) {
        error = "no territory estimate";
        return std::nullopt;
    }
    count.area = *area;
    SS_SetStatus(engine.get(), IGO_SS_ST_GAMEOVER);
    // The cleared area is handed to the engine before the result is calculated, so the dead stones
    // listed below come from the same area the engine was given.
    SS_SetViewAreaBoard(engine.get(), count.area.data());
    int32_t black = 0;
    int32_t white = 0;
    count.margin = SS_CalcResult(engine.get(), &black, &white);
    count.black = black;
    count.white = white;
    count.dead = DeadStones(count.position, count.area, game.size);
    return count;
}

}  // namespace countcheck
