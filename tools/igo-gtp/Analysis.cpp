/*
 * Parses the arguments of an analysis command and adds up search figures into the text line
 * clients read. AnalysisTally::Add takes the moves of one search round at a time and keeps a
 * running sum per vertex; InfoLine can be called between rounds, as it only reads those sums.
 */
#include "Analysis.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace igo::gtp {
namespace {

constexpr int kFewestCentis = 1;
// One hour in centiseconds.
constexpr int kMostCentis = 100 * 60 * 60;

std::optional<int> Centis(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    // An interval of 0 becomes 1; negative, overflowing or partly numeric text was refused above.
    return std::clamp(value, kFewestCentis, kMostCentis);
}

// A value of 5234 is written "5234" for kLeela and "0.5234" for kKata.
std::string Share(int perMyriad, AnalysisStyle style) {
    if (style == AnalysisStyle::kLeela) return std::to_string(perMyriad);
    char text[16];
    std::snprintf(text, sizeof text, "%.4f", perMyriad / 10000.0);
    return text;
}

}  // namespace

std::optional<AnalysisRequest> ParseAnalysisArgs(const std::vector<std::string>& args, int colourToMove) {
    AnalysisRequest request{colourToMove, 100};
    size_t next = 0;
    if (next < args.size()) {
        // A word that is no colour is not consumed, so "50" alone is read as the interval.
        if (const std::optional<int> colour = ParseColour(args[next])) {
            request.colour = *colour;
            ++next;
        }
    }
    if (next < args.size()) {
        const std::optional<int> centis = Centis(args[next++]);
        if (!centis) return std::nullopt;
        request.intervalCentis = *centis;
    }
    if (next != args.size()) return std::nullopt;
    return request;
}

void AnalysisTally::Add(const std::vector<MoveFigures>& round) {
    for (const MoveFigures& f : round) {
        Sum& sum = moves_[f.vertex.x + IGO_BOARD_STRIDE * f.vertex.y];
        sum.vertex = f.vertex;
        sum.visits += f.visits;
        // Weighted by visits and widened before multiplying: 100 visits at 6000 and 300 at 5000
        // average to 5250.
        sum.winVisits += static_cast<long long>(f.winRate) * f.visits;
        // The prior is not summed; the latest round's value stands.
        sum.prior = f.prior;
    }
}

std::string AnalysisTally::InfoLine(AnalysisStyle style, int boardSize) const {
    std::vector<const Sum*> best;
    for (const auto& entry : moves_)
        if (entry.second.visits > 0) best.push_back(&entry.second);
    std::stable_sort(best.begin(), best.end(),
                     [](const Sum* a, const Sum* b) { return a->visits > b->visits; });
    std::string line;
    for (size_t order = 0; order < best.size(); ++order) {
        const Sum& s = *best[order];
        const std::string vertex = FormatVertex(s.vertex, boardSize);
        const int winRate = int(s.winVisits / s.visits);
        if (!line.empty()) line += ' ';
        line += "info move " + vertex + " visits " + std::to_string(s.visits) + " winrate " +
                Share(winRate, style) + " prior " + Share(s.prior, style) + " order " +
                std::to_string(order) + " pv " + vertex;
    }
    return line;
}

}  // namespace igo::gtp
