#pragma once

#include "Lumo/Math.h"
#include "Lumo/Sprite.h"

#include <string>
#include <string_view>
#include <vector>

namespace Scenes {

// Names of the sprites the project draws itself.
namespace SpriteNames {
inline constexpr std::string_view kBoard9 = "board9";
inline constexpr std::string_view kBoard13 = "board13";
inline constexpr std::string_view kBoard19 = "board19";
// The boards as the small pictures of the rules screen's board row, kValueIconSide wide.
inline constexpr std::string_view kBoardIcon9 = "board9_icon";
inline constexpr std::string_view kBoardIcon13 = "board13_icon";
inline constexpr std::string_view kBoardIcon19 = "board19_icon";
inline constexpr std::string_view kBlackStone19 = "bstone19_640";
inline constexpr std::string_view kWhiteStone19 = "wstone19_640";
inline constexpr std::string_view kBlackStone13 = "bstone13_640";
inline constexpr std::string_view kWhiteStone13 = "wstone13_640";
inline constexpr std::string_view kBlackStone9 = "bstone9_640";
inline constexpr std::string_view kWhiteStone9 = "wstone9_640";
inline constexpr std::string_view kBlackTerritory = "black_rect";
inline constexpr std::string_view kWhiteTerritory = "white_rect";
inline constexpr std::string_view kBlackJoseki = "bjonsok";
inline constexpr std::string_view kWhiteJoseki = "wjonsok";
inline constexpr std::string_view kBlackToMove = "order_sel_b_01";
inline constexpr std::string_view kBlackWaiting = "order_sel_b_02";
inline constexpr std::string_view kWhiteToMove = "order_sel_w_01";
inline constexpr std::string_view kWhiteWaiting = "order_sel_w_02";
inline constexpr std::string_view kLastMoveRect = "last_move_rect";
inline constexpr std::string_view kRoundButton = "button_round";
inline constexpr int kBusyFrames = 9;
// "busy_01" to "busy_09".
std::string BusyFrame(int index);
}  // namespace SpriteNames

// The side, in canvas units, of the pictures beside the values of the setting rows.
inline constexpr float kValueIconSide = 56;

// The stone sprite of a board size (9, 13 or 19; others get the 19-line one).
std::string_view StoneSprite(int lines, bool black);

// One sprite of the artwork and the size, in canvas units, it was drawn for:
// an image of that size shows it pixel for pixel.
struct ArtworkEntry {
    std::string name;
    Lumo::Vec2 size;
};

// Every sprite RegisterArtwork draws, in a fixed order.
const std::vector<ArtworkEntry>& ArtworkCatalogue();
// The drawn-for size of a sprite of the catalogue; (0, 0) for other names.
Lumo::Vec2 ArtworkSize(std::string_view name);

// Draws every sprite of the catalogue at `pixelsPerUnit` texture pixels per
// canvas unit (the output's scale, so sprites are drawn at the screen's own
// resolution) and registers it under its name, replacing older ones.
void RegisterArtwork(Lumo::SpriteRegistry& registry, float pixelsPerUnit);

}  // namespace Scenes
