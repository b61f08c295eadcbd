/*
 * Builds the node tree of the game board screen and records pointers to its parts in a
 * BoardScreenNodes component on the panel, so that later code need not search for them by name.
 * BuildGamePanel is the entry point: it creates the panel, hangs nearly everything under one
 * "ScaleObj" node and passes that node to a helper for each area, which adds children and fills
 * its own part of the component. The parts of all modes are built up front, live play, replay,
 * gallery and result alike. Many start inactive, and several share the same place on the canvas,
 * so showing the right ones is left to the screen's user.
 */
#include "scenes/layouts/BoardLayout.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "BoardLayoutParts.h"
#include "Lumo/Button.h"
#include "Lumo/Canvas.h"
#include "Lumo/CanvasGroup.h"
#include "Lumo/Collider.h"
#include "Lumo/EventListener.h"
#include "Lumo/Image.h"
#include "Lumo/Label.h"
#include "Lumo/Tween.h"
#include "scenes/Artwork.h"
#include "scenes/BoardViewLayout.h"
#include "scenes/layouts/UiKit.h"

namespace Scenes {

using namespace Ui;
using namespace BoardParts;

namespace {

constexpr Lumo::Color kTableTop{0.23f, 0.17f, 0.12f, 1};
constexpr Lumo::Color kTableBottom{0.12f, 0.09f, 0.07f, 1};
constexpr Lumo::Color kCursorLine{0.86f, 0.16f, 0.12f, 0.9f};
constexpr float kIndicatorX = -272;
constexpr float kPlayerPanelX = -24;

// Prepares the zoom from normal to double size but leaves it disabled, so the board stays at scale
// 1 until the tween is switched on.
void AddZoomTween(Lumo::Node* bg) {
    auto* zoom = bg->AddComponent<Lumo::TweenScale>();
    zoom->startValue = Lumo::Vec3::One();
    zoom->endValue = {2, 2, 2};
    zoom->playTime = 0.3f;
    zoom->SetEnabled(false);
}

// Drag targets on the lattice of the point views, named like them.
Lumo::Node* AddLineTouchArea(Lumo::Node* cursor, const BoardGeometry& geometry) {
    // The line count in the name keeps the areas of the three board sizes apart, since all of them
    // are children of the same cursor node.
    const std::string n = std::to_string(geometry.lines);
    Lumo::Node* area = cursor->AddChild("LineTouchArea" + n);
    area->AddComponent<Lumo::EventListener>();
    // Each target is a square one spacing wide, so neighbours meet edge to edge and a drag across
    // the board finds no gap between points.
    const float w = geometry.spacing;
    for (int y = 0; y < geometry.lines; ++y) {
        // Rows and targets are named from 1 while the loops count from 0: the point x = 2, y = 0
        // is the node "1/3", row first. Code that reads a point back from the names has to
        // subtract 1.
        Lumo::Node* row = area->AddChild(std::to_string(y + 1));
        for (int x = 0; x < geometry.lines; ++x) {
            Lumo::Node* target = row->AddChild(std::to_string(x + 1));
            const Lumo::Vec2 at = geometry.PointOffset(x, y);
            target->SetLocalPosition(at.x, at.y);
            target->AddComponent<Lumo::Collider>(w, w);
            auto* image = target->AddComponent<Lumo::Image>();
            image->SetSize(w, w);
            image->color = Lumo::Color::Clear();
        }
    }
    area->SetActive(false);
    return area;
}

// A cross-hair line and the anchors that put it on each row (H) or column (V).
Lumo::Node* AddCursorLine(Lumo::Node* cursor, const BoardGeometry& geometry, bool horizontal,
                          std::vector<Lumo::Node*>& anchorNodes) {
    const std::string name = std::string(horizontal ? "HLine" : "VLine") + std::to_string(geometry.lines);
    // One spacing longer than the distance between the outer lines. With 9 lines set 70 apart,
    // that is 560 + 70 = 630.
    const float length = (geometry.lines - 1) * geometry.spacing + geometry.spacing;
    Lumo::Node* line =
        AddImage(cursor, name, "", {0, 0}, horizontal ? Lumo::Vec2{length, 4} : Lumo::Vec2{4, length});
    line->GetComponent<Lumo::Image>()->color = kCursorLine;
    line->SetActive(false);
    Lumo::Node* anchors = cursor->AddChild(name + "Pos");
    for (int i = 0; i < geometry.lines; ++i) {
        // The diagonal point (i, i) gives the position of row i and of column i at once; a
        // horizontal line takes only its y, a vertical one only its x.
        const Lumo::Vec2 at = geometry.PointOffset(i, i);
        Lumo::Node* anchor = anchors->AddChild(std::to_string(i));
        anchor->SetLocalPosition(horizontal ? 0 : at.x, horizontal ? at.y : 0);
        // Appended in line order, so index i in the vector is line i, counted from 0 like the
        // anchor's name and unlike the touch targets. The vector has to be empty on entry for that
        // to hold.
        anchorNodes.push_back(anchor);
    }
    return line;
}

// Fills boards and cursors in parallel: index 0 is the 9-line board, 1 the 13-line and 2 the
// 19-line in both arrays. A change to the order of kSizes moves the meaning of every index.
void AddBoards(Lumo::Node* scaleObj, BoardScreenNodes& nodes) {
    std::array<BoardSizeNodes, 3>& boards = nodes.boards;
    Lumo::Node* holder = scaleObj->AddChild("BoardHolder");
    // Boards and cursor share this offset node, so positions from BoardGeometry::PointOffset fit
    // both without either adding the board's centre.
    holder->SetLocalPosition(0, kGameBoardCentreY);
    constexpr std::array<int, 3> kSizes{9, 13, 19};
    for (std::size_t i = 0; i < kSizes.size(); ++i) {
        const int lines = kSizes[i];
        const BoardView view = BuildBoardView(*holder, lines, "Board" + std::to_string(lines) + "Obj");
        // The tween sits on the board's "bg" node. The cursor is built outside it, as a child of
        // the holder, so this zoom does not scale the cross-hair or the touch areas.
        AddZoomTween(view.bg);
        view.grid->AddComponent<Lumo::EventListener>();  // one listener serves every point
        view.view->SetActive(false);
        boards[i].view = view;
        boards[i].gallery = view.bg->FindChild("Gallery");
    }
    Lumo::Node* cursor = holder->AddChild("Cursor");
    for (std::size_t i = 0; i < kSizes.size(); ++i) {
        const BoardGeometry geometry = BoardGeometry::For(kSizes[i]);
        BoardCursorNodes& lines = nodes.cursors[i];
        lines.area = AddLineTouchArea(cursor, geometry);
        lines.hLine = AddCursorLine(cursor, geometry, true, lines.hAnchors);
        lines.vLine = AddCursorLine(cursor, geometry, false, lines.vAnchors);
    }
    // The marker templates hang from ScaleObj itself, not from the holder, so the holder's offset
    // does not apply to them.
    for (std::size_t i = 0; i < kSizes.size(); ++i)
        boards[i].markers = BuildMarkerTemplates(*scaleObj, kSizes[i]);
}

// Takes the size from the artwork, so the indicator is shown in the proportions of its sprite.
Lumo::Node* AddIndicator(Lumo::Node* scaleObj, const std::string& name, std::string_view sprite, float y) {
    return AddImage(scaleObj, name, std::string(sprite), {kIndicatorX, y}, ArtworkSize(sprite));
}

// A player panel: the background picture and, beside it to the right, the computer's level and
// the captured count. On the human's plate the medallion at the left holds the player's stone and
// the rest of the plate the player's name: "あなた" against the computer, "プレイヤー" with the
// number "1p2p" in a two-player game. The screen shows the parts that belong to the game.
constexpr float kMedallionX = -100;
// Offsets are from the plate's centre. The plate is 320 wide and reaches from -160 to 160; the
// stone covers -140 to -60, which leaves the name the room to its right.
constexpr float kPlateNameX = 52;
constexpr float kPlateNameSize = 32;
constexpr float kPlateStoneSize = 80;
constexpr const char* kPlayerCaption = "プレイヤー";

void AddPlayerNumber(Lumo::Node* panel) {
    // "プレイヤー" and the number read as one word centred on the name's place.
    const float caption = EstimatedTextWidth(kPlayerCaption, kPlateNameSize);
    const float digit = EstimatedTextWidth("1", kPlateNameSize);
    // Left edge of the caption and digit together. If they measure 160 and 16, the pair is 176
    // wide and runs from 52 - 88 = -36 to 140, between the stone and the plate's right edge.
    const float left = kPlateNameX - (caption + digit) / 2;
    Lumo::Node* number =
        AddLabel(panel, "1p2p", "", kPlateNameSize, {left + caption + digit / 2, 0}, Palette::kInk);
    // A child of the number, so both are shown or hidden through one node, and its position is
    // relative to the digit. With the same widths the digit is centred at 132 and the caption at
    // 132 - 88 = 44, which is left + 80.
    AddLabel(number, "Caption", kPlayerCaption, kPlateNameSize, {-(caption + digit) / 2, 0}, Palette::kInk);
}

// "アゲハマ" and the count after it, a little apart. The count keeps its larger size (it is what
// the eye looks for); the caption sits a step lower so the two share a baseline.
constexpr float kDeadCountX = 280;
constexpr float kDeadCountY = -27;
constexpr float kDeadCaptionSize = 26;
constexpr float kDeadCaptionGap = 10;
constexpr const char* kDeadCaption = "アゲハマ";

// Sets the caption by its right end and the count by its left end, so the gap between them stays
// the same however many digits the count has. With a caption 104 wide, its centre is 280 - 10 - 52
// = 218 and its right end 270, 10 short of the count.
void AddCapturedCount(Lumo::Node* panel) {
    const float caption = EstimatedTextWidth(kDeadCaption, kDeadCaptionSize);
    AddLabel(panel, "DeadCaption", kDeadCaption, kDeadCaptionSize,
             {kDeadCountX - kDeadCaptionGap - caption / 2, kDeadCountY - 3}, Palette::kCream);
    Lumo::Node* dead = AddLabel(panel, "DeadLb", "0", 40, {kDeadCountX, kDeadCountY}, Palette::kCream);
    auto* label = dead->GetComponent<Lumo::Label>();
    label->alignment = Lumo::TextAlignment::Left;
    // The pivot at the left edge makes kDeadCountX the start of the number rather than its centre,
    // so a longer count grows to the right, away from the caption.
    label->pivot = {0, 0.5f};
}

// Looks up a part by name and uses the result at once, so the child has to be added to the panel
// before this is called and the names have to match exactly.
template <class T>
T* PartOf(Lumo::Node* panel, const std::string& name) {
    return panel->FindChild(name)->GetComponent<T>();
}

// Builds one player's plate with the parts for every kind of game. The level picture and the
// captured count have offsets beyond the plate's half width of 160, so they stand to its right,
// one above the other.
BoardPlayerPanelNodes AddPlayerPanel(Lumo::Node* scaleObj, const std::string& name, float y) {
    Lumo::Node* panel = AddImage(scaleObj, name, "", {kPlayerPanelX, y}, kPlayerPanelSize);
    AddImage(panel, "PlayerStone", std::string(SpriteNames::kBlackStone9), {kMedallionX, 0},
             {kPlateStoneSize, kPlateStoneSize})
        ->SetActive(false);
    AddLabel(panel, "PlayerName", "あなた", kPlateNameSize, {kPlateNameX, 0}, Palette::kInk)
        ->SetActive(false);
    AddPlayerNumber(panel);
    AddImage(panel, "ComLv", "", {248, 28}, {120, 35});
    AddCapturedCount(panel);
    // Filled by position, so the order has to follow the fields of BoardPlayerPanelNodes. The two
    // labels, like the two images, have the same type, and swapping them would still compile.
    return {panel,
            PartOf<Lumo::Label>(panel, "DeadLb"),
            PartOf<Lumo::Label>(panel, "1p2p"),
            PartOf<Lumo::Image>(panel, "ComLv"),
            PartOf<Lumo::Image>(panel, "PlayerStone"),
            panel->FindChild("PlayerName")};
}

// Each row pairs a turn indicator with a player panel at the same height. The indicators start
// with their waiting pictures, white at the top and black at the bottom.
void AddPlayerRows(Lumo::Node* scaleObj, BoardPlayerNodes& nodes) {
    nodes.orderTop = AddIndicator(scaleObj, "OrderTopItem", SpriteNames::kWhiteWaiting, kTopRowY)
                         ->GetComponent<Lumo::Image>();
    nodes.top = AddPlayerPanel(scaleObj, "PocketTopItem1", kTopRowY);
    nodes.orderBottom = AddIndicator(scaleObj, "OrderBottomItem", SpriteNames::kBlackWaiting, kBottomRowY)
                            ->GetComponent<Lumo::Image>();
    nodes.bottom = AddPlayerPanel(scaleObj, "PocketBottomItem1", kBottomRowY);
}

// In replay the turn indicators are hidden and the counter takes the top one's place.
void AddMoveCounter(Lumo::Node* scaleObj, BoardMoveCounterNodes& nodes) {
    // Moved 2 left of the indicators' x to clear the player panel: the window is 176 wide and ends
    // at -274 + 88 = -186, while the panel begins at -24 - 160 = -184.
    Lumo::Node* window = AddImage(scaleObj, "KifuStepWnd", "", {kIndicatorX - 2, kTopRowY}, {176, 112});
    // The texture is drawn for exactly the window's size, so both pairs of numbers have to change
    // together or the rounded corners are stretched.
    window->GetComponent<Lumo::Image>()->SetTexture(RoundedPanel(176, 112, Palette::kCream, Palette::kWood));
    AddLabel(window, "Caption", "手数", 24, {0, 30});
    Lumo::Node* current = AddLabel(window, "KifuStepLB", "", 40, {-30, -14}, Palette::kAccent);
    AddLabel(window, "Slash", "/", 30, {12, -16});
    Lumo::Node* total = AddLabel(window, "KifuStepTotalLB", "", 30, {48, -16});
    window->SetActive(false);
    nodes = {window, current->GetComponent<Lumo::Label>(), total->GetComponent<Lumo::Label>()};
}

// Uses the heights of the two player rows, name and percentage at the top and the button at the
// bottom, so it is meant to stand in their place. One parent node switches the whole group, which
// starts hidden.
void AddGalleryInfo(Lumo::Node* scaleObj, BoardGalleryInfoNodes& nodes) {
    Lumo::Node* info = scaleObj->AddChild("GalInfoObj");
    nodes.panel = info;
    nodes.name = AddImage(info, "name", "", {-80, kTopRowY}, {420, 84})->GetComponent<Lumo::Image>();
    nodes.percentage = AddLabel(info, "PercentageNum", "", 60, {250, kTopRowY}, Palette::kCream)
                           ->GetComponent<Lumo::Label>();
    nodes.back =
        AddButton(info, "BackBtn", "結果を見る", {0, kBottomRowY}, {320, 96})->GetComponent<Lumo::Button>();
    info->SetActive(false);
}

// The toolbar: the menu button at the left end in every mode, and the buttons of each mode spread
// evenly over the rest. The labels share one size, chosen so that "メニュー" fits its button.
constexpr float kToolbarHeight = 128;
constexpr float kToolbarItemHeight = 92;
constexpr float kToolbarEdge = 4;
constexpr float kToolbarGap = 9;
constexpr float kToolbarMenuWidth = 128;
constexpr float kToolbarStepWidth = 112;
constexpr float kToolbarFontSize = 26;
constexpr float kCorrectionHintWidth = 200;  // two short lines of the hint's size
constexpr float kCorrectionHintFontSize = 24;

Lumo::Button* AddToolbarItem(Lumo::Node* toolbar, const std::string& name, const std::string& text, float x,
                             float width) {
    Lumo::Node* item = AddButton(toolbar, name, text, {x, 0}, {width, kToolbarItemHeight});
    // Replaces the size AddButton chose, so that labels start from the toolbar's common size and
    // shrink only where the text is too wide. "メニュー" has 128 - 24 = 104 to fit in, just four
    // full-width characters of 26.
    item->FindChild("Text")->GetComponent<Lumo::Label>()->fontSize =
        FittedFontSize(text, kToolbarFontSize, width - 2 * kButtonTextInset);
    return item->GetComponent<Lumo::Button>();
}

constexpr float kToolbarRight = Lumo::kCanvasWidth / 2 - kToolbarEdge;

// One mode's buttons, left to right, centred in the room right of the menu button up to `right`:
// as wide as they can be, up to `maxWidth`.
std::vector<Lumo::Button*> AddToolbarItems(Lumo::Node* toolbar,
                                           const std::vector<std::pair<std::string, std::string>>& items,
                                           float maxWidth = Lumo::kCanvasWidth, float right = kToolbarRight) {
    const float left = -Lumo::kCanvasWidth / 2 + kToolbarEdge + kToolbarMenuWidth + kToolbarGap;
    const float count = float(items.size());
    // The gaps, one fewer than the buttons, come off the room before it is shared out. Five
    // buttons in a room of 536 get (536 - 36) / 5 = 100 each, unless maxWidth is smaller.
    const float width = std::min(maxWidth, (right - left - kToolbarGap * (count - 1)) / count);
    const float span = width * count + kToolbarGap * (count - 1);
    // Centre of the first button. When maxWidth limits the width, the group no longer fills the
    // room and stays centred in it: four buttons of 112 with three gaps span 475.
    float x = (left + right) / 2 - span / 2 + width / 2;
    std::vector<Lumo::Button*> buttons;
    for (const auto& [name, text] : items) {
        buttons.push_back(AddToolbarItem(toolbar, name, text, x, width));
        x += width + kToolbarGap;
    }
    return buttons;
}

// Adds the menu button and then three groups, for play, replay and result, laid out over the same
// stretch of the bar. None of the groups is hidden here, so the screen has to show one at a time.
void AddToolbar(Lumo::Node* scaleObj, BoardToolbarNodes& nodes) {
    Lumo::Node* toolbar =
        AddImage(scaleObj, "PlayToolbar", "", {0, kToolbarY}, {Lumo::kCanvasWidth, kToolbarHeight});
    toolbar->GetComponent<Lumo::Image>()->SetTexture(
        VerticalGradient({0.45f, 0.29f, 0.16f, 1}, {0.30f, 0.18f, 0.09f, 1}));
    toolbar->AddComponent<Lumo::CanvasGroup>();
    nodes.bar = toolbar;
    nodes.itemMenu =
        AddToolbarItem(toolbar, "itemMenu", "メニュー",
                       -Lumo::kCanvasWidth / 2 + kToolbarEdge + kToolbarMenuWidth / 2, kToolbarMenuWidth);
    const std::vector<Lumo::Button*> play = AddToolbarItems(toolbar, {{"itemPass", "パス"},
                                                                      {"itemResign", "投了"},
                                                                      {"itemMata", "待った"},
                                                                      {"itemHint", "ヒント"},
                                                                      {"itemArea", "形勢"}});
    // The indices follow the order of the list above, so inserting or moving a button there means
    // renumbering these lines.
    nodes.itemPass = play[0];
    nodes.itemResign = play[1];
    nodes.itemMata = play[2];
    nodes.itemHint = play[3];
    nodes.itemArea = play[4];
    // The steps through a record stay key-sized rather than stretched.
    const std::vector<Lumo::Button*> steps = AddToolbarItems(
        toolbar, {{"itemFirst", "最初"}, {"itemPrev", "戻る"}, {"itemNext", "進む"}, {"itemLast", "最後"}},
        kToolbarStepWidth);
    nodes.itemFirst = steps[0];
    nodes.itemPrev = steps[1];
    nodes.itemNext = steps[2];
    nodes.itemLast = steps[3];
    // After the game the right end of the bar tells how to correct the count.
    const float hintLeft = kToolbarRight - kCorrectionHintWidth;
    // The result buttons stop one gap short of the hint, whose 200 units are kept free at the
    // right end even while it is hidden.
    const std::vector<Lumo::Button*> result =
        AddToolbarItems(toolbar, {{"itemResultArea", "結果を見る"}, {"itemResultAreaEnd", "棋譜を見る"}},
                        Lumo::kCanvasWidth, hintLeft - kToolbarGap);
    nodes.itemResultArea = result[0];
    nodes.itemResultAreaEnd = result[1];
    Lumo::Node* hint = AddLabel(toolbar, "CorrectionHint", "", kCorrectionHintFontSize,
                                {hintLeft + kCorrectionHintWidth / 2, 0}, Palette::kCream);
    hint->SetActive(false);
    nodes.correctionHint = hint->GetComponent<Lumo::Label>();
}

// A collider the size of the canvas with no picture, inactive until needed. It belongs to the
// panel rather than to ScaleObj, so scaling ScaleObj does not change the area it covers.
Lumo::Node* AddTouchMask(Lumo::Node* panel) {
    Lumo::Node* mask = panel->AddChild("TouchMask");
    mask->AddComponent<Lumo::Collider>(Lumo::kCanvasWidth, Lumo::kCanvasHeight);
    mask->SetActive(false);
    return mask;
}

}  // namespace

// Returns the panel still hidden, as AddPanel makes it.
Lumo::Node* BuildGamePanel(Lumo::Node* parent) {
    Lumo::Node* panel = AddPanel(parent, "GamePanel");
    // Added before any part is built, because the helpers below write their pointers straight into
    // this component.
    auto* nodes = panel->AddComponent<BoardScreenNodes>();
    panel->FindChild("bg")->GetComponent<Lumo::Image>()->SetTexture(
        VerticalGradient(kTableTop, kTableBottom));
    Lumo::Node* scaleObj = panel->AddChild("ScaleObj");
    nodes->scaleObj = scaleObj;
    AddBoards(scaleObj, *nodes);
    AddPlayerRows(scaleObj, nodes->players);
    AddMoveCounter(scaleObj, nodes->moveCounter);
    AddGalleryInfo(scaleObj, nodes->galleryInfo);
    AddToolbar(scaleObj, nodes->toolbar);
    // Comes after AddPlayerRows, so the player nodes passed here are already filled in.
    AddBoardPictures(scaleObj, nodes->players, nodes->busy);
    AddBoardWindows(scaleObj, *nodes);
    nodes->touchMask = AddTouchMask(panel);
    return panel;
}

}  // namespace Scenes
