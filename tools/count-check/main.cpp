// igo-count-check: replays GNU Go games into the engine through its C entry points and
// compares the engine's count and dead stones with GNU Go's.
//   igo-count-check [--boards] [--all] [--unfinished] GAMES_FILE...
// --all lists the agreeing games too, --boards adds the diagrams of every game listed.
// --unfinished judges positions ended early: a game is listed when the winner differs or
// when we call dead a chain that GNU Go lets live with two or more liberties, and the tally
// adds those chains.

#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "Comparison.h"
#include "EngineCount.h"
#include "GameRecord.h"
#include "OpenChains.h"

using namespace countcheck;

namespace {

struct Options {
    bool boards = false;
    bool all = false;
    bool unfinished = false;
    std::vector<std::string> files;
};

Options ParseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--boards") {
            o.boards = true;
        } else if (a == "--all") {
            o.all = true;
        } else if (a == "--unfinished") {
            o.unfinished = true;
        } else {
            o.files.push_back(a);
        }
    }
    return o;
}

void CheckGame(const GameRecord& game, const Options& options, Tally& tally) {
    ++tally.games;
    const std::optional<int> gnugoMargin = ParseScore(game.score);
    std::string error;
    const std::optional<EngineCount> ours = gnugoMargin ? CountWithEngine(game, error) : std::nullopt;
    if (!ours) {
        ++tally.notCounted;
        std::cout << game.id
                  << ": not counted: " << (gnugoMargin ? error : "GNU Go score '" + game.score + "'") << "\n";
        return;
    }
    const GameComparison c = Compare(game, *gnugoMargin, *ours);
    tally.sameResult += c.sameResult;
    tally.sameWinner += c.sameWinner;
    tally.sameDead += c.sameDead;
    const OpenChainVerdicts open = JudgeOpenChains(game, *ours);
    tally.openChains += open.chains;
    tally.openChainsDead += int(open.calledDead.size());
    const bool listed =
        options.unfinished ? !c.sameWinner || !open.calledDead.empty() : !c.sameResult || !c.sameDead;
    if (options.all || listed) PrintDisagreement(std::cout, game, *ours, c, open.calledDead, options.boards);
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseOptions(argc, argv);
    if (options.files.empty()) {
        std::cerr << "usage: igo-count-check [--boards] [--all] [--unfinished] GAMES_FILE...\n";
        return 2;
    }
    std::map<int, Tally> bySize;
    for (const std::string& file : options.files) {
        std::ifstream in(file);
        if (!in) {
            std::cerr << "cannot open " << file << "\n";
            return 2;
        }
        for (const GameRecord& game : ReadGames(in, std::cerr)) CheckGame(game, options, bySize[game.size]);
    }
    PrintTallies(std::cout, bySize, options.unfinished);
    return 0;
}
