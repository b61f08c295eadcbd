#pragma once
// The toolbar ("PlayToolbar"): which items each mode shows, which of them can be pressed, and the
// dimmed background of a disabled toolbar. What the items do is the controller's.

#include <initializer_list>
#include <string_view>

#include "GameSnapshot.h"
#include "scenes/layouts/BoardScreenNodes.h"

namespace board {

class ToolbarView {
  public:
    void Bind(const Scenes::BoardToolbarNodes& nodes) { m_nodes = nodes; }

    // Menu, pass, resign, take-back, hint and territory.
    void ShowPlayItems();
    // Menu and the four steps through the record.
    void ShowReplayItems();
    // Menu, the result and the record, with `hint` on correcting the count beside them.
    void ShowResultItems(std::string_view hint);

    // The enabled states the game's status and position allow; editing territory dims the bar.
    void Update(const game::GameSnapshot& game);
    // Everything off while the computer or a hint searches or the territory shows.
    void Disable(int status);

    // Shown and enabled: the menu can be opened.
    bool MenuUsable() const;
    float Opacity() const;

    Lumo::Node* PlayToolbar() const { return m_nodes.bar; }
    Lumo::Button* itemMenu() const { return m_nodes.itemMenu; }
    Lumo::Button* itemPass() const { return m_nodes.itemPass; }
    Lumo::Button* itemResign() const { return m_nodes.itemResign; }
    Lumo::Button* itemMata() const { return m_nodes.itemMata; }
    Lumo::Button* itemHint() const { return m_nodes.itemHint; }
    Lumo::Button* itemArea() const { return m_nodes.itemArea; }
    Lumo::Button* itemFirst() const { return m_nodes.itemFirst; }
    Lumo::Button* itemPrev() const { return m_nodes.itemPrev; }
    Lumo::Button* itemNext() const { return m_nodes.itemNext; }
    Lumo::Button* itemLast() const { return m_nodes.itemLast; }
    Lumo::Button* itemResultArea() const { return m_nodes.itemResultArea; }
    Lumo::Button* itemResultAreaEnd() const { return m_nodes.itemResultAreaEnd; }
    Lumo::Label* CorrectionHint() const { return m_nodes.correctionHint; }

  private:
    void showItems(std::initializer_list<Lumo::Button*> visible);
    void setOpacity(float alpha);

    Scenes::BoardToolbarNodes m_nodes;
};

}  // namespace board
