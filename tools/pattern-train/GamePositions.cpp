/*
 * Replays a record on a single board and calls back before a qualifying move is played. Board and
 * candidate list are reused from move to move, so a Position is valid only during the callback.
 */
#include "GamePositions.h"

#include <algorithm>

namespace patterntrain {

using igo::Board;
using igo::Point;

void ForEachPosition(const countcheck::GameRecord& game, int firstMove,
                     const std::function<void(const Position&)>& f) {
    Board board(game.size);
    Point last = igo::kPass, previous = igo::kPass;
    std::vector<Point> candidates;
    for (size_t i = 0; i < game.moves.size(); ++i) {
        const countcheck::Move& m = game.moves[i];
        const igo::Color c = m.colour == countcheck::Colour::kBlack ? igo::kBlack : igo::kWhite;
        const Point p = m.vertex.IsPass() ? igo::kPass : Board::At(m.vertex.x, m.vertex.y);
        if (p != igo::kPass && int(i) >= firstMove) {
            candidates.clear();
            for (int e = 0; e < board.EmptyCount(); ++e) {
                const Point q = board.EmptyAt(e);
                if (board.IsLegal(q, c) && !board.IsTrueEye(q, c)) candidates.push_back(q);
            }
            const auto it = std::find(candidates.begin(), candidates.end(), p);
            // A stone outside the candidates, such as one filling an own true eye, is not shown
            // but is still played below.
            if (it != candidates.end())
                f(Position{board, c, {last, previous}, candidates, int(it - candidates.begin())});
        }
        if (p == igo::kPass) {
            board.Pass();
        } else if (board.Play(p, c) != igo::PlayResult::kOk) {
            return;
        }
        // Runs after passes too, so the context can contain kPass.
        previous = last;
        last = p;
    }
}

}  // namespace patterntrain
