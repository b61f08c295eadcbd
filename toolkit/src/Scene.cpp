/*
 * Drives one scene frame by frame and decides whether another frame is needed. Frame updates the
 * clock values first, then runs posted work, input, component updates and routines in that order.
 * Other threads hand in work through a queue guarded by a mutex, and Raycast gives the dispatcher
 * its hit tests.
 */
#include "Lumo/Scene.h"

#include "Lumo/Collider.h"
#include "Lumo/Node.h"
#include "Lumo/WorldTransform.h"

namespace Lumo {

Scene::Scene(Clock& clock)
    : m_clock(clock),
      m_startRealTime(clock.Now()),
      m_root(Node::Create("Root")),
      m_dispatcher([this](Vec2 world) { return Raycast(world); }) {
    m_root->m_scene = this;
}

Scene::~Scene() {
    m_scheduler.StopAll();
    m_scheduler.Tick();  // frees the routine frames while their nodes still exist
}

void Scene::Frame(std::span<const InputEvent> events) {
    const double real = m_clock.Now() - m_startRealTime;
    m_time.realDeltaTime = real - m_time.realTime;
    m_time.realTime = real;
    m_time.timeScale = m_timeScale;
    m_time.deltaTime = m_time.realDeltaTime * m_timeScale;
    m_time.time += m_time.deltaTime;
    ++m_time.frameCount;
    // The scheduler needs the new time before user code runs, since a routine started during this
    // frame arms its waits from it.
    m_scheduler.SetTime(m_time);
    m_frameRequested = false;
    // Taken before the work below, so that changes made during this frame make NeedsNextFrame
    // return true.
    m_changesAtFrameStart = m_changes;

    RunPostedWork();
    m_dispatcher.Dispatch(events);
    onInputReady.Raise(m_dispatcher.State());
    UpdateComponents();
    m_scheduler.Tick();
    m_graveyard.clear();
}

void Scene::RunOnMainThread(std::function<void()> work) {
    std::lock_guard lock(m_postedMutex);
    m_posted.push_back(std::move(work));
    // The handler runs with the mutex held, so SetWakeHandler on another thread cannot replace it
    // in the middle of the call.
    if (m_wake) m_wake();
}

void Scene::SetWakeHandler(std::function<void()> wake) {
    std::lock_guard lock(m_postedMutex);
    m_wake = std::move(wake);
}

void Scene::RunPostedWork() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(m_postedMutex);
        // The swap keeps the lock short; the work itself runs unlocked and may post more.
        work.swap(m_posted);
    }
    m_ranPostedWork = !work.empty();
    for (auto& w : work) w();  // work posted while this runs waits for the next frame
}

bool Scene::NeedsNextFrame() {
    if (m_frameRequested || m_ranPostedWork || m_changes != m_changesAtFrameStart ||
        m_scheduler.WaitsForFrames() || m_scheduler.Animating())
        return true;
    std::lock_guard lock(m_postedMutex);
    return !m_posted.empty();
}

std::optional<double> Scene::NextRoutineWake() const {
    const std::optional<double> real = m_scheduler.NextTimedWake();
    if (!real) return std::nullopt;
    // Scheduler times count from the scene's start, callers get clock time: a start at 100 and a
    // wake at 2.5 give 102.5.
    return m_startRealTime + *real;
}

void Scene::UpdateComponents() {
    // Shared pointers also keep the nodes alive if an update removes them.
    std::vector<std::shared_ptr<Node>> order;  // a snapshot: updates may change the tree
    auto collect = [&](auto&& self, const std::shared_ptr<Node>& node) -> void {
        if (!node->ActiveInHierarchy()) return;
        order.push_back(node);
        for (const auto& child : node->m_children) self(self, child);
    };
    collect(collect, m_root);
    for (const auto& node : order) {
        // Size and activity are read again on each pass, because a component may add others or
        // deactivate its own node.
        for (std::size_t i = 0; i < node->m_components.size() && node->ActiveInHierarchy(); ++i)
            node->m_components[i]->RunFrame(m_time);
    }
}

Collider* Scene::Raycast(Vec2 world) const {
    // Later hits overwrite earlier ones, so the collider visited last wins.
    Collider* topmost = nullptr;
    TraverseActive(*m_root, [&](const Node& node, const WorldState& state) {
        if (!state.blocksRaycasts) return false;                       // nothing below is hit
        if (state.clip && !state.clip->Contains(world)) return false;  // the subtree is clipped the same
        for (Collider* collider : node.GetComponents<Collider>())
            if (collider->IsEnabled() && ColliderWorldRect(*collider, state).Contains(world))
                topmost = collider;
        return true;
    });
    return topmost;
}

}  // namespace Lumo
