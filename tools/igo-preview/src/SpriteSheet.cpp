#include "SpriteSheet.h"

#include "scenes/Artwork.h"

#include "Lumo/Canvas.h"
#include "Lumo/ClipPanel.h"
#include "Lumo/Image.h"
#include "Lumo/Label.h"
#include "Lumo/Node.h"

#include <algorithm>

namespace Preview {
namespace {

constexpr int kColumns = 4;
constexpr float kCellWidth = Lumo::kCanvasWidth / kColumns;
constexpr float kCellHeight = 156;
constexpr float kPictureBox = 100;

// Sprites a little larger than the box are scaled to fit; much larger ones
// (the boards) show their top-left corner at full size through a clip window,
// since scaled far down they would say little about the drawing.
void AddPicture(Lumo::Node& cell, const Scenes::ArtworkEntry& entry) {
    Lumo::Node* window = cell.AddChild("window");
    window->SetLocalPosition(0, 14);
    Lumo::Node* picture = window->AddChild("picture");
    auto* image = picture->AddComponent<Lumo::Image>();
    image->SetSprite(entry.name);
    const float largest = std::max(entry.size.x, entry.size.y);
    if (largest <= 2 * kPictureBox) {
        const float fit = std::min(1.0f, kPictureBox / largest);
        image->SetSize(entry.size.x * fit, entry.size.y * fit);
        return;
    }
    image->SetSize(entry.size.x, entry.size.y);
    const float half = kPictureBox / 2;
    window->AddComponent<Lumo::ClipPanel>()->clipRect = {-half, -half, kPictureBox, kPictureBox};
    image->pivot = {0, 1};
    picture->SetLocalPosition(-half, half);
}

}  // namespace

void BuildSpriteSheet(Lumo::Node& root) {
    const auto& catalogue = Scenes::ArtworkCatalogue();
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        Lumo::Node* cell = root.AddChild(catalogue[i].name);
        cell->SetLocalPosition(-Lumo::kCanvasWidth / 2 + kCellWidth * (column + 0.5f),
                               Lumo::kCanvasHeight / 2 - kCellHeight * (row + 0.5f) - 14);
        AddPicture(*cell, catalogue[i]);
        Lumo::Node* caption = cell->AddChild("caption");
        caption->SetLocalPosition(0, -54);
        auto* label = caption->AddComponent<Lumo::Label>();
        label->text = catalogue[i].name;
        label->fontSize = 22;
        label->color = {0.95f, 0.92f, 0.86f, 1};
    }
}

}  // namespace Preview
