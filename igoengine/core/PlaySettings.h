#pragma once
// The settings of a game as the engine holds them: the nine integers of the C API, in order.

#include <array>
#include <cstdint>

#include "IgoEngine.h"

namespace igo {

struct PlaySettings {
    int32_t blackPlayer = IGO_SS_MAN;
    int32_t whitePlayer = IGO_SS_MAN;
    int32_t handicap = 0;
    int32_t boardSize = 19;
    int32_t comLevel = 0;
    int32_t komi = 0;  // tenths of a point
    int32_t rule = IGO_SS_RULE_JAPAN;
    int32_t exComLevel = 0;
    int32_t masterEngine = IGO_SS_ENGINE5_1;

    static PlaySettings FromArray(const int32_t* settings9);
    void ToArray(int32_t* settings9) const;

    int32_t PlayerOf(int colour) const { return colour == IGO_SS_BLACK ? blackPlayer : whitePlayer; }
    static bool IsComputer(int32_t playerKind) { return playerKind >= IGO_SS_COM; }
    // The search level 0..7: the engine strength when it names one, else the computer level.
    int SearchLevel() const;

    bool operator==(const PlaySettings&) const = default;
};

}  // namespace igo
