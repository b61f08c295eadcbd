/*
 * Compares the engine's count of a game with GNU Go's and prints the differences and the tallies.
 * Compare reduces the two counts to a GameComparison, which PrintDisagreement turns into one line
 * of text, with optional board diagrams below it. PrintTallies works separately on totals gathered
 * by the caller per board size. Margins are in tenths of a point, positive when White wins.
 */
#include "Comparison.h"

#include <algorithm>
#include <iomanip>
#include <set>

namespace countcheck {

namespace {

std::string Names(const std::vector<Vertex>& vertices, int size) {
    std::string s;
    for (const Vertex& v : vertices) s += (s.empty() ? "" : " ") + VertexName(v, size);
    return s.empty() ? "-" : s;
}

// For example, 65 becomes "W+6.5" and -70 becomes "B+7"; the decimal is left out when it is zero.
std::string Margin(int tenths) {
    if (tenths == 0) return "0";
    const int a = std::abs(tenths);
    return std::string(tenths > 0 ? "W+" : "B+") + std::to_string(a / 10) +
           (a % 10 ? "." + std::to_string(a % 10) : "");
}

char StoneChar(uint8_t stone, bool dead) {
    if (stone == 2) return dead ? 'x' : 'X';
    if (stone == 1) return dead ? 'o' : 'O';
    return '.';
}

// Three diagrams side by side: the position, our territory (b/w on owned empty points,
// dead stones in lower case) and GNU Go's dead stones in lower case.
void PrintBoards(std::ostream& out, const GameRecord& game, const EngineCount& ours) {
    const std::set<Vertex> gnugoDead(game.dead.begin(), game.dead.end());
    for (int y = 0; y < game.size; ++y) {
        std::string position, territory, gnugo;
        for (int x = 0; x < game.size; ++x) {
            // Rows are 19 cells apart whatever the board size, so on a 9 x 9 board the point (0,1)
            // is cell 19, not 9.
            const uint8_t stone = ours.position[x + 19 * y];
            const uint8_t owner = ours.area[x + 19 * y];
            position += StoneChar(stone, false);
            if (stone == 0) {
                territory += owner == 2 ? 'b' : owner == 1 ? 'w' : '.';
            } else {
                // A stone is dead when its point belongs to the other colour. An owner of 0 on a
                // stone's point means the stone lives.
                territory += StoneChar(stone, owner != 0 && owner != stone);
            }
            gnugo += StoneChar(stone, gnugoDead.count(Vertex{x, y}) > 0);
        }
        // Row 0 is the top of the board and gets the highest number, 9 on a 9 x 9 board.
        out << "    " << std::setw(2) << game.size - y << " " << position << "   " << territory << "   "
            << gnugo << "\n";
    }
}

}  // namespace

GameComparison Compare(const GameRecord& game, int gnugoMargin, const EngineCount& ours) {
    GameComparison c;
    c.gnugoMargin = gnugoMargin;
    c.sameResult = ours.margin == gnugoMargin;
    // Both signs are compared so that a draw matches only a draw: 0 against -5 agrees on "not
    // above zero" but differs on "below zero".
    c.sameWinner = (ours.margin > 0) == (gnugoMargin > 0) && (ours.margin < 0) == (gnugoMargin < 0);
    // The lists are copied because set_difference needs sorted ranges, and the caller's order is
    // left alone.
    std::vector<Vertex> theirs = game.dead;
    std::vector<Vertex> mine = ours.dead;
    std::sort(theirs.begin(), theirs.end());
    std::sort(mine.begin(), mine.end());
    // Each direction is kept apart, so a stone both sides call dead appears in neither list.
    std::set_difference(mine.begin(), mine.end(), theirs.begin(), theirs.end(),
                        std::back_inserter(c.deadOnlyOurs));
    std::set_difference(theirs.begin(), theirs.end(), mine.begin(), mine.end(),
                        std::back_inserter(c.deadOnlyGnugo));
    c.sameDead = c.deadOnlyOurs.empty() && c.deadOnlyGnugo.empty();
    return c;
}

void PrintDisagreement(std::ostream& out, const GameRecord& game, const EngineCount& ours,
                       const GameComparison& comparison, const std::vector<Vertex>& openDead, bool board) {
    // Levels and handicap are printed only when the game has them. An empty list of stones shows
    // as "-".
    out << game.id
        << (game.level > 0 ? " levels " + std::to_string(game.level) + "/" + std::to_string(game.whiteLevel)
                           : "")
        << (game.handicap.empty() ? "" : " handicap " + std::to_string(game.handicap.size())) << ": GNU Go "
        << Margin(comparison.gnugoMargin) << ", ours " << Margin(ours.margin) << " (B " << ours.black
        << ", W " << ours.white << ")" << (comparison.sameWinner ? "" : "  WINNER DIFFERS")
        << (comparison.sameResult ? "" : "  RESULT DIFFERS")
        << "; dead only ours: " << Names(comparison.deadOnlyOurs, game.size)
        << "; dead only GNU Go: " << Names(comparison.deadOnlyGnugo, game.size)
        << "; GNU Go seki: " << Names(game.seki, game.size);
    if (!game.semeai.empty()) out << "; GNU Go semeai: " << Names(game.semeai, game.size);
    if (!openDead.empty()) out << "; open chains called dead: " << Names(openDead, game.size);
    out << "\n";
    if (board) PrintBoards(out, game, ours);
}

void PrintTallies(std::ostream& out, const std::map<int, Tally>& bySize, bool unfinished) {
    Tally all;
    for (const auto& [size, t] : bySize) {
        all.games += t.games;
        all.sameResult += t.sameResult;
        all.sameWinner += t.sameWinner;
        all.sameDead += t.sameDead;
        all.notCounted += t.notCounted;
        all.openChains += t.openChains;
        all.openChainsDead += t.openChainsDead;
    }
    const auto print = [&](const std::string& name, const Tally& t) {
        // A count out of zero gives 0.0 and avoids a division by zero, as when no open chains were
        // found.
        const auto percent = [](int n, int of) { return of > 0 ? 100.0 * n / of : 0.0; };
        // The precision is set again for each line because the open-chain figure below changes it
        // to 2 on the same stream.
        out << name << ": " << t.games << " games, same result " << t.sameResult << " (" << std::fixed
            << std::setprecision(1) << percent(t.sameResult, t.games) << " %), same winner " << t.sameWinner
            << " (" << percent(t.sameWinner, t.games) << " %), same dead stones " << t.sameDead << " ("
            << percent(t.sameDead, t.games) << " %), not counted " << t.notCounted;
        if (unfinished) {
            out << ", open chains called dead " << t.openChainsDead << " of " << t.openChains << " ("
                << std::setprecision(2) << percent(t.openChainsDead, t.openChains) << " %)";
        }
        out << "\n";
    };
    for (const auto& [size, t] : bySize) print(std::to_string(size) + "x" + std::to_string(size), t);
    // With a single board size the total would only repeat the line above it.
    if (bySize.size() > 1) print("all", all);
}

}  // namespace countcheck
