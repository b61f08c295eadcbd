#pragma once
// The result window ("GameResultWnd": the sentence and its closing line) and the score window
// beside it ("GameJiaiWnd": black's and white's counts).

#include <string>

#include "scenes/layouts/BoardScreenNodes.h"

namespace board {

class ResultView {
  public:
    void Bind(const Scenes::BoardResultNodes& nodes) { m_nodes = nodes; }

    void Show(int black, int white, const std::string& sentence);
    void Hide();
    bool Shown() const;

    Lumo::Node* GameResultWnd() const { return m_nodes.window; }
    Lumo::Label* GameResultLb1() const { return m_nodes.sentence; }
    Lumo::Label* GameResultLb2() const { return m_nodes.closing; }
    Lumo::Node* GameJiaiWnd() const { return m_nodes.score; }
    Lumo::Label* GameJiaiBLb() const { return m_nodes.black; }
    Lumo::Label* GameJiaiWLb() const { return m_nodes.white; }

  private:
    Scenes::BoardResultNodes m_nodes;
};

}  // namespace board
