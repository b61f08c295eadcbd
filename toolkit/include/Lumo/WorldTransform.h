#pragma once

#include "Lumo/Math.h"

#include <functional>
#include <optional>

namespace Lumo {

class Node;
class Image;
class Label;
class Collider;

// What a node inherits from its ancestors (and itself), in world coordinates.
struct WorldState {
    Vec3 position{};           // world position of the node's origin
    Vec3 scale = Vec3::One();  // product of the local scales
    float alpha = 1;           // product of the CanvasGroup alphas
    bool interactable = true;  // no CanvasGroup on the way says otherwise
    bool blocksRaycasts = true;
    Color buttonTint = Color::White();  // the nearest Button's look, applied to images below it
    std::optional<Rect> clip;           // intersection of the ClipPanel windows; none = unclipped
};

// The state of one node, computed by walking up from it (for one-off questions).
WorldState ComputeWorldState(const Node& node);
Vec3 WorldPosition(const Node& node);
Vec3 WorldScale(const Node& node);

// The state of `child` given its parent's state (the step the traversal takes).
WorldState ChildWorldState(const WorldState& parent, const Node& child);

// Visits `root` and every descendant that is active in the hierarchy, parents before children,
// children in order: the drawing order (later = on top). Subtrees whose alpha is 0 are still
// visited (their colliders may still be hit). Return false from `visit` to skip a node's subtree.
void TraverseActive(const Node& root, const std::function<bool(const Node&, const WorldState&)>& visit);

// World rectangles of the drawable parts, before clipping.
Rect ImageWorldRect(const Image& image, const WorldState& state);
// A label's box; a width or height of 0 takes the measured text size (canvas units, unscaled).
Rect LabelWorldRect(const Label& label, const WorldState& state, Vec2 measuredTextSize);
Rect ColliderWorldRect(const Collider& collider, const WorldState& state);

}  // namespace Lumo
