#pragma once

#include <string>

#include "Lumo/Node.h"
#include "Lumo/Texture.h"

namespace Scenes {

// A page of twelve character pictures: header with "Header/BackBtn", the grid "chaGrid" whose
// children "1".."12" are picture buttons tagged "chabtn", and the arrows "LeftBtn", "RightBtn".
// The character select and gallery screens share it.
Lumo::Node* BuildCharacterGridPanel(Lumo::Node* parent, const std::string& name, const std::string& title);

// The picture of a slot that has no character.
Lumo::TexturePtr DefaultCharacterPicture();

}  // namespace Scenes
