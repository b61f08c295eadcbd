/*
 * Writes the snapshot's current move and record length into two labels. Show also opens the
 * window, while Update leaves its visibility alone. Bind must supply the nodes before these calls.
 */
#include "MoveCounterView.h"

#include <string>

#include "Lumo/Label.h"
#include "Lumo/Node.h"

namespace board {

void MoveCounterView::Show(const game::GameSnapshot& game) {
    m_nodes.window->SetActive(true);
    Update(game);
}

void MoveCounterView::Update(const game::GameSnapshot& game) {
    m_nodes.current->text = std::to_string(game.currentNum);
    m_nodes.total->text = std::to_string(game.kifuSize);
}

void MoveCounterView::Hide() {
    m_nodes.window->SetActive(false);
    m_nodes.current->text.clear();
    m_nodes.total->text.clear();
}

}  // namespace board
