/*
 * Asks the callback, each time the scene signals its input, whether the cover is up, and if so
 * withholds the back key; the handler captures this, so the destructor must disconnect it.
 */
#include "BackKeyGuard.h"

#include "Lumo/Scene.h"

namespace app {

BackKeyGuard::BackKeyGuard(Lumo::Scene& scene, std::function<bool()> covered)
    : m_scene(scene), m_covered(std::move(covered)) {
    m_connection = m_scene.onInputReady.Connect([this](const Lumo::InputState&) {
        if (m_covered()) m_scene.Dispatcher().WithholdBackKey();
    });
}

BackKeyGuard::~BackKeyGuard() {
    m_scene.onInputReady.Disconnect(m_connection);
}

}  // namespace app
