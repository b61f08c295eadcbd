/*
 * Translates keyboard keys into the buttons of a virtual pad and keeps their states in a static
 * table that code can query without an instance. While active, the component listens to its
 * scene's onInputReady, and each signal rewrites the state of the mapped buttons. Create adds a
 * manager below the scene root only if ME is not set.
 */
#include "Lumo/InputManager.h"

#include "Lumo/InputState.h"
#include "Lumo/Node.h"
#include "Lumo/Scene.h"

namespace Lumo {

InputManager::InputManager() {
    ME = this;
}

InputManager::~InputManager() {
    Disconnect();
    // A later instance may have taken over ME, so only its current holder clears it.
    if (ME == this) ME = nullptr;
}

void InputManager::Create(Scene& scene) {
    if (ME) return;
    scene.Root()->AddChild("InputManager")->AddComponent<InputManager>();
}

std::map<InputKeyType, KeyStats>& InputManager::keystatus() {
    // Built on first use, so it is ready during static initialisation too; it outlives the
    // managers and keeps their last states.
    static std::map<InputKeyType, KeyStats> table;
    return table;
}

KeyStats InputManager::GetKey(InputKeyType key) {
    auto it = keystatus().find(key);
    return it == keystatus().end() ? KeyStats::None : it->second;
}

bool InputManager::isKey(InputKeyType key) {
    const KeyStats stats = GetKey(key);
    return stats == KeyStats::Down || stats == KeyStats::Hold;
}

void InputManager::SetKey(InputKeyType key, KeyStats stats) {
    keystatus().insert_or_assign(key, stats);
}

void InputManager::OnStart() {
    keyMap = {
        {Key::Up, InputKeyType::Up},       {Key::Down, InputKeyType::Down}, {Key::Left, InputKeyType::Left},
        {Key::Right, InputKeyType::Right}, {Key::D, InputKeyType::A},       {Key::S, InputKeyType::B},
        {Key::W, InputKeyType::X},         {Key::A, InputKeyType::Y},       {Key::Q, InputKeyType::L},
        {Key::E, InputKeyType::R},         {Key::Z, InputKeyType::Start},   {Key::C, InputKeyType::Select},
    };
}

void InputManager::OnBecameActive() {
    // Drops an earlier connection first, so input is not polled twice.
    Disconnect();
    m_scene = GetScene();
    if (m_scene)
        m_connection = m_scene->onInputReady.Connect([this](const InputState& input) { Poll(input); });
}

void InputManager::OnBecameInactive() {
    Disconnect();
}

void InputManager::Disconnect() {
    // Uses the remembered scene, because the node may have left it since connecting.
    if (m_scene && m_connection) m_scene->onInputReady.Disconnect(m_connection);
    m_scene = nullptr;
    m_connection = 0;
}

void InputManager::Poll(const InputState& input) {
    for (const auto& [key, button] : keyMap) {
        KeyStats stats = KeyStats::None;
        // Down is tested first, so a key pressed and released within one frame reads Down, and
        // None in the next if nothing else happens.
        if (input.KeyWentDown(key))
            stats = KeyStats::Down;
        else if (input.KeyWentUp(key))
            stats = KeyStats::Up;
        else if (input.KeyHeld(key))
            stats = KeyStats::Hold;
        SetKey(button, stats);
    }
}

}  // namespace Lumo
