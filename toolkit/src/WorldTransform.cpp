/*
 * Works out where nodes and their rectangles lie in the world and what they inherit.
 * ChildWorldState derives one node's state from its parent's, ComputeWorldState chains that from
 * the top node down, and TraverseActive carries it through the active part of a tree. The
 * rectangle helpers then turn a component and its node's state into world bounds.
 */
#include "Lumo/WorldTransform.h"

#include "Lumo/Button.h"
#include "Lumo/CanvasGroup.h"
#include "Lumo/ClipPanel.h"
#include "Lumo/Collider.h"
#include "Lumo/Image.h"
#include "Lumo/Label.h"
#include "Lumo/Node.h"

#include <cmath>
#include <vector>

namespace Lumo {

namespace {
// A rectangle of size w x h around `origin`, placed by `pivot`.
Rect PivotRect(Vec3 origin, float w, float h, Vec2 pivot) {
    // With origin x 10, width 4 and pivot x 0.5, the rectangle starts at 8.
    return {origin.x - pivot.x * w, origin.y - pivot.y * h, w, h};
}
}  // namespace

WorldState ChildWorldState(const WorldState& parent, const Node& child) {
    WorldState state = parent;
    // The parent's scale stretches the offset: a parent at 10 with scale 2 puts a child at local 3
    // on 16. Position and scale must be ready before the loop, as the clip window uses them.
    state.position = parent.position + Scale(parent.scale, child.LocalPosition());
    state.scale = Scale(parent.scale, child.LocalScale());
    for (const auto& component : child.Components()) {
        if (!component->IsEnabled()) continue;
        if (auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
            // Alpha multiplies down the tree, 0.5 inside 0.5 giving 0.25, while a flag once false
            // stays false for all descendants.
            state.alpha *= group->alpha;
            state.interactable = state.interactable && group->interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        } else if (auto* button = dynamic_cast<const Button*>(component.get())) {
            // Replaces an inherited tint, so the nearest enabled button decides.
            state.buttonTint = button->CurrentTint();
        } else if (auto* panel = dynamic_cast<const ClipPanel*>(component.get())) {
            const Rect local = panel->LocalWindow();
            const Rect window{state.position.x + local.x * state.scale.x,
                              state.position.y + local.y * state.scale.y,
                              local.width * std::abs(state.scale.x), local.height * std::abs(state.scale.y)};
            // Nested windows intersect, so an inner panel can narrow the visible area but never
            // widen it.
            state.clip = state.clip ? Rect::Intersect(*state.clip, window) : window;
        }
    }
    return state;
}

WorldState ComputeWorldState(const Node& node) {
    std::vector<const Node*> path;
    // Collected from the node upwards and replayed in reverse, because each state needs its
    // parent's first. Activity is not checked here.
    for (const Node* n = &node; n; n = n->Parent()) path.push_back(n);
    WorldState state;
    for (auto it = path.rbegin(); it != path.rend(); ++it) state = ChildWorldState(state, **it);
    return state;
}

Vec3 WorldPosition(const Node& node) {
    Vec3 position = node.LocalPosition();
    for (const Node* n = node.Parent(); n; n = n->Parent())
        position = n->LocalPosition() + Scale(n->LocalScale(), position);
    return position;
}

Vec3 WorldScale(const Node& node) {
    Vec3 scale = node.LocalScale();
    for (const Node* n = node.Parent(); n; n = n->Parent()) scale = Scale(n->LocalScale(), scale);
    return scale;
}

namespace {
void Visit(const Node& node, const WorldState& state,
           const std::function<bool(const Node&, const WorldState&)>& visit) {
    // A false result skips this node's subtree only; its siblings are still visited.
    if (!visit(node, state)) return;
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        const Node* child = node.GetChild(i);
        if (child->ActiveInHierarchy()) Visit(*child, ChildWorldState(state, *child), visit);
    }
}
}  // namespace

void TraverseActive(const Node& root, const std::function<bool(const Node&, const WorldState&)>& visit) {
    if (!root.ActiveInHierarchy()) return;
    // Starting from the computed state lets ancestors above root still contribute their scale,
    // alpha and clipping.
    Visit(root, ComputeWorldState(root), visit);
}

Rect ImageWorldRect(const Image& image, const WorldState& state) {
    return PivotRect(state.position, image.width * std::abs(state.scale.x),
                     image.height * std::abs(state.scale.y), image.pivot);
}

Rect LabelWorldRect(const Label& label, const WorldState& state, Vec2 measuredTextSize) {
    // A width or height of zero or less means the measured text size is used for that side.
    const float w = label.width > 0 ? label.width : measuredTextSize.x;
    const float h = label.height > 0 ? label.height : measuredTextSize.y;
    return PivotRect(state.position, w * std::abs(state.scale.x), h * std::abs(state.scale.y), label.pivot);
}

Rect ColliderWorldRect(const Collider& collider, const WorldState& state) {
    // The offset keeps the sign of the scale but the size does not: at scale -2, a centre offset
    // of 1 becomes -2 and a width of 3 becomes 6.
    const Vec3 centre{state.position.x + collider.center.x * state.scale.x,
                      state.position.y + collider.center.y * state.scale.y, state.position.z};
    return PivotRect(centre, collider.width * std::abs(state.scale.x),
                     collider.height * std::abs(state.scale.y), {0.5f, 0.5f});
}

}  // namespace Lumo
