#pragma once
// The gallery screen: the chosen character's picture opens in the detail screen.

#include "CharacterGridPanel.h"

namespace gallery {

class GalleryPanelManager : public CharacterGridPanel {
  protected:
    void OnCharacterChosen(int index) override;
};

}  // namespace gallery
