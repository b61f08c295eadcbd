#pragma once
// The character select screen: the chosen character becomes the computer opponent, or
// "ふたりで対局" sets up a game of two players on one device.

#include "CharacterGridPanel.h"

namespace gallery {

class ChaSelPanelManager : public CharacterGridPanel {
  public:
    // The page's controls and "TwoPlayerBtn" (the layout of BuildCharacterSelectPanel).
    void BindControls();
    // Two players and no opponent character (so no picture is uncovered), then the rules screen.
    void onClickTwoPlayers();

  protected:
    void OnCharacterChosen(int index) override;
};

}  // namespace gallery
