/*
 * Keeps the scene tree: parents own their children through shared_ptr, and m_parent is a plain
 * pointer back. Attaching, destroying or switching a node leads to RefreshHierarchyState, which
 * caches whether the node is active in the hierarchy and passes changes on to components and
 * children. Destroy detaches and marks a subtree, then hands it to the scene until the frame ends.
 * The scene is found through the topmost node, so routines can start only below a scene's root.
 */
#include "Lumo/Node.h"

#include "Lumo/Routine.h"
#include "Lumo/Scene.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace Lumo {

namespace {
std::uint64_t NextNodeId() {
    static std::atomic<std::uint64_t> next{1};
    // Relaxed order is enough, because ids only have to be unique, also across threads.
    return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

Node::Node(std::string name) : m_id(NextNodeId()), m_name(std::move(name)) {}

Node::~Node() {
    // A child may live on through another shared_ptr, and its pointer to this node would dangle.
    for (auto& child : m_children) child->m_parent = nullptr;
}

std::shared_ptr<Node> Node::Create(std::string name) {
    return std::shared_ptr<Node>(new Node(std::move(name)));
}

Node* Node::GetChild(std::size_t index) const {
    return index < m_children.size() ? m_children[index].get() : nullptr;
}

// Looks at direct children only; among equal names the first one wins.
Node* Node::FindChild(std::string_view name) const {
    for (const auto& child : m_children)
        if (child->m_name == name) return child.get();
    return nullptr;
}

// Follows names separated by "/", one level for each. "a/b" is child b of child a, and an empty
// path gives this node itself.
Node* Node::Find(std::string_view path) const {
    const Node* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        current = current->FindChild(path.substr(0, slash));
        if (!current) return nullptr;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
        if (path.empty()) return nullptr;  // a trailing "/" names an empty segment
    }
    return const_cast<Node*>(current);
}

Node* Node::Root() {
    Node* node = this;
    while (node->m_parent) node = node->m_parent;
    return node;
}

bool Node::IsDescendantOf(const Node* ancestor) const {
    for (const Node* node = this; node; node = node->m_parent)
        if (node == ancestor) return true;
    return false;
}

int Node::SiblingIndex() const {
    if (!m_parent) return -1;
    const auto& siblings = m_parent->m_children;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

Scene* Node::GetScene() const {
    const Node* node = this;
    while (node->m_parent) node = node->m_parent;
    return node->m_scene;
}

Node* Node::AddChild(std::string name) {
    auto child = std::shared_ptr<Node>(new Node(std::move(name)));
    Node* raw = child.get();
    raw->AttachTo(this, std::move(child));
    return raw;
}

void Node::SetParent(Node* newParent) {
    if (!newParent) throw std::invalid_argument("SetParent needs a parent node");
    // IsDescendantOf counts the node itself, so this also refuses a node as its own parent.
    if (newParent->IsDescendantOf(this)) throw std::invalid_argument("a node cannot move below itself");
    if (m_destroyed || newParent->m_destroyed) throw std::logic_error("SetParent on a destroyed node");
    // Holds the node while no parent owns it. Setting the same parent again moves the node behind
    // its siblings.
    std::shared_ptr<Node> self;
    DetachFromParent(self);
    AttachTo(newParent, std::move(self));
}

void Node::DetachFromParent(std::shared_ptr<Node>& keepAlive) {
    if (!m_parent) {
        // A node without a parent has no owning list entry to take over, so a further shared owner
        // is made instead.
        keepAlive = shared_from_this();
        return;
    }
    auto& siblings = m_parent->m_children;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    keepAlive = std::move(*it);
    siblings.erase(it);
    m_parent = nullptr;
}

void Node::AttachTo(Node* parent, std::shared_ptr<Node> self) {
    m_parent = parent;
    parent->m_children.push_back(std::move(self));
    // Comes after the link is made, because it reads the new parent's cached state.
    RefreshHierarchyState();
    MarkSceneChanged();
}

void Node::MarkSceneChanged() const {
    if (Scene* scene = GetScene()) scene->MarkChanged();
}

Node* Node::Instantiate(const Node& original, Node* parent) {
    if (!parent) throw std::invalid_argument("Instantiate needs a parent node");
    // The copy is complete before it is attached, so a Clone that throws leaves the tree
    // unchanged, and an original that contains the parent does not copy its own copy.
    auto copy = original.DeepCopy();
    copy->m_name = original.m_name + "(Clone)";
    Node* raw = copy.get();
    raw->AttachTo(parent, std::move(copy));
    return raw;
}

std::shared_ptr<Node> Node::DeepCopy() const {
    auto copy = std::shared_ptr<Node>(new Node(m_name));
    copy->m_localPosition = m_localPosition;
    copy->m_localScale = m_localScale;
    copy->m_activeSelf = m_activeSelf;
    // A copy has no parent yet, so its own flag alone decides. AttachTo corrects this once it
    // hangs below an inactive node.
    copy->m_inHierarchyActive = m_activeSelf;
    for (const auto& component : m_components) copy->Attach(component->Clone());
    for (const auto& child : m_children) {
        auto childCopy = child->DeepCopy();
        Node* raw = childCopy.get();
        raw->AttachTo(copy.get(), std::move(childCopy));
    }
    return copy;
}

Component* Node::Attach(std::unique_ptr<Component> component) {
    if (!component) throw std::logic_error("a component could not be copied");
    component->m_node = this;
    m_components.push_back(std::move(component));
    MarkSceneChanged();
    return m_components.back().get();
}

void Node::Destroy() {
    if (m_destroyed) return;
    if (m_scene) throw std::logic_error("the scene's root node cannot be destroyed");
    // Fetched before detaching, since the way to the scene leads through the parent.
    Scene* scene = GetScene();
    std::shared_ptr<Node> keepAlive;
    DetachFromParent(keepAlive);
    // Marked before the refresh, which then finds the node inactive and lets live components in
    // the subtree receive OnBecameInactive.
    MarkDestroyed();
    RefreshHierarchyState();
    if (scene) {
        scene->MarkChanged();
        scene->KeepUntilFrameEnd(std::move(keepAlive));
    }
    // Without a scene the last owner may be keepAlive: this node is gone after this line.
}

void Node::MarkDestroyed() {
    m_destroyed = true;
    // Descendants are marked too, so SetParent refuses to move them out of a destroyed subtree.
    for (auto& child : m_children) child->MarkDestroyed();
}

void Node::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    RefreshHierarchyState();
    MarkSceneChanged();
}

void Node::RefreshHierarchyState() {
    const bool active = !m_destroyed && m_activeSelf && (!m_parent || m_parent->m_inHierarchyActive);
    if (active == m_inHierarchyActive) return;  // the subtree below is consistent already
    m_inHierarchyActive = active;
    if (!active) ++m_deactivations;
    // Counts by index, because a callback may attach components and make the vector reallocate.
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        m_components[i]->SyncActivation(active);
        if (m_inHierarchyActive != active) return;  // a callback flipped it back; that call did the rest
    }
    const auto children = m_children;  // callbacks may change the list
    for (const auto& child : children) {
        // A child that a callback moved elsewhere was already refreshed by AttachTo under its new
        // parent.
        if (child->m_parent == this) child->RefreshHierarchyState();
        if (m_inHierarchyActive != active) return;
    }
}

namespace {
// Throws with the names of the calling method and the node, so a routine started outside a scene
// is not silently lost.
Scheduler& RoutinesOf(const Node& node, std::string_view starting) {
    Scene* scene = node.GetScene();
    if (!scene)
        throw std::logic_error(std::string(starting) + " on node \"" + node.Name() +
                               "\", which is in no scene");
    return scene->Routines();
}
}  // namespace

RoutineHandle Node::StartRoutine(Routine routine) {
    return RoutinesOf(*this, "StartRoutine").Start(std::move(routine), this);
}

RoutineHandle Node::StartAnimation(Routine routine) {
    return RoutinesOf(*this, "StartAnimation").Start(std::move(routine), this, Scheduler::Pace::EveryFrame);
}

void Node::StopAllRoutines() {
    // Passes this node as owner, the same one given to Start; children's routines are registered
    // under the children.
    if (Scene* scene = GetScene()) scene->Routines().StopOwnedBy(this);
}

}  // namespace Lumo
