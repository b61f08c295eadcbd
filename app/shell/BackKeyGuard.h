#pragma once
// Keeps the back key from the screens while a layer that covers them all is up (the character
// pack's loading panel, a full-screen advertisement), so that the screen beneath never acts on a
// key the player pressed at the cover. Checked in every frame as soon as its input is known,
// before any update runs, from the frame the guard is made in.

#include <functional>

#include "Lumo/Signal.h"

namespace Lumo {
class Scene;
struct InputState;
}  // namespace Lumo

namespace app {

class BackKeyGuard {
  public:
    // `covered` tells whether the layer is up now. The scene must outlive the guard.
    BackKeyGuard(Lumo::Scene& scene, std::function<bool()> covered);
    ~BackKeyGuard();
    BackKeyGuard(const BackKeyGuard&) = delete;
    BackKeyGuard& operator=(const BackKeyGuard&) = delete;

  private:
    Lumo::Scene& m_scene;
    std::function<bool()> m_covered;
    Lumo::Signal<const Lumo::InputState&>::Connection m_connection;
};

}  // namespace app
