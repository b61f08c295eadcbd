#pragma once

#include "art/StoneArt.h"

namespace Scenes::Art {

// The turn indicator of one colour: lit (that colour is to move) or resting.
Lumo::TexturePtr DrawTurnIndicator(int sidePixels, StoneColour colour, bool lit);

// A rounded button face with a soft drop shadow; labels are drawn over it.
Lumo::TexturePtr DrawRoundedButton(int widthPixels, int heightPixels);

// Frame `frame` (0 to frames - 1) of the busy spinner: small stones on a ring,
// one bright, the ones before it fading.
Lumo::TexturePtr DrawBusyFrame(int sidePixels, int frame, int frames);

}  // namespace Scenes::Art
