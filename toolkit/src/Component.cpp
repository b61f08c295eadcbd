/*
 * Combines the component's own enabled flag with its node's activity into alternating
 * OnBecameActive and OnBecameInactive calls, and runs each frame as activation, OnStart once, then
 * OnUpdate.
 */
#include "Lumo/Component.h"

#include "Lumo/Node.h"
#include "Lumo/Scene.h"

namespace Lumo {

Scene* Component::GetScene() const {
    return m_node ? m_node->GetScene() : nullptr;
}

bool Component::IsActiveAndEnabled() const {
    return m_enabled && m_node && m_node->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    if (!m_node) return;
    SyncActivation(m_node->ActiveInHierarchy());
    if (Scene* scene = m_node->GetScene()) scene->MarkChanged();
}

void Component::SyncActivation(bool nodeActive) {
    if (!m_woken) return;  // the first activation comes with the component's first frame
    const bool shouldBeLive = m_enabled && nodeActive;
    if (shouldBeLive && !m_live) {
        // Set before the callback, so a nested SyncActivation made from inside it sees the new
        // state and does not announce it twice.
        m_live = true;
        OnBecameActive();
    } else if (!shouldBeLive && m_live) {
        m_live = false;
        OnBecameInactive();
    }
}

void Component::RunFrame(const FrameTime& time) {
    if (!m_enabled) return;
    m_woken = true;
    if (!m_live) {
        m_live = true;
        OnBecameActive();
        // The callback may have switched off the component or its node; OnStart then waits for a
        // later frame.
        if (!IsActiveAndEnabled()) return;
    }
    if (!m_started) {
        m_started = true;
        OnStart();
        if (!IsActiveAndEnabled()) return;
    }
    OnUpdate(time);
}

}  // namespace Lumo
