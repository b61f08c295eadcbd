#pragma once

#include "Lumo/Behaviour.h"
#include "Lumo/InputEvents.h"
#include "Lumo/Signal.h"

#include <map>
#include <utility>
#include <vector>

namespace Lumo {

class Scene;
struct InputState;

enum class InputKeyType {
    Right = 0,
    Down = 1,
    Up = 2,
    Left = 3,
    A = 4,
    B = 5,
    X = 6,
    Y = 7,
    L = 8,
    R = 9,
    Start = 10,
    Select = 11
};
enum class KeyStats { None = 0, Down = 1, Hold = 2, Up = 3 };

// Maps twelve keyboard keys to the logical buttons of a game pad and keeps a four-state status
// per button, refreshed every frame as soon as the frame's input is known.
class InputManager : public Behaviour {
  public:
    static inline InputManager* ME = nullptr;

    InputManager();
    ~InputManager() override;

    // Creates the node "InputManager" (under the scene's root) with one instance, unless one is live.
    static void Create(Scene& scene);

    static KeyStats GetKey(InputKeyType key);
    static bool isKey(InputKeyType key);
    static void SetKey(InputKeyType key, KeyStats stats);
    static bool CheckPadState() { return false; }

    // Keyboard key -> logical button, in polling order (filled at start).
    std::vector<std::pair<Key, InputKeyType>> keyMap;

  protected:
    void OnStart() override;
    void OnBecameActive() override;
    void OnBecameInactive() override;

  private:
    static std::map<InputKeyType, KeyStats>& keystatus();
    void Poll(const InputState& input);

    void Disconnect();

    Scene* m_scene = nullptr;  // the scene polled (a destroyed node no longer knows it)
    Signal<const InputState&>::Connection m_connection = 0;
};

}  // namespace Lumo
