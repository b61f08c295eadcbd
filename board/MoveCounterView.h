#pragma once
// The move counter of a replay ("KifuStepWnd"): the shown move over the record's length. Shown
// in replay and at the end of a game, hidden and empty in play.

#include "GameSnapshot.h"
#include "scenes/layouts/BoardScreenNodes.h"

namespace board {

class MoveCounterView {
  public:
    void Bind(const Scenes::BoardMoveCounterNodes& nodes) { m_nodes = nodes; }

    void Show(const game::GameSnapshot& game);
    void Update(const game::GameSnapshot& game);
    void Hide();

    Lumo::Node* KifuStepWnd() const { return m_nodes.window; }
    Lumo::Label* KifuStepLB() const { return m_nodes.current; }
    Lumo::Label* KifuStepTotalLB() const { return m_nodes.total; }

  private:
    Scenes::BoardMoveCounterNodes m_nodes;
};

}  // namespace board
