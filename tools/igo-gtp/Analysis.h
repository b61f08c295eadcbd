#pragma once
// The analysis lines graphical clients read while the engine thinks ("lz-analyze" and
// "kata-analyze"): the figures of every search round added up, best first.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "EngineClient.h"

namespace igo::gtp {

enum class AnalysisStyle {
    kLeela,  // win rate and prior in 1/10000
    kKata,   // win rate and prior as 0..1
};

struct AnalysisRequest {
    int colour = IGO_SS_BLACK;
    int intervalCentis = 100;
};

// "[colour] [interval]" (interval in centiseconds); nothing for anything else.
std::optional<AnalysisRequest> ParseAnalysisArgs(const std::vector<std::string>& args, int colourToMove);

class AnalysisTally {
  public:
    void Add(const std::vector<MoveFigures>& round);
    // One line of "info move ... visits ... winrate ... prior ... order ... pv ..." blocks.
    std::string InfoLine(AnalysisStyle style, int boardSize) const;

  private:
    struct Sum {
        Vertex vertex;
        long long visits = 0;
        long long winVisits = 0;  // win rate (1/10000) times visits
        int prior = 0;
    };
    std::map<int, Sum> moves_;  // by x + 19 * y
};

}  // namespace igo::gtp
