// igo-pattern-train: learns the strengths of the engine's move features from game records
// (the blocks gnugo_selfplay.py writes) and writes them as the engine's weights text.
//   igo-pattern-train --out WEIGHTS [--holdout N] [--iterations N] [--prior GAMES] [--min-seen N]
//   GAMES_FILE...
// Every Nth game (default 10) is held out of the fit to measure how often the model ranks the
// move played first or among five, against the hand-written priors on the same positions.

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "GameRecord.h"
#include "MmFit.h"
#include "Prediction.h"
#include "TrainingSet.h"
#include "search/PatternWeights.h"
#include "search/Priors.h"

using namespace patterntrain;

namespace {

// Settings from the command line. out and files start empty, which is how ParseOptions tells that
// they were not given.
struct Options {
    std::string out;
    int holdout = 10;
    int minSeen = 3;
    FitOptions fit;
    std::vector<std::string> files;
};

// An option given last, with no value after it, fails its hasValue test, falls through to the
// final branch because it starts with '-', and is refused.
bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--out" && hasValue) {
            o.out = argv[++i];
        } else if (a == "--holdout" && hasValue) {
            o.holdout = std::atoi(argv[++i]);
        } else if (a == "--iterations" && hasValue) {
            o.fit.iterations = std::atoi(argv[++i]);
        } else if (a == "--prior" && hasValue) {
            o.fit.priorGames = std::atof(argv[++i]);
        } else if (a == "--min-seen" && hasValue) {
            o.minSeen = std::atoi(argv[++i]);
        } else if (!a.empty() && a[0] != '-') {
            o.files.push_back(a);
        } else {
            return false;
        }
    }
    // atoi and atof turn text that is no number into 0, so "--holdout x" is refused here. A
    // holdout of 1 would hold out every game and leave none to train on.
    return !o.out.empty() && !o.files.empty() && o.holdout >= 2 && o.fit.iterations >= 1 &&
           o.fit.priorGames > 0;
}

bool ReadAll(const Options& o, std::vector<countcheck::GameRecord>& training,
             std::vector<countcheck::GameRecord>& held) {
    // The count runs on across files: with a holdout of 10, the 10th, 20th and 30th games of the
    // whole input are held out, so reordering the files changes the split.
    int n = 0;
    for (const std::string& file : o.files) {
        std::ifstream in(file);
        if (!in) {
            std::cerr << "cannot read " << file << "\n";
            return false;
        }
        for (countcheck::GameRecord& g : countcheck::ReadGames(in, std::cerr)) {
            (++n % o.holdout == 0 ? held : training).push_back(std::move(g));
        }
    }
    return true;
}

// Patterns met in fewer positions than `minSeen` stay at strength 1 (left out of the text).
std::vector<int> PositionsSeen(const std::vector<Competition>& competitions, int featureCount) {
    // Indexed by feature id, so featureCount must exceed every id used in the competitions.
    std::vector<int> seen(size_t(featureCount), 0);
    for (const Competition& c : competitions) {
        for (const Candidate& k : c.candidates) {
            for (int32_t f : k.feature)
                if (f != kNoFeature) ++seen[size_t(f)];
        }
    }
    return seen;
}

std::string WeightsText(const FeatureIndex& index, const std::vector<double>& strengths,
                        const std::vector<int>& seen, const Options& o, size_t positions) {
    std::ostringstream text;
    text << "# Move-feature strengths written by igo-pattern-train from " << positions << " positions\n"
         << "# (MM, " << o.fit.iterations << " iterations, " << o.fit.priorGames
         << " virtual wins and losses a feature; patterns seen in at least " << o.minSeen << " positions).\n";
    std::vector<int32_t> ids(size_t(index.Size()));
    std::iota(ids.begin(), ids.end(), 0);
    // Sorting by group, then value, gives the text an order that does not depend on how the ids
    // were assigned.
    std::sort(ids.begin(), ids.end(),
              [&](int32_t a, int32_t b) { return index.Feature(a) < index.Feature(b); });
    for (int32_t id : ids) {
        const auto [group, value] = index.Feature(id);
        // Only patterns are dropped for being rare; features of the other groups are written
        // however seldom they were seen.
        if (group == igo::kPatternGroup && seen[size_t(id)] < o.minSeen) continue;
        text << igo::FormatWeight(group, value, strengths[size_t(id)]) << "\n";
    }
    return text.str();
}

// Accuracy holds fractions, so 0.5 prints as 50 %; with no held-out positions both figures print
// as 0.
void Report(const char* model, const Accuracy& a) {
    std::cout << model << ": top-1 " << 100 * a.top1 << " %, top-5 " << 100 * a.top5 << " % of "
              << a.positions << " held-out positions\n";
}

// Both models are measured on the same positions. TopKChance only compares scores within one
// position, so the two models may use different scales.
void MeasureBoth(const std::vector<countcheck::GameRecord>& held, const igo::PatternWeights& weights) {
    Report("learned strengths", MeasureAccuracy(held, [&](const Position& p, std::vector<double>& scores) {
               for (size_t i = 0; i < p.candidates.size(); ++i) {
                   // The strength is not divided by the sum over the candidates, as that would not
                   // change their ranking.
                   scores[i] =
                       weights.Strength(igo::ExtractFeatures(p.board, p.candidates[i], p.toMove, p.context));
               }
           }));
    Report("hand-written priors", MeasureAccuracy(held, [](const Position& p, std::vector<double>& scores) {
               std::vector<igo::Prior> priors(p.candidates.size());
               const igo::PriorContext context{p.context.lastMove, p.context.previousMove, nullptr};
               igo::MovePriors(p.board, p.candidates.data(), int(p.candidates.size()), p.toMove, context,
                               nullptr, priors.data());
               // Priors may carry different visit counts, so the ratio is compared, not halfWins
               // alone; the cast makes it a floating-point division.
               for (size_t i = 0; i < priors.size(); ++i)
                   scores[i] = priors[i].halfWins / double(priors[i].visits);
           }));
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        std::cerr << "usage: igo-pattern-train --out WEIGHTS [--holdout N] [--iterations N] [--prior GAMES] "
                     "[--min-seen N] GAMES_FILE...\n";
        return 2;
    }
    std::vector<countcheck::GameRecord> training, held;
    if (!ReadAll(o, training, held)) return 1;
    // Filled by BuildCompetitions, so Size() is the feature count only after that call. Held-out
    // games never add to it.
    FeatureIndex index;
    const std::vector<Competition> competitions = BuildCompetitions(training, index);
    // Reached when there are no training games or none goes on past the opening moves.
    if (competitions.empty()) {
        std::cerr << "the games hold no training positions\n";
        return 1;
    }
    std::cout << training.size() << " training games, " << competitions.size() << " positions, "
              << index.Size() << " features; " << held.size() << " games held out\n";
    const std::vector<double> strengths = FitStrengths(competitions, index.Size(), o.fit);
    // The fit starts from strengths of 1, so the second figure shows how much it gained.
    std::cout << "mean log-likelihood of the move played: " << MeanLogLikelihood(competitions, strengths)
              << " (all strengths 1: "
              << MeanLogLikelihood(competitions, std::vector<double>(strengths.size(), 1.0)) << ")\n";

    const std::string text =
        WeightsText(index, strengths, PositionsSeen(competitions, index.Size()), o, competitions.size());
    std::string error;
    // The text is parsed before the output is opened, because opening truncates the file: text the
    // engine cannot read leaves earlier weights in place. The parsed weights are also what
    // MeasureBoth scores, so the accuracy includes the effect of the patterns left out.
    const std::optional<igo::PatternWeights> weights = igo::PatternWeights::Parse(text, error);
    if (!weights) {
        std::cerr << "the weights written do not read back: " << error << "\n";
        return 1;
    }
    std::ofstream out(o.out);
    out << text;
    // A failed open leaves the stream in a failed state, so this one test covers opening, writing
    // and flushing.
    if (!out.flush()) {
        std::cerr << "cannot write " << o.out << "\n";
        return 1;
    }
    MeasureBoth(held, *weights);
    return 0;
}
