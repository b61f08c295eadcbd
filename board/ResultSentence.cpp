/*
 * Turns a score margin into the Japanese result sentence. The margin is in tenths of a point,
 * positive for White and negative for Black. ResultSentence picks the winner's patterns by sign,
 * and Format puts in the whole points. A resignation has its own sentence, chosen by the side to
 * move.
 */
#include "ResultSentence.h"

#include <cstdlib>
#include <string_view>

#include "HCommon.h"

namespace board {
namespace {

// The sentences of one winner: by a half point, by {0} and a half, by less than a point, by {0}.
struct WinnerSentences {
    std::string_view half;
    std::string_view pointsAndHalf;
    std::string_view underOne;
    std::string_view points;
};

constexpr WinnerSentences kWhiteWins{"白の半目勝ちです。", "白の{0}目半勝ちです。", "白の勝ちです。",
                                     "白の{0}目勝ちです。"};
constexpr WinnerSentences kBlackWins{"黒の半目勝ちです。", "黒の{0}目半勝ちです。", "黒の勝ちです。",
                                     "黒の{0}目勝ちです。"};

std::string Format(std::string_view pattern, int points) {
    std::string text(pattern);
    // Patterns without a placeholder come back unchanged.
    if (const auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, std::to_string(points));
    return text;
}

}  // namespace

std::string ResultSentence(int margin) {
    if (margin == 0) return "引き分けです。";
    const WinnerSentences& winner = margin > 0 ? kWhiteWins : kBlackWins;
    const int points = std::abs(margin) / 10;
    // 65 gives 6 and a half, -5 Black by a half point. Remainders other than 5 are dropped: 73
    // reads as 7 points, 3 as a plain win.
    const bool half = std::abs(margin) % 10 == 5;
    if (half) return Format(points == 0 ? winner.half : winner.pointsAndHalf, points);
    return Format(points == 0 ? winner.underOne : winner.points, points);
}

std::string ResignationSentence(int colourToMove) {
    // The side to move is the one resigning; a value other than SS_WHITE reads as Black.
    return colourToMove == HCommon::SS_WHITE ? "白が投了して黒が勝ちです。" : "黒が投了して白が勝ちです。";
}

}  // namespace board
