// Fuzz-chosen moves on a small board, then genmove on a tiny budget: the answer is a vertex
// the record now holds (or a pass, or an error), and undo takes exactly it back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "GtpSession.h"
#include "Vertex.h"

namespace {

using igo::gtp::GtpSession;

constexpr int kSizes[] = {5, 7, 9};
constexpr size_t kMostMoves = 120;

bool WellFormed(const std::string& reply) {
    return reply.size() >= 3 && (reply[0] == '=' || reply[0] == '?') &&
           reply.compare(reply.size() - 2, 2, "\n\n") == 0;
}

std::string Answer(GtpSession& session, const std::string& line) {
    std::string reply = session.Handle(line);
    if (!WellFormed(reply)) std::abort();
    return reply;
}

// The board part of showboard, without the line naming the side to move.
std::string Stones(GtpSession& session) {
    const std::string board = Answer(session, "showboard");
    return board.substr(0, board.rfind('\n', board.size() - 3));
}

// One byte a move: 0xFF passes, anything else names a point of the board.
std::string MoveFrom(uint8_t byte, int size) {
    if (byte == 0xFF) return "pass";
    const int point = byte % (size * size);
    return igo::gtp::FormatVertex({false, point % size, point / size}, size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const int boardSize = kSizes[data[0] % 3];
    const int level = data[1] % 8;
    GtpSession session(level, {}, igo::gtp::SearchBudget{20, 24});
    Answer(session, "boardsize " + std::to_string(boardSize));
    const char* colours[] = {"b", "w"};
    size_t played = 0;
    for (size_t i = 2; i < size && played < kMostMoves; ++i, ++played)
        Answer(session, std::string("play ") + colours[played % 2] + " " + MoveFrom(data[i], boardSize));

    const std::string colour = colours[played % 2];
    const std::string before = Stones(session);
    const std::string reply = Answer(session, "genmove " + colour);
    if (reply[0] == '?') return 0;
    const std::string vertex = reply.substr(2, reply.size() - 4);
    if (vertex != "pass" && Answer(session, "play " + colour + " " + vertex)[0] != '?') std::abort();
    if (Answer(session, "undo")[0] != '=' || Stones(session) != before) std::abort();
    Answer(session, "final_score");
    return 0;
}
