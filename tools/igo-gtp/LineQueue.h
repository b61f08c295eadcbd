#pragma once
// Command lines between the thread that reads the controller's input and the session, so that
// a running analysis can see that the next command has come.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <istream>
#include <mutex>
#include <optional>
#include <string>

namespace igo::gtp {

class LineQueue {
  public:
    void Push(std::string line);
    // No more lines will come.
    void Close();
    // The next line, waiting for it; nothing once closed and empty.
    std::optional<std::string> Pop();
    // Waits until a line is waiting, the input is closed or `until` has come; true for the first two.
    bool WaitForLine(std::chrono::steady_clock::time_point until);

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> lines_;
    bool closed_ = false;
};

// Pushes every line of `in`, then closes the queue.
void ReadLines(std::istream& in, LineQueue& queue);

}  // namespace igo::gtp
