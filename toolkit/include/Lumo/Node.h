#pragma once

#include "Lumo/Component.h"
#include "Lumo/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Lumo {

class Scene;
class Routine;
class RoutineHandle;

// A named scene object: the tree the screens are built from.
//
// Ownership: a parent owns its children; a top-level node is owned by whoever holds the
// shared_ptr from Node::Create (normally the Scene). Raw Node* are fine for the life of a node;
// use Ref<Node> (Ref.h) to keep a handle that notices destruction.
class Node : public std::enable_shared_from_this<Node> {
  public:
    static std::shared_ptr<Node> Create(std::string name);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // A unique id for the whole run; never reused, so caches can key by it.
    std::uint64_t Id() const { return m_id; }

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    // --- tree ---------------------------------------------------------------------------------
    Node* Parent() const { return m_parent; }
    std::size_t ChildCount() const { return m_children.size(); }
    Node* GetChild(std::size_t index) const;  // nullptr when out of range
    // The first direct child with that name, or nullptr.
    Node* FindChild(std::string_view name) const;
    // Descendant by a "/"-separated relative path, each segment a direct child's name (the first
    // child of that name). An empty path is the node itself. nullptr when any segment is missing.
    Node* Find(std::string_view path) const;
    Node* Root();
    bool IsDescendantOf(const Node* ancestor) const;  // true for the node itself
    int SiblingIndex() const;                         // index among the parent's children, -1 without parent

    // A new last child.
    Node* AddChild(std::string name);
    // Moves this node (with its subtree) to be the last child of `newParent`.
    void SetParent(Node* newParent);

    // Deep copy of `original` (children, components, flags, position, scale) as the last child of
    // `parent`, named original's name + "(Clone)", at the original's local position.
    static Node* Instantiate(const Node& original, Node* parent);

    // Removes the node and its subtree from the tree at once: it no longer appears in lookups,
    // its components get OnBecameInactive, its routines stop. Inside a scene the memory is freed
    // at the end of the frame (so a handler may destroy its own node); otherwise at once.
    void Destroy();
    static void Destroy(Node* node) {
        if (node) node->Destroy();
    }
    bool IsDestroyed() const { return m_destroyed; }

    // --- activation ---------------------------------------------------------------------------
    void SetActive(bool active);
    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_inHierarchyActive; }
    // Bumped each time the node leaves the active hierarchy (hidden, an ancestor hidden, destroyed);
    // routines use it to die with the visit of the node that started them.
    std::uint64_t DeactivationCount() const { return m_deactivations; }

    // --- transform (local to the parent; x right, y up, canvas units) --------------------------
    Vec3 LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(Vec3 p) { m_localPosition = p; }
    void SetLocalPosition(float x, float y, float z = 0) { m_localPosition = {x, y, z}; }
    Vec3 LocalScale() const { return m_localScale; }
    void SetLocalScale(Vec3 s) { m_localScale = s; }
    void SetLocalScale(float uniform) { m_localScale = {uniform, uniform, uniform}; }

    // --- components ---------------------------------------------------------------------------
    // T = Node gives the node itself (the "node handle" of the lookups).
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This node and its descendants, in tree order; inactive ones only with includeInactive.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // --- routines (Routine.h) -----------------------------------------------------------------
    // Runs `routine` at once up to its first wait; it belongs to this node and stops for good when
    // the node leaves the active hierarchy or is destroyed. On an inactive node nothing runs and
    // the handle is already finished. Needs the node to be in a Scene.
    RoutineHandle StartRoutine(Routine routine);
    // The same for a routine that animates on a timer (a busy indicator stepping every 0.05 s):
    // while it runs the scene asks for every frame, so the loop keeps the display's pace instead
    // of sleeping between its steps.
    RoutineHandle StartAnimation(Routine routine);
    void StopAllRoutines();

    // The scene whose tree holds this node, or nullptr.
    Scene* GetScene() const;

  private:
    friend class Scene;
    explicit Node(std::string name);

    Component* Attach(std::unique_ptr<Component> component);
    void DetachFromParent(std::shared_ptr<Node>& keepAlive);
    void AttachTo(Node* parent, std::shared_ptr<Node> self);
    std::shared_ptr<Node> DeepCopy() const;
    // Recomputes the active-in-hierarchy state and runs the activation callbacks of what changed.
    void RefreshHierarchyState();
    void MarkDestroyed();
    // Tells the scene (if any) that the tree changed (Scene::MarkChanged).
    void MarkSceneChanged() const;

    std::uint64_t m_id;
    std::string m_name;
    Node* m_parent = nullptr;
    std::vector<std::shared_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    Vec3 m_localPosition{};
    Vec3 m_localScale = Vec3::One();
    bool m_activeSelf = true;
    bool m_destroyed = false;
    bool m_inHierarchyActive = true;
    std::uint64_t m_deactivations = 0;
    Scene* m_scene = nullptr;  // set on the scene's root only
};

// ---- template members --------------------------------------------------------------------------

template <class T>
T* Node::GetComponent() const {
    if constexpr (std::is_same_v<T, Node>) {
        return const_cast<Node*>(this);
    } else {
        for (const auto& c : m_components)
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        return nullptr;
    }
}

template <class T>
std::vector<T*> Node::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : m_components)
        if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
    return found;
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    auto visit = [&](auto&& self, const Node& node) -> void {
        if (!includeInactive && !node.ActiveInHierarchy()) return;
        for (T* c : node.GetComponents<T>()) found.push_back(c);
        for (const auto& child : node.m_children) self(self, *child);
    };
    visit(visit, *this);
    return found;
}

template <class T, class... Args>
T* Node::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "a component derives from Lumo::Component");
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

}  // namespace Lumo
