#pragma once

#include "Lumo/Signal.h"

namespace Lumo {

// The two-finger recogniser's events, for handlers that subscribe while their screen is active.
// (The same events are also in InputState for code that polls.)
struct GestureEvents {
    Signal<> onTouchStart2Fingers;
    Signal<> onPinchIn;   // fingers closing
    Signal<> onPinchOut;  // fingers spreading
    Signal<> onPinchEnd;
};

}  // namespace Lumo
