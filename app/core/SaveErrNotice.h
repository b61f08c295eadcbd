#pragma once

#include <utility>

// A save that failed on a screen without an alert of its own, on the way to the game board; the
// board tells the player when it opens. Raised once per failed save, taken once.
class SaveErrNotice {
  public:
    SaveErrNotice() = delete;

    static void Raise() { s_pending = true; }
    // Whether a notice is waiting; it is cleared by asking.
    static bool Take() { return std::exchange(s_pending, false); }

  private:
    static inline bool s_pending = false;
};
