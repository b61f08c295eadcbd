/*
 * Keeps the list of drawn sprites, with their names and sizes in layout units, and paints them
 * into a registry. Boards and small sprites come from two tables, Boards and SmallRecipes, and
 * both the catalogue and the registration walk them, so a sprite added to either table appears in
 * both. The catalogue copies only names and sizes; pixels are drawn when RegisterArtwork runs the
 * recipes at the scale it is given.
 */
#include "scenes/Artwork.h"

#include "art/ControlArt.h"
#include "art/MarkerArt.h"
#include "art/StoneArt.h"
#include "art/WoodBoardArt.h"
#include "scenes/BoardGeometry.h"

#include <cmath>
#include <functional>

namespace Scenes {
namespace {

using Art::StoneColour;

constexpr float kTerritorySide = 24;
constexpr float kLastMoveSide = 16;
constexpr float kJosekiSide = 36;  // the 19-line spacing: the marks are shown on 19 lines only
constexpr float kIndicatorSide = 96;
constexpr Lumo::Vec2 kButtonSize{168, 72};
constexpr float kBusySide = 160;

// Ties a sprite's catalogue entry to the function that draws it, so that name, size and picture
// are changed in one place.
struct Recipe {
    ArtworkEntry entry;
    // Draws the sprite at the given texture size in pixels.
    std::function<Lumo::TexturePtr(int width, int height)> draw;
};

// Rounds to whole pixels but not below 1, so a tiny scale can't ask for an empty texture: 24 units
// at 1.5 give 36, 16 at 0.01 give 1.
int Pixels(float units, float pixelsPerUnit) {
    return std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit)));
}

// A stone is as wide as the gap between lines, so neighbours meet. The colour is captured by value
// because the recipe runs after the loop variable is gone.
void AddStones(std::vector<Recipe>& recipes, int lines, std::string_view black, std::string_view white) {
    const float side = BoardGeometry::For(lines).spacing;
    for (auto [name, colour] : {std::pair{black, StoneColour::Black}, std::pair{white, StoneColour::White}})
        recipes.push_back({{std::string(name), {side, side}},
                           [c = colour](int w, int) { return Art::DrawStoneSprite(w, c); }});
}

void AddBoardIcons(std::vector<Recipe>& recipes) {
    namespace N = SpriteNames;
    for (auto [lines, name] :
         {std::pair{9, N::kBoardIcon9}, std::pair{13, N::kBoardIcon13}, std::pair{19, N::kBoardIcon19}})
        recipes.push_back({{std::string(name), {kValueIconSide, kValueIconSide}},
                           [n = lines](int w, int) { return Art::DrawBoardIcon(w, BoardGeometry::For(n)); }});
}

// Builds the whole list anew at each call but draws nothing: the lambdas wait for a pixel size.
// Those for square sprites ignore the height.
std::vector<Recipe> SmallRecipes() {
    namespace N = SpriteNames;
    std::vector<Recipe> recipes;
    AddBoardIcons(recipes);
    AddStones(recipes, 19, N::kBlackStone19, N::kWhiteStone19);
    AddStones(recipes, 13, N::kBlackStone13, N::kWhiteStone13);
    AddStones(recipes, 9, N::kBlackStone9, N::kWhiteStone9);
    for (auto [name, colour] : {std::pair{N::kBlackTerritory, StoneColour::Black},
                                std::pair{N::kWhiteTerritory, StoneColour::White}})
        recipes.push_back({{std::string(name), {kTerritorySide, kTerritorySide}},
                           [c = colour](int w, int) { return Art::DrawTerritorySquare(w, c); }});
    for (auto [name, colour] :
         {std::pair{N::kBlackJoseki, StoneColour::Black}, std::pair{N::kWhiteJoseki, StoneColour::White}})
        recipes.push_back({{std::string(name), {kJosekiSide, kJosekiSide}},
                           [c = colour](int w, int) { return Art::DrawJosekiMark(w, c); }});
    recipes.push_back({{std::string(N::kLastMoveRect), {kLastMoveSide, kLastMoveSide}},
                       [](int w, int) { return Art::DrawLastMoveSquare(w); }});
    struct Indicator {
        std::string_view name;
        StoneColour colour;
        bool lit;
    };
    for (Indicator i : {Indicator{N::kBlackToMove, StoneColour::Black, true},
                        Indicator{N::kBlackWaiting, StoneColour::Black, false},
                        Indicator{N::kWhiteToMove, StoneColour::White, true},
                        Indicator{N::kWhiteWaiting, StoneColour::White, false}})
        recipes.push_back({{std::string(i.name), {kIndicatorSide, kIndicatorSide}},
                           [i](int w, int) { return Art::DrawTurnIndicator(w, i.colour, i.lit); }});
    recipes.push_back({{std::string(N::kRoundButton), kButtonSize},
                       [](int w, int h) { return Art::DrawRoundedButton(w, h); }});
    // Names count from 1 and drawing from 0, so busy_01 holds frame 0.
    for (int frame = 0; frame < N::kBusyFrames; ++frame)
        recipes.push_back({{N::BusyFrame(frame + 1), {kBusySide, kBusySide}},
                           [frame](int w, int) { return Art::DrawBusyFrame(w, frame, N::kBusyFrames); }});
    return recipes;
}

const std::vector<std::pair<int, std::string_view>>& Boards() {
    static const std::vector<std::pair<int, std::string_view>> boards{
        {19, SpriteNames::kBoard19}, {13, SpriteNames::kBoard13}, {9, SpriteNames::kBoard9}};
    return boards;
}

}  // namespace

// The zero is a fixed part of the name, so the two-digit form holds for 1 to 9.
std::string SpriteNames::BusyFrame(int index) {
    return "busy_0" + std::to_string(index);
}

// Any count but 9 or 13 gets the 19-line stones, matching the fallback in BoardGeometry::For.
std::string_view StoneSprite(int lines, bool black) {
    namespace N = SpriteNames;
    switch (lines) {
        case 9:
            return black ? N::kBlackStone9 : N::kWhiteStone9;
        case 13:
            return black ? N::kBlackStone13 : N::kWhiteStone13;
        default:
            return black ? N::kBlackStone19 : N::kWhiteStone19;
    }
}

const std::vector<ArtworkEntry>& ArtworkCatalogue() {
    // Filled once, at the first call, so the returned reference stays valid and later calls
    // rebuild nothing.
    static const std::vector<ArtworkEntry> catalogue = [] {
        std::vector<ArtworkEntry> entries;
        for (const auto& [lines, name] : Boards())
            entries.push_back({std::string(name), {kBoardSide, kBoardSide}});
        for (const Recipe& recipe : SmallRecipes()) entries.push_back(recipe.entry);
        return entries;
    }();
    return catalogue;
}

// Compares the names one by one; an unknown name gives a value-initialised Vec2 rather than an
// error.
Lumo::Vec2 ArtworkSize(std::string_view name) {
    for (const ArtworkEntry& entry : ArtworkCatalogue())
        if (entry.name == name) return entry.size;
    return {};
}

void RegisterArtwork(Lumo::SpriteRegistry& registry, float pixelsPerUnit) {
    // The three boards share one piece of wood.
    const Art::Canvas wood = Art::DrawWood(Pixels(kBoardSide, pixelsPerUnit));
    // No size is passed for the boards, since the scale is already in the wood canvas.
    for (const auto& [lines, name] : Boards())
        registry.Register(std::string(name), Art::DrawBoard(wood, BoardGeometry::For(lines)));
    for (const Recipe& recipe : SmallRecipes())
        registry.Register(recipe.entry.name, recipe.draw(Pixels(recipe.entry.size.x, pixelsPerUnit),
                                                         Pixels(recipe.entry.size.y, pixelsPerUnit)));
}

}  // namespace Scenes
