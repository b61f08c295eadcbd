/*
 * Passes lines from one thread to another through a deque and a closed flag, both guarded by one
 * mutex, with each change followed by a notify that wakes the waiting side.
 */
#include "LineQueue.h"

namespace igo::gtp {

void LineQueue::Push(std::string line) {
    {
        std::lock_guard lock(mutex_);
        lines_.push_back(std::move(line));
    }
    changed_.notify_all();
}

void LineQueue::Close() {
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
    }
    changed_.notify_all();
}

std::optional<std::string> LineQueue::Pop() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return closed_ || !lines_.empty(); });
    // Lines pushed before Close are still handed out, since the deque is empty here only once
    // closed.
    if (lines_.empty()) return std::nullopt;
    std::string line = std::move(lines_.front());
    lines_.pop_front();
    return line;
}

bool LineQueue::WaitForLine(std::chrono::steady_clock::time_point until) {
    std::unique_lock lock(mutex_);
    return changed_.wait_until(lock, until, [this] { return closed_ || !lines_.empty(); });
}

void ReadLines(std::istream& in, LineQueue& queue) {
    for (std::string line; std::getline(in, line);) queue.Push(std::move(line));
    queue.Close();
}

}  // namespace igo::gtp
