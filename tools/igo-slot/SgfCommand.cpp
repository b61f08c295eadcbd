/*
 * Hands a game record to the SGF writer together with its player names, title and result as text.
 */
#include "SgfCommand.h"

#include "CodeNames.h"
#include "RecordResult.h"
#include "SgfWriter.h"

namespace IgoSlot {

std::optional<std::string> SgfObstacle(const GameKifuData& record) {
    return sgf::WriteObstacle(record);
}

std::string GameRecordSgf(const GameKifuData& record) {
    const PLAY_SETTING& p = record.playset;
    // Both sides are given the record's single computer level, which PlayerText ignores for a
    // human.
    const sgf::GameInfo info{PrintableText(PlayerText(p.nBlackPlayer, p.nComLevel)),
                             PrintableText(PlayerText(p.nWhitePlayer, p.nComLevel)),
                             PrintableText(record.name), sgf::GameResult(record)};
    return sgf::WriteSgf(record, info);
}

}  // namespace IgoSlot
