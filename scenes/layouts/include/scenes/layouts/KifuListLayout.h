#pragma once

#include "Lumo/Node.h"

namespace Scenes {

enum class KifuListScreen { Save, Open };

// The record save screen "KifuSavePanel" or the record open screen "KifuOpenPanel": a list of the
// record slots and the buttons acting on the selected one.
//  - "Header/BackBtn";
//  - "List", a window scrolled by drag, whose "List/Kifu_Grid" lays out the rows downward;
//  - "KifuItem_Template" (hidden), one row: the labels "num", "title" and "date", the highlight
//    "Sel_bg" (hidden) and a collider; the screen copies it into the grid once per slot;
//  - "SaveBtn" (save screen) or "OpenBtn" (open screen), and "DeleteBtn";
//  - the confirmations "DeleteWnd" and, on the save screen, "SaveWnd" (overwrite), each with
//    "Window/YesBtn" and "Window/NoBtn", and the notice "SaveErrWnd" with "Window/OkBtn".
Lumo::Node* BuildKifuListPanel(Lumo::Node* parent, KifuListScreen screen);

}  // namespace Scenes
