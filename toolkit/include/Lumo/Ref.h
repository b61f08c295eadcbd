#pragma once

#include "Lumo/Node.h"

#include <memory>

namespace Lumo {

// A handle to a node or to a component on a node that reads as empty once the node is destroyed.
// (Components live exactly as long as their node.)
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }

    void Reset(T* target = nullptr) {
        m_target = target;
        Node* node = target ? NodeOf(target) : nullptr;
        m_node = node ? node->weak_from_this() : std::weak_ptr<Node>{};
    }
    // nullptr once the node has been destroyed (even before its memory goes).
    T* Get() const {
        if (!m_target) return nullptr;
        auto node = m_node.lock();
        if (!node || node->IsDestroyed()) return nullptr;
        return m_target;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

  private:
    static Node* NodeOf(T* target) {
        if constexpr (std::is_same_v<T, Node>)
            return target;
        else
            return target->GetNode();
    }
    T* m_target = nullptr;
    std::weak_ptr<Node> m_node;
};

}  // namespace Lumo
