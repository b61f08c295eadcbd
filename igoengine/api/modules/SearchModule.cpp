// The search module behind MoveSearcher.

#include <algorithm>
#include <optional>

#include "api/Modules.h"
#include "search/PatternWeights.h"
#include "search/Priors.h"
#include "search/Searcher.h"

namespace igo::api {
namespace {

// Adapts the Searcher to the MoveSearcher interface. Search copies the snapshot into a request,
// adds a config if the snapshot asks for a budget of its own, and runs the search. Afterwards it
// cuts the candidate list and works out each candidate's prior share from the same snapshot. Stop
// goes to the same Searcher, so it reaches a search that is running.
void SetMillis(LevelConfig& config, int millis9, int millis13, int millis19) {
    config.millis9 = millis9;
    config.millis13 = millis13;
    config.millis19 = millis19;
}

// The level's table entry unless the timer flag halves its time or the caller gave this search
// a budget of its own; a given time is a bound, so the level's stretch goes.
std::optional<LevelConfig> ConfigFor(const SearchSnapshot& snapshot) {
    // Without a config in the request, its level decides the budget.
    if (!snapshot.strictTime && snapshot.millisLimit <= 0 && snapshot.playoutLimit <= 0) return std::nullopt;
    LevelConfig config = LevelTable(snapshot.level);
    // The caller's limit wins over the timer flag: 3000 with strictTime set stays 3000. With the
    // flag alone, a table time of 5000 becomes 2500.
    if (snapshot.millisLimit > 0) {
        SetMillis(config, snapshot.millisLimit, snapshot.millisLimit, snapshot.millisLimit);
        config.timeStretch = 1.0;
    } else if (snapshot.strictTime) {
        SetMillis(config, config.millis9 / 2, config.millis13 / 2, config.millis19 / 2);
    }
    // A playout limit on its own leaves the times of the level in force.
    if (snapshot.playoutLimit > 0) config.playouts = snapshot.playoutLimit;
    return config;
}

// Each candidate's share of the prior wins the search starts every legal move with.
std::vector<double> PriorShares(const SearchSnapshot& snapshot, const std::vector<Candidate>& candidates) {
    std::vector<Point> moves;
    const Board& board = snapshot.position;
    for (int y = 0; y < board.Size(); ++y)
        for (int x = 0; x < board.Size(); ++x)
            if (board.IsLegal(Board::At(x, y), snapshot.toMove)) moves.push_back(Board::At(x, y));
    std::vector<Prior> priors(moves.size());
    const PriorContext context{snapshot.lastMove, snapshot.previousMove, &snapshot.bookMoves};
    MovePriors(board, moves.data(), int(moves.size()), snapshot.toMove, context, BuiltInPatternWeights(),
               priors.data());
    // The total covers every legal move, so the candidates' shares can add up to less than 1. With
    // half wins of 30, 10 and -4 the total is 40, and the first move's share is 0.75.
    double total = 0;
    for (const Prior& p : priors) total += std::max(p.halfWins, 0);
    std::vector<double> shares;
    for (const Candidate& c : candidates) {
        const auto at = std::find(moves.begin(), moves.end(), c.move);
        // A candidate that is not a legal point, such as a pass, gets 0.
        const int visits = at == moves.end() ? 0 : std::max(priors[size_t(at - moves.begin())].halfWins, 0);
        // The test avoids a division by zero when no move has a positive prior.
        shares.push_back(total > 0 ? visits / total : 0.0);
    }
    return shares;
}

class SearchModule final : public MoveSearcher {
  public:
    SearchOutcome Search(const SearchSnapshot& snapshot) override {
        SearchRequest request;
        request.board = snapshot.position;
        request.toMove = snapshot.toMove;
        request.level = snapshot.level;
        request.komiTenths = snapshot.komiTenths;
        request.lastMove = snapshot.lastMove;
        request.previousMove = snapshot.previousMove;
        request.consecutivePasses = snapshot.passCount;
        request.capturedBlack = snapshot.capturedBlack;
        request.capturedWhite = snapshot.capturedWhite;
        request.history = snapshot.history;
        request.bookMoves = snapshot.bookMoves;
        request.config = ConfigFor(snapshot);

        const SearchResult result = searcher_.FindMove(request);
        SearchOutcome outcome;
        outcome.move = result.move;
        // Keeps the searcher's order and drops the tail.
        const std::vector<Candidate> best(
            result.candidates.begin(),
            result.candidates.begin() + long(std::min(result.candidates.size(), size_t(IGO_MAX_CANDIDATES))));
        const std::vector<double> priors = PriorShares(snapshot, best);
        // PriorShares returns one share per candidate in the same order, so one index serves both
        // lists.
        for (size_t i = 0; i < best.size(); ++i) {
            outcome.candidates.push_back(best[i].move);
            outcome.figures.push_back({best[i].move, best[i].visits, best[i].winRate, priors[i]});
        }
        return outcome;
    }

    void Stop() override { searcher_.Stop(); }

  private:
    Searcher searcher_;
};

}  // namespace

std::unique_ptr<MoveSearcher> MakeMoveSearcher() {
    return std::make_unique<SearchModule>();
}

}  // namespace igo::api
