#pragma once
// What the setup screens do with their widgets: bind a button by its path, and show one value's
// picture in a value box.

#include <functional>
#include <string_view>
#include <vector>

#include "Lumo/Node.h"

namespace screens {

// The button at `path` below `root` calls `handler` when tapped.
void BindClick(const Lumo::Node* root, std::string_view path, std::function<void()> handler);
// The button at `path` below the screen's own panel calls the screen's `handler`.
template <class Screen>
void BindClick(Screen* screen, std::string_view path, void (Screen::*handler)()) {
    BindClick(screen->GetNode(), path, [screen, handler] { (screen->*handler)(); });
}

// The pictures a value box holds, one child per value, in value order.
std::vector<Lumo::Node*> PicturesOf(const Lumo::Node* valueBox);

// Shows pictures[index] and hides the others; an index outside the list shows none.
void ShowPicture(const std::vector<Lumo::Node*>& pictures, int index);

}  // namespace screens
