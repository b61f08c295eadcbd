#include "Lumo/TransformUtils.h"

#include "Lumo/Errors.h"
#include "Lumo/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace Lumo::TransformUtil {

namespace {

// One cached answer: the component and the node that carries it, held weakly so that a destroyed
// node is noticed instead of handing out its component.
struct CachedComponent {
    std::weak_ptr<Node> holder;
    const Node* holderNode = nullptr;
    void* component = nullptr;

    bool Alive() const { return !holder.expired() && !holderNode->IsDestroyed(); }
};

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <class V>
using StringMap = std::unordered_map<std::string, V, StringHash, std::equal_to<>>;

using TypeMap = std::unordered_map<std::string_view, CachedComponent>;  // keys: TypeName<T>(), static
using PathMap = StringMap<TypeMap>;

// Created on first use, live for the whole run.
std::unordered_map<std::uint64_t, PathMap>& ObjMap() {
    static std::unordered_map<std::uint64_t, PathMap> map;
    return map;
}
std::unordered_map<std::uint64_t, TypeMap>& LocalMap() {
    static std::unordered_map<std::uint64_t, TypeMap> map;
    return map;
}

// Drops the answers about destroyed nodes, and the maps left empty by that.
void SweepTypes(TypeMap& types) {
    std::erase_if(types, [](const auto& entry) { return !entry.second.Alive(); });
}
void Sweep() {
    for (auto& [root, paths] : ObjMap()) {
        for (auto& [path, types] : paths) SweepTypes(types);
        std::erase_if(paths, [](const auto& entry) { return entry.second.empty(); });
    }
    std::erase_if(ObjMap(), [](const auto& entry) { return entry.second.empty(); });
    for (auto& [node, types] : LocalMap()) SweepTypes(types);
    std::erase_if(LocalMap(), [](const auto& entry) { return entry.second.empty(); });
}

// Copies made and destroyed during play (markers) would otherwise leave their answers behind
// for the whole run; a sweep every so many new answers keeps the caches to the live nodes.
constexpr std::size_t kAnswersBetweenSweeps = 1024;
void Remembered() {
    static std::size_t sinceSweep = 0;
    if (++sinceSweep < kAnswersBetweenSweeps) return;
    sinceSweep = 0;
    Sweep();
}

const Node* CheckRoot(const Node* root) {
    if (!root) throw NullReferenceError("TransformUtils.GetChild on a null root");
    return root;
}

// A cached live answer, or nullptr after dropping a dead one.
void* Cached(TypeMap& types, TypeMap::iterator it) {
    if (it->second.Alive()) return it->second.component;
    types.erase(it);
    return nullptr;
}

CachedComponent Remember(const Node* holder, void* component) {
    return {std::const_pointer_cast<Node>(holder->shared_from_this()), holder, component};
}

}  // namespace

const Node* TransformUtils::NodeOf(const Component* component) {
    if (!component || !component->GetNode())
        throw NullReferenceError("TransformUtils.GetChild on a null component");
    return component->GetNode();
}

void* TransformUtils::LookupPath(const Node* root, std::string_view name, std::string_view type,
                                 Finder find) {
    CheckRoot(root);
    auto& objMap = ObjMap();
    if (auto byRoot = objMap.find(root->Id()); byRoot != objMap.end()) {
        if (auto byPath = byRoot->second.find(name); byPath != byRoot->second.end()) {
            if (auto byType = byPath->second.find(type); byType != byPath->second.end())
                if (void* hit = Cached(byPath->second, byType)) return hit;
        }
    }
    if (root->IsDestroyed())
        throw NullReferenceError("TransformUtils.GetChild below destroyed \"" + root->Name() + "\"");
    Node* descendant = root->Find(name);
    if (!descendant)
        throw NullReferenceError("no node at \"" + std::string(name) + "\" below \"" + GetFullPath(root) +
                                 "\"");
    void* component = find(descendant);
    if (!component) return nullptr;
    objMap[root->Id()][std::string(name)][type] = Remember(descendant, component);
    Remembered();
    return component;
}

void* TransformUtils::LookupLocal(const Node* root, std::string_view type, Finder find) {
    CheckRoot(root);
    auto& localMap = LocalMap();
    if (auto byNode = localMap.find(root->Id()); byNode != localMap.end()) {
        if (auto byType = byNode->second.find(type); byType != byNode->second.end())
            if (void* hit = Cached(byNode->second, byType)) return hit;
    }
    if (root->IsDestroyed()) return nullptr;
    void* component = find(const_cast<Node*>(root));
    if (!component) return nullptr;
    localMap[root->Id()][type] = Remember(root, component);
    Remembered();
    return component;
}

std::string TransformUtils::GetFullPath(const Node* trans) {
    if (!trans) throw NullReferenceError("TransformUtils.GetFullPath of a null node");
    std::string path = trans->Name();
    for (const Node* node = trans->Parent(); node && node->Parent(); node = node->Parent())
        path = node->Name() + "/" + path;
    // The loop stops below the top node; add it unless it is the scene itself.
    const Node* top = trans;
    while (top->Parent()) top = top->Parent();
    if (top != trans && top->GetScene() == nullptr) path = top->Name() + "/" + path;
    return path;
}

std::size_t TransformUtils::ObjMapEntryCount() {
    std::size_t count = 0;
    for (const auto& [root, paths] : ObjMap())
        for (const auto& [path, types] : paths) count += types.size();
    return count;
}

std::size_t TransformUtils::LocalMapEntryCount() {
    std::size_t count = 0;
    for (const auto& [node, types] : LocalMap()) count += types.size();
    return count;
}

}  // namespace Lumo::TransformUtil
