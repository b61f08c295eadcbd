/*
 * Runs a button's click handler; an enabled button reports true even with no handler set.
 */
#include "Lumo/Button.h"

namespace Lumo {

bool Button::Click() const {
    if (!isEnabled) return false;
    if (onClick) onClick();
    return true;
}

}  // namespace Lumo
