#pragma once

#include <cstdint>

namespace Lumo {

class Node;
class SpriteRegistry;

// A digest of everything a renderer draws from the tree under `root`: the active nodes in drawing
// order with their world position, scale, alpha, clip window and button tint, and every enabled
// image (colour, size, pivot, texture or sprite with its pixels' version) and label (text, colour,
// size, alignment, box). Two frames with the same signature draw the same picture, so a frame
// loop can leave an unchanged picture on the screen. Subtrees with an alpha of 0 count as one mark.
std::uint64_t PictureSignature(const Node& root, const SpriteRegistry& sprites);

}  // namespace Lumo
