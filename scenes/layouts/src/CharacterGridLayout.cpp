/*
 * Builds a panel with a grid of twelve character slots, and draws in code the picture the slots
 * start with. BuildCharacterSelectPanel extends the general grid panel with one more button. All
 * slots share a single texture, drawn on first use and kept for the rest of the run.
 */
#include "scenes/layouts/CharacterGridLayout.h"

#include <algorithm>
#include <cmath>

#include "Lumo/Button.h"
#include "Lumo/Collider.h"
#include "Lumo/GridLayout.h"
#include "Lumo/Image.h"
#include "scenes/layouts/UiKit.h"

namespace Scenes {

using namespace Ui;

namespace {

// Twelve slots in three columns make four rows.
constexpr int kSlots = 12;
constexpr int kColumns = 3;
constexpr float kCell = 200;
constexpr float kGap = 24;

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

// Every caller gets the same texture object, so writing to its pixels would change each image that
// still shows it. Give a slot its own texture instead.
Lumo::TexturePtr DefaultCharacterPicture() {
    static Lumo::TexturePtr picture;
    if (picture) return picture;
    constexpr int kSize = 200;
    picture = Lumo::Texture::Create(kSize, kSize);
    Lumo::Color32* px = picture->MutableTopDownPixels();
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float fx = x + 0.5f, fy = y + 0.5f;
            // A rounded card with a pale silhouette: head and shoulders.
            const float qx = std::max(std::abs(fx - 100) - 80, 0.0f),
                        qy = std::max(std::abs(fy - 100) - 80, 0.0f);
            // Distance is measured from an inner square of half side 80, which gives corners of
            // radius 20. The extra 0.5 softens the edge over one pixel: the middle of a side stays
            // opaque, while corner pixel (0, 0) is about 27.6 away and becomes transparent.
            const float card = Clamp01(20.5f - std::sqrt(qx * qx + qy * qy));
            const float head = Clamp01(34.5f - std::hypot(fx - 100, fy - 82));
            // The shoulders are a large disc cut off at y 196, leaving four rows of plain card
            // below. The disc starts near y 128 and the head ends near 116, so a strip of card
            // separates them.
            const float body = Clamp01(62.5f - std::hypot(fx - 100, fy - 190)) * (fy < 196 ? 1.0f : 0.0f);
            const float figure = std::max(head, body);
            const auto mix = [&](float paper, float shape) {
                return static_cast<std::uint8_t>(255 * (paper + (shape - paper) * figure));
            };
            px[y * kSize + x] = {mix(0.90f, 0.80f), mix(0.86f, 0.76f), mix(0.80f, 0.72f),
                                 static_cast<std::uint8_t>(255 * card)};
        }
    }
    picture->MarkChanged();
    return picture;
}

Lumo::Node* BuildCharacterGridPanel(Lumo::Node* parent, const std::string& name, const std::string& title) {
    Lumo::Node* panel = AddPanel(parent, name);
    AddHeaderWithBack(panel, title);

    Lumo::Node* grid = panel->AddChild("chaGrid");
    const float width = kColumns * kCell + (kColumns - 1) * kGap;
    // The grid's origin is the centre of the first cell. The width is 3 * 200 + 2 * 24 = 648, so x
    // is -324 + 100 = -224, which centres the three columns on the panel.
    grid->SetLocalPosition(-width / 2 + kCell / 2, 400);
    auto* layout = grid->AddComponent<Lumo::GridLayout>();
    // The layout's cell size is the step between slots, so it includes the gap.
    layout->cellWidth = kCell + kGap;
    layout->cellHeight = kCell + kGap;
    layout->maxPerLine = kColumns;
    for (int slot = 1; slot <= kSlots; ++slot) {
        // Nodes are named "1" to "12", counting from one. Their position is left to the grid
        // layout.
        Lumo::Node* button = AddImage(grid, std::to_string(slot), "", {0, 0}, {kCell, kCell});
        button->GetComponent<Lumo::Image>()->SetTexture(DefaultCharacterPicture());
        button->AddComponent<Lumo::Collider>(kCell, kCell, "chabtn");
        button->AddComponent<Lumo::Button>();
    }
    AddArrowButton(panel, "LeftBtn", false, {-250, -460});
    AddArrowButton(panel, "RightBtn", true, {250, -460});
    return panel;
}

Lumo::Node* BuildCharacterSelectPanel(Lumo::Node* parent) {
    Lumo::Node* panel = BuildCharacterGridPanel(parent, "ChaSelPanel", "対局相手を選ぶ");
    // Fits between the two arrows on the same line: it reaches 170 to each side, and the arrows
    // are centred at 250.
    AddButton(panel, "TwoPlayerBtn", "ふたりで対局", {0, -460}, {340, 84});
    return panel;
}

}  // namespace Scenes
