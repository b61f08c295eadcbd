/*
 * Switches the toolbar between its sets of buttons and decides which of them respond. Visibility
 * and enabled state are kept apart: the Show methods work through showItems and change only what
 * is visible, while Update and Disable change only the enabled flags and the bar's opacity. A
 * change of layout therefore needs an Update after it to bring the flags in line with the game.
 */
#include "ToolbarView.h"

#include <string>

#include "Lumo/Button.h"
#include "Lumo/CanvasGroup.h"
#include "Lumo/Label.h"
#include "Lumo/Node.h"
#include "MBridge.h"

namespace board {

namespace {

constexpr float kDisabledOpacity = 0.5f;

void EnableItems(std::initializer_list<Lumo::Button*> items, bool enabled) {
    for (Lumo::Button* item : items) item->isEnabled = enabled;
}

}  // namespace

// ---- layouts ----------------------------------------------------------------------------------

void ToolbarView::ShowPlayItems() {
    const Scenes::BoardToolbarNodes& n = m_nodes;
    showItems({n.itemMenu, n.itemPass, n.itemResign, n.itemMata, n.itemHint, n.itemArea});
}

void ToolbarView::ShowReplayItems() {
    const Scenes::BoardToolbarNodes& n = m_nodes;
    showItems({n.itemMenu, n.itemFirst, n.itemPrev, n.itemNext, n.itemLast});
}

void ToolbarView::ShowResultItems(std::string_view hint) {
    const Scenes::BoardToolbarNodes& n = m_nodes;
    showItems({n.itemMenu, n.itemResultArea, n.itemResultAreaEnd});
    // Comes after showItems, which hides the hint for every layout.
    n.correctionHint->text = std::string(hint);
    n.correctionHint->GetNode()->SetActive(true);
}

void ToolbarView::showItems(std::initializer_list<Lumo::Button*> visible) {
    const Scenes::BoardToolbarNodes& n = m_nodes;
    // Everything is hidden first, so the previous mode leaves nothing behind. A new button must
    // join this list, or it would stay visible across modes.
    for (Lumo::Button* item :
         {n.itemMenu, n.itemPass, n.itemResign, n.itemMata, n.itemHint, n.itemArea, n.itemFirst, n.itemPrev,
          n.itemNext, n.itemLast, n.itemResultArea, n.itemResultAreaEnd})
        item->GetNode()->SetActive(false);
    n.correctionHint->GetNode()->SetActive(false);
    for (Lumo::Button* item : visible) item->GetNode()->SetActive(true);
}

// ---- enabled states ---------------------------------------------------------------------------

void ToolbarView::Update(const game::GameSnapshot& game) {
    const Scenes::BoardToolbarNodes& n = m_nodes;
    switch (game.status) {
        case MBridge::SS_ST_PLAY:
            // Taking back needs a move on the board: off at 0, on from 1.
            n.itemMata->isEnabled = game.currentNum > 0;
            EnableItems({n.itemPass, n.itemResign, n.itemMenu, n.itemHint, n.itemArea}, true);
            break;
        case MBridge::SS_ST_REPLAY: {
            n.itemMenu->isEnabled = true;
            const int length = game.kifuSize;
            const int current = game.currentNum;
            if (length <= 0) {
                EnableItems({n.itemFirst, n.itemPrev, n.itemNext, n.itemLast}, false);
            } else if (current <= 0) {
                EnableItems({n.itemFirst, n.itemPrev}, false);
                EnableItems({n.itemNext, n.itemLast}, true);
            } else {
                EnableItems({n.itemFirst, n.itemPrev}, true);
                // Forward steps need a move left: in a record of 120, position 119 allows them
                // (120 >= 120) and position 120 does not (120 >= 121 fails).
                EnableItems({n.itemNext, n.itemLast}, length >= current + 1);
            }
            break;
        }
        // The two result buttons appear in no list here or in Disable, so their enabled flags stay
        // untouched.
        case MBridge::SS_ST_GAMEOVER:
        case MBridge::SS_ST_EDIT_TERR:
            n.itemMenu->isEnabled = true;
            EnableItems({n.itemPass, n.itemResign, n.itemMata, n.itemHint, n.itemArea}, false);
            break;
        default:
            break;
    }
    // Set for every status, so a bar dimmed by Disable or by territory editing returns to full
    // opacity on the next update in another status.
    setOpacity(game.status == MBridge::SS_ST_EDIT_TERR ? kDisabledOpacity : 1);
}

void ToolbarView::Disable(int status) {
    const Scenes::BoardToolbarNodes& n = m_nodes;
    n.itemMenu->isEnabled = false;
    // Only the buttons of the current mode are switched off; the menu is in both modes and goes
    // off first.
    if (status == MBridge::SS_ST_REPLAY)
        EnableItems({n.itemFirst, n.itemPrev, n.itemNext, n.itemLast}, false);
    else
        EnableItems({n.itemMata, n.itemResign, n.itemArea, n.itemPass, n.itemHint}, false);
    setOpacity(kDisabledOpacity);
}

bool ToolbarView::MenuUsable() const {
    // Both tests are needed, because hiding a button leaves its enabled flag as it was.
    return m_nodes.itemMenu->GetNode()->ActiveSelf() && m_nodes.itemMenu->isEnabled;
}

float ToolbarView::Opacity() const {
    // The CanvasGroup holds the only copy of the opacity, so the bar node must carry one.
    return m_nodes.bar->GetComponent<Lumo::CanvasGroup>()->alpha;
}

void ToolbarView::setOpacity(float alpha) {
    m_nodes.bar->GetComponent<Lumo::CanvasGroup>()->alpha = alpha;
}

}  // namespace board
