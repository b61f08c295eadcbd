// The search module behind MoveSearcher.

#include "api/Modules.h"
#include "search/Searcher.h"

namespace igo::api {
namespace {

// With the timer flag set the search keeps to half its level's time.
LevelConfig HurriedConfig(int level) {
    LevelConfig config = LevelTable(level);
    config.millis9 /= 2;
    config.millis13 /= 2;
    config.millis19 /= 2;
    return config;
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
        if (snapshot.strictTime) request.config = HurriedConfig(snapshot.level);

        const SearchResult result = searcher_.FindMove(request);
        SearchOutcome outcome;
        outcome.move = result.move;
        for (const Candidate& c : result.candidates) {
            if (outcome.candidates.size() >= IGO_MAX_CANDIDATES) break;
            outcome.candidates.push_back(c.move);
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
