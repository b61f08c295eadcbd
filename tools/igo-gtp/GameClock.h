#pragma once
// The clock a GTP controller gives each side (time_settings, kgs-time_settings, time_left) and
// how much of it the next move may spend.

#include <optional>

namespace igo::gtp {

class GameClock {
  public:
    enum class Overtime { kNone, kCanadian, kJapanese };

    // No limit: the level thinks at its own pace.
    void SetUnlimited();
    // Main time, then `overtime` periods of `periodSeconds` (Japanese: `count` periods; Canadian:
    // `count` stones a period).
    void Set(double mainSeconds, Overtime overtime, double periodSeconds, int count);
    // What the controller says is left: in main time when `stones` is 0, else `seconds` for the
    // next `stones` stones (Canadian) or periods (Japanese) of overtime.
    void SetLeft(int colour, double seconds, int stones);
    // The clock's account after one of our moves took `seconds`.
    void Spent(int colour, double seconds);

    // Milliseconds for the next move of `colour`; nothing when the clock sets no limit.
    // `emptyPoints` estimates how many moves the main time must still last.
    std::optional<int> MoveMillis(int colour, int emptyPoints) const;

  private:
    struct Left {
        double seconds = 0;  // of main time, or of the current overtime period
        int stones = 0;      // 0: in main time
    };
    Left& Of(int colour) { return colour == kBlackSide ? black_ : white_; }
    const Left& Of(int colour) const { return colour == kBlackSide ? black_ : white_; }
    double OvertimeMillisPerMove(const Left& left) const;

    static constexpr int kBlackSide = 2;  // IGO_SS_BLACK
    bool limited_ = false;
    double main_ = 0;
    Overtime overtime_ = Overtime::kNone;
    double period_ = 0;
    int count_ = 0;
    Left black_, white_;
};

}  // namespace igo::gtp
