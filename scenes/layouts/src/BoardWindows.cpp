// The board screen's pop-ups: busy overlay, result and score, menus, alert.

#include <string>
#include <utility>
#include <vector>

#include "BoardLayoutParts.h"
#include "Lumo/Button.h"
#include "Lumo/Canvas.h"
#include "Lumo/Collider.h"
#include "Lumo/Image.h"
#include "Lumo/Label.h"
#include "scenes/Artwork.h"
#include "scenes/layouts/BoardLayout.h"
#include "scenes/layouts/UiKit.h"

namespace Scenes::BoardParts {

using namespace Ui;

namespace {

// A hidden full-screen node that dims what lies below and keeps taps off it.
Lumo::Node* AddShade(Lumo::Node* parent, const std::string& name, Lumo::Color colour) {
    // Children are added to the returned node later. It starts inactive, so a pop-up built on it
    // stays off screen until this one node is activated.
    Lumo::Node* node = parent->AddChild(name);
    auto* shade = node->AddComponent<Lumo::Image>();
    shade->color = colour;
    shade->SetSize(Lumo::kCanvasWidth, Lumo::kCanvasHeight);
    // The collider spans the whole canvas, not just the window drawn on it, so a tap beside the
    // window is caught as well.
    node->AddComponent<Lumo::Collider>(Lumo::kCanvasWidth, Lumo::kCanvasHeight);
    node->SetActive(false);
    return node;
}

// The child is always called "Window", the name WindowButton and AddAlert search for; renaming it
// here breaks those lookups. The panel texture is generated at the window's own size, with any
// fraction cut off by the int casts.
Lumo::Node* AddWindow(Lumo::Node* parent, Lumo::Vec2 position, Lumo::Vec2 size) {
    Lumo::Node* window = AddImage(parent, "Window", "", position, size);
    window->GetComponent<Lumo::Image>()->SetTexture(
        RoundedPanel(int(size.x), int(size.y), Palette::kCream, Palette::kWood));
    return window;
}

// Sets overlay and mark one by one, leaving the struct's frames list alone; AddBoardPictures fills
// that list. The mark starts on busy frame 1 and takes its size from that frame's artwork.
void AddLockView(Lumo::Node* scaleObj, BoardBusyNodes& nodes) {
    Lumo::Node* lock = AddShade(scaleObj, "LockViewObj", {0, 0, 0, 0.18f});
    const std::string first = SpriteNames::BusyFrame(1);
    nodes.overlay = lock;
    nodes.mark = AddImage(lock, "LockMarkObj", first, {0, kGameBoardCentreY}, ArtworkSize(first))
                     ->GetComponent<Lumo::Image>();
}

// AddLabel hands back a node; the callers here keep the Label on it so that they can change the
// text later.
Lumo::Label* LabelOf(Lumo::Node* node) {
    return node->GetComponent<Lumo::Label>();
}

// Makes two separate pop-ups: the result window on its own shade, and a score strip hung directly
// on scaleObj with a separate active flag. Measured from the board centre, the window covers -120
// to 240 and the strip -260 to -140, so 20 units stay free between them when both are shown.
// Changing either height or position has to keep that gap.
void AddResultWindows(Lumo::Node* scaleObj, BoardResultNodes& nodes) {
    Lumo::Node* result = AddShade(scaleObj, "GameResultWnd", Palette::kShade);
    Lumo::Node* window = AddWindow(result, {0, kGameBoardCentreY + 60}, {620, 360});
    AddLabel(window, "Title", "対局結果", 34, {0, 128}, Palette::kWood);
    nodes.window = result;
    nodes.sentence = LabelOf(AddLabel(window, "GameResultLb1", "", 44, {0, 44}, Palette::kAccent));
    nodes.closing = LabelOf(AddLabel(window, "GameResultLb2", "", 32, {0, -28}));
    nodes.close = AddButton(window, "CloseBtn", "閉じる", {0, -116}, {260, 88})->GetComponent<Lumo::Button>();

    // No shade and no collider are added for the strip, so it neither dims the board nor adds a
    // tap area of its own.
    Lumo::Node* score = AddImage(scaleObj, "GameJiaiWnd", "", {0, kGameBoardCentreY - 200}, {620, 120});
    score->GetComponent<Lumo::Image>()->SetTexture(RoundedPanel(620, 120, Palette::kCream, Palette::kWood));
    // The strip has two halves of stone, caption and number. White's x positions are black's plus
    // 310: -250, -185, -95 become 60, 125, 215.
    const float stone = 56;
    AddImage(score, "BlackStone", std::string(SpriteNames::kBlackStone19), {-250, 0}, {stone, stone});
    AddLabel(score, "BlackCaption", "黒", 34, {-185, 0});
    nodes.black = LabelOf(AddLabel(score, "GameJiaiBLb", "", 46, {-95, 0}, Palette::kAccent));
    AddImage(score, "WhiteStone", std::string(SpriteNames::kWhiteStone19), {60, 0}, {stone, stone});
    AddLabel(score, "WhiteCaption", "白", 34, {125, 0});
    nodes.white = LabelOf(AddLabel(score, "GameJiaiWLb", "", 46, {215, 0}, Palette::kAccent));
    score->SetActive(false);
    nodes.score = score;
}

// The holder must have a "Window" child that contains a button node of exactly this name, because
// each result in the chain is used straight away. Call it only after the window's buttons have
// been added.
Lumo::Button* WindowButton(Lumo::Node* holder, const std::string& name) {
    return holder->FindChild("Window")->FindChild(name)->GetComponent<Lumo::Button>();
}

// A menu window of buttons stacked from the top.
Lumo::Node* AddMenu(Lumo::Node* scaleObj, const std::string& name,
                    const std::vector<std::pair<std::string, std::string>>& items) {
    // Each item pairs the button's node name with the text shown on it. The names are what
    // WindowButton looks up afterwards, so they must stay in step with the lists in AddMenus.
    Lumo::Node* menu = AddShade(scaleObj, name, Palette::kShade);
    constexpr float kRow = 104;
    // Each button takes a row of 104, and 120 is added for the title and margins: four items give
    // a height of 536, seven give 848.
    const float height = kRow * float(items.size()) + 120;
    Lumo::Node* window = AddWindow(menu, {0, kGameBoardCentreY}, {480, height});
    AddLabel(window, "Title", "メニュー", 36, {0, height / 2 - 50}, Palette::kWood);
    // This comes to height / 2 - 140, the centre of the first button. With four items the buttons
    // sit at 128, 24, -80 and -184; the last one ends at -228, 40 above the window's lower edge at
    // -268. That margin is 40 for any number of items, so adding one needs no other change.
    float y = height / 2 - 100 - kRow / 2 + 12;
    for (const auto& [button, text] : items) {
        AddButton(window, button, text, {0, y}, {380, 88});
        y -= kRow;
    }
    return menu;
}

// Both menus use names such as "SaveBtn" and "CancelBtn". They don't clash, because each lookup
// starts from its own menu node.
void AddMenus(Lumo::Node* scaleObj, BoardMenuNodes& nodes) {
    Lumo::Node* play = AddMenu(scaleObj, "PlayMenuObj",
                               {{"SaveBtn", "棋譜を保存"},
                                {"PauseBtn", "設定"},
                                {"ExitBtn", "対局をやめる"},
                                {"CancelBtn", "キャンセル"}});
    // The values are matched to the struct's members by position. Most are buttons of the same
    // type, so a swapped pair would compile and wire the wrong action.
    nodes.play = {play, WindowButton(play, "SaveBtn"), WindowButton(play, "PauseBtn"),
                  WindowButton(play, "ExitBtn"), WindowButton(play, "CancelBtn")};
    Lumo::Node* replay = AddMenu(scaleObj, "RePlayMenuObj",
                                 {{"ReplayBtn", "ここから打つ"},
                                  {"NewGameBtn", "新しい対局"},
                                  {"SaveBtn", "棋譜を保存"},
                                  {"PauseBtn", "設定"},
                                  {"ExitBtn", "対局をやめる"},
                                  {"KifuExitBtn", "タイトルへ"},
                                  {"CancelBtn", "キャンセル"}});
    // Positional again: the order here has to follow the struct, not the order of the buttons on
    // screen.
    nodes.replay = {replay,
                    WindowButton(replay, "ReplayBtn"),
                    WindowButton(replay, "NewGameBtn"),
                    WindowButton(replay, "SaveBtn"),
                    WindowButton(replay, "PauseBtn"),
                    WindowButton(replay, "ExitBtn"),
                    WindowButton(replay, "KifuExitBtn"),
                    WindowButton(replay, "CancelBtn")};
}

// The Yes/No window of the kit with an OK button beside Yes and No; the screen shows the pair
// or the single button.
void AddAlert(Lumo::Node* scaleObj, BoardAlertNodes& nodes) {
    Lumo::Node* alert = AddAlertWindow(scaleObj, "AlertWndObj", "", AlertKind::YesNo);
    // The button goes inside the kit's "Window" node, where WindowButton finds it the same way as
    // Yes and No.
    AddButton(alert->FindChild("Window"), "OkBtn", "OK", {0, -100}, {280, 96});
    // Replaces the whole struct at once, so anything stored in it earlier is lost. The "Message"
    // label comes from the kit's alert window.
    nodes = {alert, alert->FindChild("Window")->FindChild("Message")->GetComponent<Lumo::Label>(),
             WindowButton(alert, "YesBtn"), WindowButton(alert, "NoBtn"), WindowButton(alert, "OkBtn")};
}

}  // namespace

// Each helper fills its own part of nodes with plain pointers into the tree under scaleObj. The
// helpers don't use each other's results, so their order only decides the order of the siblings.
void AddBoardWindows(Lumo::Node* scaleObj, BoardScreenNodes& nodes) {
    AddLockView(scaleObj, nodes.busy);
    AddResultWindows(scaleObj, nodes.result);
    AddMenus(scaleObj, nodes.menus);
    AddAlert(scaleObj, nodes.alert);
}

}  // namespace Scenes::BoardParts
