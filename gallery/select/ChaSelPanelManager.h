#pragma once
// The character select screen: the chosen character becomes the computer opponent.

#include "CharacterGridPanel.h"

namespace gallery {

class ChaSelPanelManager : public CharacterGridPanel {
  protected:
    void OnCharacterChosen(int index) override;
};

}  // namespace gallery
