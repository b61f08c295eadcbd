/*
 * Checks the InputManager component, which turns the scene's key events into a status per button:
 * Down, Hold, Up or None. A test calls Create to put the component in its scene, steps frames with
 * key events and reads the result through static functions. Those functions are also called with
 * no instance present, where they must still give an answer.
 */
#include "Lumo/InputManager.h"
#include "SceneFixture.h"

#include <vector>

using namespace Lumo;

namespace {

// Each test's scene takes its InputManager with it, which clears ME.
class InputManagerTest : public SceneFixture {
  protected:
    static InputEvent KeyDown(Key k) { return InputEvent::KeyEvent(InputEventType::KeyDown, k); }
    static InputEvent KeyUp(Key k) { return InputEvent::KeyEvent(InputEventType::KeyUp, k); }
};

TEST_F(InputManagerTest, CreateMakesOneNodeOnly) {
    InputManager::Create(scene);
    // The second call must notice the first one's node: the root keeps a single child, and ME is
    // the component on it.
    InputManager::Create(scene);
    EXPECT_NE(Root()->FindChild("InputManager"), nullptr);
    EXPECT_EQ(Root()->ChildCount(), 1u);
    EXPECT_EQ(InputManager::ME, Root()->FindChild("InputManager")->GetComponent<InputManager>());
}

TEST_F(InputManagerTest, KeyMapFollowsTheTableOrder) {
    InputManager::Create(scene);
    Step();
    // The vectors compare element by element, so order counts. Key and button letters differ:
    // keyboard D is button A, which is why the tests below send Key::D to move InputKeyType::A.
    const std::vector<std::pair<Key, InputKeyType>> expected{
        {Key::Up, InputKeyType::Up},       {Key::Down, InputKeyType::Down}, {Key::Left, InputKeyType::Left},
        {Key::Right, InputKeyType::Right}, {Key::D, InputKeyType::A},       {Key::S, InputKeyType::B},
        {Key::W, InputKeyType::X},         {Key::A, InputKeyType::Y},       {Key::Q, InputKeyType::L},
        {Key::E, InputKeyType::R},         {Key::Z, InputKeyType::Start},   {Key::C, InputKeyType::Select}};
    EXPECT_EQ(InputManager::ME->keyMap, expected);
    EXPECT_FALSE(InputManager::CheckPadState());
}

TEST_F(InputManagerTest, HeldKeyReadsDownHoldHoldThenUpThenNone) {
    InputManager::Create(scene);
    Step();
    // Sets a known starting status before the first press.
    InputManager::SetKey(InputKeyType::A, KeyStats::None);
    std::vector<KeyStats> seen;
    StepWith({KeyDown(Key::D)});
    seen.push_back(InputManager::GetKey(InputKeyType::A));
    EXPECT_TRUE(InputManager::isKey(InputKeyType::A));
    Step();
    seen.push_back(InputManager::GetKey(InputKeyType::A));
    Step();
    seen.push_back(InputManager::GetKey(InputKeyType::A));
    StepWith({KeyUp(Key::D)});
    seen.push_back(InputManager::GetKey(InputKeyType::A));
    // In the release frame the status is Up, but isKey already says the button is not pressed.
    EXPECT_FALSE(InputManager::isKey(InputKeyType::A));
    Step();
    seen.push_back(InputManager::GetKey(InputKeyType::A));
    EXPECT_EQ(seen, (std::vector<KeyStats>{KeyStats::Down, KeyStats::Hold, KeyStats::Hold, KeyStats::Up,
                                           KeyStats::None}));
}

TEST_F(InputManagerTest, PressAndReleaseInOneFrameReadsDown) {
    InputManager::Create(scene);
    Step();
    // When both events share a frame, the press wins, so a quick tap is not lost.
    StepWith({KeyDown(Key::Z), KeyUp(Key::Z)});
    EXPECT_EQ(InputManager::GetKey(InputKeyType::Start), KeyStats::Down);
}

TEST_F(InputManagerTest, StatusIsFreshForUpdatesOfTheSameFrame) {
    std::vector<KeyStats> seenByEarlierNode;
    struct Reader : ComponentOf<Reader> {
        std::vector<KeyStats>* out = nullptr;
        void OnUpdate(const FrameTime&) override {
            // Runs in the update of a node that comes before the manager in the tree. If statuses
            // were refreshed only in the manager's own turn, this would still read the value of
            // the frame before.
            out->push_back(InputManager::GetKey(InputKeyType::Select));
        }
    };
    Root()->AddChild("screen")->AddComponent<Reader>()->out = &seenByEarlierNode;
    InputManager::Create(scene);  // after the screen in tree order
    Step();
    StepWith({KeyDown(Key::C)});
    EXPECT_EQ(seenByEarlierNode.back(), KeyStats::Down);
}

TEST(InputManagerStatics, NoInstanceOutlivesItsScene) {
    // No fixture is used here, so no scene exists, whatever order the tests run in.
    EXPECT_EQ(InputManager::ME, nullptr);
}

TEST(InputManagerStatics, UnpolledButtonIsNone) {
    // 99 matches no entry of the key map, so the lookup must fall back to None.
    EXPECT_EQ(InputManager::GetKey(static_cast<InputKeyType>(99)), KeyStats::None);
    EXPECT_FALSE(InputManager::isKey(static_cast<InputKeyType>(99)));
}

}  // namespace
