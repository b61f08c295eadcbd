/*
 * Moves one game forward and back by playing record entries onto a board. PlayEntry is the shared
 * step: PutStone uses it for a new move and Replay for recorded ones, and a negative result means
 * the move was refused. current_ is the number of the move the position stands at, checked_ tells
 * how far the stored capture counts hold, and the record may run on past both with entries not yet
 * played. Going back means playing again from start_, since no move is undone. PutStone leaves
 * turn_ to its caller, while Replay derives it from the colour of the last move.
 */
#include "core/Game.h"

#include <algorithm>

#include "core/Handicap.h"
#include "core/PositionArray.h"

namespace igo {
namespace {

int32_t PlacementCode(PlayResult r) {
    switch (r) {
        case PlayResult::kOk:
            return IGO_SS_OK;
        case PlayResult::kOccupied:
            return IGO_SS_PRESTONE;
        case PlayResult::kKo:
            return IGO_SS_PAEPOS;
        case PlayResult::kSuicide:
            return IGO_SS_NOTPLACE;
        case PlayResult::kOffBoard:
            return IGO_SS_OUTBOARD;
    }
    return IGO_SS_NOTPLACE;
}

bool IsStoneColour(int32_t c) {
    return c == kWhite || c == kBlack;
}

// True when the stone at p leaves an opposing chain next to it with one liberty.
bool GivesAtari(const Board& board, Point p, Color c) {
    bool atari = false;
    board.ForEachNeighbour(p, [&](Point n) {
        if (board[n] == Opponent(c) && board.InAtari(n)) atari = true;
    });
    return atari;
}

}  // namespace

void Game::NewGame(const PlaySettings& settings) {
    settings_ = settings;
    settings_.boardSize = ValidBoardSize(settings.boardSize);
    start_.fill(kEmpty);
    const auto handicap = FixedHandicapPoints(settings_.boardSize, settings_.handicap);
    // Board arrays use a stride of kMaxSize whatever the board size: on a 9-line board the first
    // point (2, 6) is index 2 + 19 * 6 = 116.
    for (const BoardXY& p : handicap) start_[p.x + kMaxSize * p.y] = kBlack;
    // Decided by the stones placed, not the number asked for: a handicap of 1 gives no points, so
    // Black still starts. ResetToStart copies this into turn_, so it has to be set first.
    startColour_ = handicap.empty() ? kBlack : kWhite;
    record_.Clear();
    checked_ = 0;
    ResetToStart();
    resigned_ = false;
    thinkedMove_ = -1;
}

void Game::ChangeSettings(const PlaySettings& settings) {
    PlaySettings next = settings;
    next.boardSize = settings_.boardSize;
    next.handicap = settings_.handicap;
    settings_ = next;
}

void Game::SetPosition(const BoardArray& stones) {
    const BoardArray normalized = NormalizedPosition(stones, BoardSize());
    // The array carries stones but no ko point, so writing back the same stones must not reload
    // the board. The record and current_ stay as they are, and a later Replay starts from start_
    // again.
    if (normalized == position_.ToArray()) return;
    position_.LoadArray(normalized, BoardSize());
}

void Game::SetStartPosition(const BoardArray& stones) {
    start_ = NormalizedPosition(stones, BoardSize());
    // The recorded moves stay, but their capture counts belonged to the old start position, so
    // they must be played again before DeadCount reports them.
    checked_ = 0;
    ResetToStart();
}

void Game::ResetToStart() {
    position_.LoadArray(start_, BoardSize());
    current_ = 0;
    turn_ = startColour_;
}

Color Game::ComputerColor() const {
    if (PlaySettings::IsComputer(settings_.PlayerOf(turn_))) return turn_;
    // The side to move wins when both are computers; with no computer at all the result is also
    // the side to move.
    if (PlaySettings::IsComputer(settings_.PlayerOf(Opponent(turn_)))) return Opponent(turn_);
    return turn_;
}

int32_t Game::PlayEntry(RecordEntry& move) {
    if (!IsStoneColour(move.color)) return IGO_SS_NOTPLACE;
    const Color c = Color(move.color);
    if (move.IsPass()) {
        position_.Pass();
        move.y = -1;
        move.deadCount = 0;
        return IGO_SS_PASS;
    }
    if (!position_.OnBoard(move.x, move.y)) return IGO_SS_OUTBOARD;
    const Point p = Board::At(move.x, move.y);
    const PlayResult r = position_.Play(p, c);
    if (r != PlayResult::kOk) return PlacementCode(r);
    move.deadCount = position_.LastCaptureCount();
    return GivesAtari(position_, p, c) ? IGO_SS_DANSU : IGO_SS_OK;
}

int32_t Game::PutStone(int32_t colour, int32_t x, int32_t y, int32_t time) {
    if (current_ >= MoveRecord::kCapacity) return IGO_SS_COUNTOVER;
    RecordEntry move{current_ + 1, colour, x, y, time, 0};
    const int32_t result = PlayEntry(move);
    if (result < 0) return result;
    // Only an accepted move may drop the later entries, so a refused one leaves the record whole.
    // The cut makes the length equal current_, which puts the appended move at current_ + 1.
    record_.CutAfter(current_);
    record_.Append(move);
    current_ += 1;
    checked_ = current_;
    return result;
}

bool Game::WriteEntry(int n, const RecordEntry& entry) {
    if (!MoveRecord::IsEntry(n)) return false;
    record_.Write(n, entry);
    // The position must follow moves that have been checked; rewind before a rewritten one.
    const int keep = n == 0 ? record_.Length() : n - 1;
    // Rewriting move 4 while standing at move 10 gives keep = 3: checked_ falls to 3 and the
    // position goes back to move 3. Entries 5 to 10 remain and are tested when a later Replay
    // reaches them.
    checked_ = std::min(checked_, keep);
    if (current_ > keep) Replay(keep);
    return true;
}

int Game::InitRecord(int32_t mode) {
    if (mode == IGO_SS_INIT_KIFU) {
        record_.Clear();
        checked_ = 0;
        ResetToStart();
    } else if (mode == IGO_SS_DEL_KIFU) {
        record_.CutAfter(current_);
        checked_ = std::min(checked_, current_);
    } else {
        return -1;
    }
    return record_.Length();
}

int Game::Replay(int n) {
    n = std::clamp(n, 0, record_.Length());
    ResetToStart();
    for (int k = 1; k <= n; ++k) {
        RecordEntry& move = record_.Move(k);
        if (PlayEntry(move) < 0) {
            record_.CutAfter(k - 1);
            break;
        }
        move.stoneNum = k;
        current_ = k;
    }
    // Stepping back does not lower this, because the counts of later moves already played from the
    // same start still hold.
    checked_ = std::max(checked_, current_);
    turn_ = ColourAfter(current_);
    return current_;
}

Color Game::ColourAfter(int n) const {
    return n == 0 ? startColour_ : Opponent(Color(record_.Move(n).color));
}

int Game::DeadCount(int n) const {
    if (n == -1) n = current_;
    if (n < 1 || n > checked_) return 0;
    return record_.Move(n).deadCount;
}

int Game::DeadToNum(int n, int32_t colour) const {
    if (!IsStoneColour(colour)) return 0;
    if (n == -1) n = current_;
    // An entry past checked_ holds whatever count was written into it, so it must not enter the
    // sum.
    n = std::min(n, checked_);
    const int32_t capturer = Opponent(Color(colour));
    int dead = 0;
    for (int k = 1; k <= n; ++k) {
        if (record_.Move(k).color == capturer) dead += record_.Move(k).deadCount;
    }
    return dead;
}

int Game::PassCount() const {
    int passes = 0;
    // Counts only the unbroken run ending at the current move: stone, pass, pass gives 2, and a
    // stone played next gives 0.
    for (int k = current_; k >= 1 && record_.Move(k).IsPass(); --k) ++passes;
    return passes;
}

Point Game::RecentMove(int back) const {
    const int n = current_ - back;
    if (back < 0 || n <= 0) return kPass;
    const RecordEntry& move = record_.Move(n);
    return move.IsPass() ? kPass : Board::At(move.x, move.y);
}

std::vector<uint64_t> Game::EarlierPositionHashes() const {
    std::vector<uint64_t> hashes;
    Board board;
    board.LoadArray(start_, BoardSize());
    for (int k = 1; k <= current_; ++k) {
        // Taken before the move is played, so the first hash is the start position's and the
        // current position is left out: at move 3 the list covers moves 0, 1 and 2.
        hashes.push_back(board.Hash());
        const RecordEntry& move = record_.Move(k);
        if (move.IsPass()) {
            board.Pass();
        } else {
            board.Play(Board::At(move.x, move.y), Color(move.color));
        }
    }
    return hashes;
}

}  // namespace igo
