#pragma once

namespace Lumo {
class Node;
}

namespace Preview {

// Every sprite of the artwork catalogue in a grid, each with its name.
void BuildSpriteSheet(Lumo::Node& root);

}  // namespace Preview
