#pragma once

#include <string>

#include "Lumo/Node.h"
#include "Lumo/Texture.h"

namespace Scenes {

// A page of twelve character pictures: header with "Header/BackBtn", the grid "chaGrid" whose
// children "1".."12" are picture buttons tagged "chabtn", and the arrows "LeftBtn", "RightBtn".
// The character select and gallery screens share it.
Lumo::Node* BuildCharacterGridPanel(Lumo::Node* parent, const std::string& name, const std::string& title);

// The character select screen: the page of pictures, and "TwoPlayerBtn" between the arrows for a
// game of two players on one device, which has no opponent to choose.
Lumo::Node* BuildCharacterSelectPanel(Lumo::Node* parent);

// The picture of a slot that has no character.
Lumo::TexturePtr DefaultCharacterPicture();

}  // namespace Scenes
