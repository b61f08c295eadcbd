#pragma once
// The turn indicators ("OrderTopItem", "OrderBottomItem") and the two player panels
// ("PocketTopItem1", "PocketBottomItem1"): whose they are, whose turn it is and what each player
// has captured. Against the computer the bottom belongs to the human; in a two-player game the
// top is player 1 with Black.

#include <array>
#include <string>

#include "GameSnapshot.h"
#include "Lumo/Texture.h"
#include "PLAY_SETTING.h"
#include "scenes/layouts/BoardScreenNodes.h"

namespace board {

// A picture an image can show: a sprite of the artwork by name, or a texture of its own.
struct BoardPicture {
    std::string sprite;
    Lumo::TexturePtr texture;
};

class PlayerPanelsView {
  public:
    // Takes the plates and level badges from the layout's hidden pictures.
    void Bind(const Scenes::BoardPlayerNodes& nodes);
    // The computer's plate: the opponent's picture in place of the stand-in.
    void SetOpponentPicture(Lumo::TexturePtr picture);

    // Both indicators shown, waiting, in the owners' colours.
    void InitIndicators(const PLAY_SETTING& setting);
    // The indicator of the side to move lit.
    void UpdateIndicators(const game::GameSnapshot& game);
    void HideIndicators();

    // Plates, numbers, the computer's level and the player's stone for the game type; counts at 0.
    void InitPanels(const PLAY_SETTING& setting);
    // Each panel counts what its owner captured (Global's counters).
    void UpdatePanels(const PLAY_SETTING& setting);
    // Shown, or hidden while the gallery overlay takes their place.
    void ShowPanels(bool shown);

    Lumo::Image* OrderTopItem() const { return m_nodes.orderTop; }
    Lumo::Image* OrderBottomItem() const { return m_nodes.orderBottom; }
    Lumo::Node* PocketTopItem1() const { return m_nodes.top.panel; }
    Lumo::Node* PocketBottomItem1() const { return m_nodes.bottom.panel; }
    // [0] the human's plate, [1] the computer's.
    const std::array<BoardPicture, 2>& PocketBg() const { return m_plates; }
    // One badge per computer level.
    const std::array<BoardPicture, 8>& PocketLv() const { return m_levels; }

  private:
    void showTwoPlayerPanels();
    void showComputerPanels(const PLAY_SETTING& setting, int bottom);

    Scenes::BoardPlayerNodes m_nodes;
    std::array<BoardPicture, 2> m_plates;
    std::array<BoardPicture, 8> m_levels;
};

}  // namespace board
