#pragma once
// The computer's eight levels: a budget and a move-choice policy each.

namespace igo {

struct LevelConfig {
    int playouts = 1000;  // playouts per move at most
    int millis9 = 1000;   // time per move at most, by board size (9, 13, 19 lines)
    int millis13 = 1000;
    int millis19 = 1000;
    int threads = 1;  // search threads (capped by the machine, one core left free)
    // A move may take up to this multiple of its time when earlier moves of the game left
    // time unused; the game's average stays within the time per move.
    double timeStretch = 1.0;
    // Randomness of the final choice: moves within `choiceWindow` of the best move's visit
    // share may be chosen, weighted by visits^(1 / temperature). 0 picks the most visited.
    double choiceWindow = 0.0;
    double choiceTemperature = 1.0;
    // Tree and playout tuning.
    // Visits before a leaf grows children, by board size: large searches need more, or their
    // tree fills the node limit and stops growing.
    int expandVisits9 = 2;
    int expandVisits13 = 2;
    int expandVisits19 = 8;
    double raveEquivalence = 1000.0;
    double exploration = 0.1;
    bool playoutPatterns = true;
    // The next search of the same side starts from the subtree this one grew below its move
    // and the reply that followed.
    bool reuseTree = false;
};

constexpr int kLevelCount = 8;

// The table entry for a level (clamped to 0..7).
const LevelConfig& LevelTable(int level);

int TimeLimitMillis(const LevelConfig& config, int boardSize);
int ExpandVisits(const LevelConfig& config, int boardSize);

}  // namespace igo
