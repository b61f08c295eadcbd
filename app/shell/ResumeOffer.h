#pragma once
// A game in progress kept from an earlier visit or run, which the title screen offers to go on
// with ("続きから").

namespace app {

class ResumeOffer {
  public:
    virtual ~ResumeOffer() = default;
    // Whether a game is kept; a damaged one is dropped and counts as none.
    virtual bool HasGame() = 0;
    // Puts the kept game into the engine as it stood; false when there is none.
    virtual bool OpenGame() = 0;
};

}  // namespace app
