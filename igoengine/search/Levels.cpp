#include "search/Levels.h"

#include <algorithm>
#include <array>

namespace igo {
namespace {

LevelConfig Make(int playouts, int millis9, int millis13, int millis19, int threads, double window,
                 double temperature, double stretch = 1.0) {
    LevelConfig c;
    c.timeStretch = stretch;
    c.playouts = playouts;
    c.millis9 = millis9;
    c.millis13 = millis13;
    c.millis19 = millis19;
    c.threads = threads;
    c.choiceWindow = window;
    c.choiceTemperature = temperature;
    return c;
}

// The strongest levels carry their tree from move to move and grow it more slowly, so tens of
// thousands of playouts a move stay within the node limit.
LevelConfig Deep(LevelConfig c) {
    c.reuseTree = true;
    c.expandVisits9 = 4;
    c.expandVisits13 = 8;
    c.expandVisits19 = 16;
    return c;
}

// Levels 0-3 answer within half a second on any board; level 7 spends on unclear positions
// the time that clear ones left unused; levels 6 and 7 carry their tree from move to move;
// the low levels choose among the
// good moves with some randomness instead of blundering on purpose.
const std::array<LevelConfig, kLevelCount> kLevels = {
    Make(60, 300, 300, 300, 1, 0.6, 1.0),
    Make(200, 350, 350, 350, 1, 0.4, 0.7),
    Make(500, 400, 400, 400, 1, 0.2, 0.5),
    Make(1200, 420, 420, 420, 2, 0.05, 0.3),
    Make(4000, 1000, 1500, 2500, 2, 0.0, 1.0),
    Make(10000, 1200, 2000, 3500, 2, 0.0, 1.0),
    Deep(Make(30000, 1600, 2500, 4500, 8, 0.0, 1.0)),
    Deep(Make(150000, 4000, 4000, 4800, 8, 0.0, 1.0, 2.0)),
};

}  // namespace

const LevelConfig& LevelTable(int level) {
    return kLevels[std::clamp(level, 0, kLevelCount - 1)];
}

int TimeLimitMillis(const LevelConfig& config, int boardSize) {
    if (boardSize <= 9) return config.millis9;
    if (boardSize <= 13) return config.millis13;
    return config.millis19;
}

int ExpandVisits(const LevelConfig& config, int boardSize) {
    if (boardSize <= 9) return config.expandVisits9;
    return boardSize <= 13 ? config.expandVisits13 : config.expandVisits19;
}

}  // namespace igo
