/*
 * Copies the settings to and from the flat integer array, index by index and without checking
 * them, and picks the search level.
 */
#include "core/PlaySettings.h"

#include <algorithm>

namespace igo {

PlaySettings PlaySettings::FromArray(const int32_t* s) {
    PlaySettings p;
    p.blackPlayer = s[IGO_PS_BLACK_PLAYER];
    p.whitePlayer = s[IGO_PS_WHITE_PLAYER];
    p.handicap = s[IGO_PS_HANDICAP];
    p.boardSize = s[IGO_PS_BOARD_SIZE];
    p.comLevel = s[IGO_PS_COM_LEVEL];
    p.komi = s[IGO_PS_GOMI];
    p.rule = s[IGO_PS_RULE];
    p.exComLevel = s[IGO_PS_EX_COM_LEVEL];
    p.masterEngine = s[IGO_PS_MASTER_ENGINE];
    return p;
}

void PlaySettings::ToArray(int32_t* s) const {
    s[IGO_PS_BLACK_PLAYER] = blackPlayer;
    s[IGO_PS_WHITE_PLAYER] = whitePlayer;
    s[IGO_PS_HANDICAP] = handicap;
    s[IGO_PS_BOARD_SIZE] = boardSize;
    s[IGO_PS_COM_LEVEL] = comLevel;
    s[IGO_PS_GOMI] = komi;
    s[IGO_PS_RULE] = rule;
    s[IGO_PS_EX_COM_LEVEL] = exComLevel;
    s[IGO_PS_MASTER_ENGINE] = masterEngine;
}

int PlaySettings::SearchLevel() const {
    // Widened to 64 bits because masterEngine may be any integer and the subtraction could
    // overflow. An engine three above IGO_SS_ENGINE5_1 gives level 3; one outside the range falls
    // back to comLevel, where 12 is cut to 7.
    const int64_t strength = int64_t(masterEngine) - IGO_SS_ENGINE5_1;
    if (strength >= 0 && strength <= IGO_MAX_LEVEL) return int(strength);
    return std::clamp(comLevel, 0, int32_t(IGO_MAX_LEVEL));
}

}  // namespace igo
