/*
 * Fills and toggles the result and score windows as a pair; Shown asks the result window alone,
 * which answers for both because Show and Hide switch them together.
 */
#include "ResultView.h"

#include "Lumo/Label.h"
#include "Lumo/Node.h"
#include "ResultSentence.h"

namespace board {

void ResultView::Show(int black, int white, const std::string& sentence) {
    m_nodes.window->SetActive(true);
    m_nodes.score->SetActive(true);
    m_nodes.black->text = std::to_string(black);
    m_nodes.white->text = std::to_string(white);
    m_nodes.sentence->text = sentence;
    m_nodes.closing->text = kResultClosing;
}

void ResultView::Hide() {
    m_nodes.window->SetActive(false);
    m_nodes.score->SetActive(false);
}

bool ResultView::Shown() const {
    return m_nodes.window->ActiveSelf();
}

}  // namespace board
