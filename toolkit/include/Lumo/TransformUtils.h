#pragma once

#include "Lumo/Component.h"
#include "Lumo/Node.h"
#include "Lumo/TypeName.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Lumo::TransformUtil {

// Cached lookup of the widgets of a scene object by relative path. Every answer is kept in a
// process-wide cache keyed by the root node (by its run-unique id), the path and the full name of
// the component type, so a repeated lookup makes no hierarchy search.
//
// A cached answer whose node has since been destroyed is never handed out: the entry is dropped
// and the lookup searches afresh.
class TransformUtils {
  public:
    // The component T on the descendant of `root` at `name` ("bg/Grid"; each segment a direct
    // child's name), or nullptr when that node has no T. T = Node gives the node itself.
    // Throws NullReferenceError when the path names no node (nothing is cached then).
    template <class T = Node>
    static T* GetChild(const Node* root, std::string_view name) {
        return static_cast<T*>(LookupPath(root, name, TypeName<T>(), &FindOn<T>));
    }
    template <class T = Node>
    static T* GetChild(const Component* root, std::string_view name) {
        return GetChild<T>(NodeOf(root), name);
    }
    // The component T on `root`'s own node, or nullptr (cached per node and type).
    template <class T>
    static T* GetChild(const Node* root) {
        return static_cast<T*>(LookupLocal(root, TypeName<T>(), &FindOn<T>));
    }
    template <class T>
    static T* GetChild(const Component* root) {
        return GetChild<T>(NodeOf(root));
    }

    // The names from the top-level node down to `trans`, joined by "/". The scene's root node is
    // the scene itself, not a node of the path; a node without a parent gives its own name.
    static std::string GetFullPath(const Node* trans);

    // Number of cached answers (for diagnostics and tests).
    static std::size_t ObjMapEntryCount();
    static std::size_t LocalMapEntryCount();

  private:
    using Finder = void* (*)(Node*);
    template <class T>
    static void* FindOn(Node* node) {
        return node->GetComponent<T>();
    }
    static const Node* NodeOf(const Component* component);
    static void* LookupPath(const Node* root, std::string_view name, std::string_view type, Finder find);
    static void* LookupLocal(const Node* root, std::string_view type, Finder find);
};

}  // namespace Lumo::TransformUtil

namespace Lumo {
using TransformUtil::TransformUtils;
}
