#include "RecordResult.h"

#include <array>
#include <cstdlib>

#include "ScratchEngine.h"

namespace sgf {
namespace {

std::string Winner(std::int32_t colour) {
    return colour == IGO_SS_BLACK ? "B" : "W";
}

// Tenths of a point as SGF writes a margin: 35 -> "3.5", 30 -> "3".
std::string Points(std::int32_t tenths) {
    const std::string whole = std::to_string(tenths / 10);
    return tenths % 10 == 0 ? whole : whole + "." + std::to_string(tenths % 10);
}

// As the board at game over: the territory from the engine, handed back to it, then the count.
std::string CountedResult(IgoEngineHandle engine) {
    std::array<std::uint8_t, IGO_BOARD_CELLS> area{};
    SS_GetTerritory(engine, area.data(), IGO_GA_MODE_NORMAL, 0);
    SS_SetViewAreaBoard(engine, area.data());
    const std::int32_t margin = SS_CalcResult(engine, nullptr, nullptr);
    if (margin == 0) return "0";
    return Winner(margin > 0 ? IGO_SS_WHITE : IGO_SS_BLACK) + "+" + Points(std::abs(margin));
}

}  // namespace

std::optional<std::string> GameResult(const GameKifuData& record) {
    ScratchEngine engine;
    engine.Replay(record);
    if (record.toryo == 1) {
        const std::int32_t resigned = SS_GetTurn(engine.Handle());
        return Winner(resigned == IGO_SS_BLACK ? IGO_SS_WHITE : IGO_SS_BLACK) + "+R";
    }
    if (SS_GetPassCount(engine.Handle()) < 2) return std::nullopt;
    return CountedResult(engine.Handle());
}

}  // namespace sgf
