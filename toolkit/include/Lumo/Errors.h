#pragma once

#include <stdexcept>

namespace Lumo {

// A lookup that names nothing where the caller relied on something (a path of no node).
struct NullReferenceError : std::logic_error {
    using std::logic_error::logic_error;
};

// A name that was never stored was read.
struct MissingKeyError : std::out_of_range {
    using std::out_of_range::out_of_range;
};

// A stored value was read as another type than it has.
struct InvalidCastError : std::logic_error {
    using std::logic_error::logic_error;
};

}  // namespace Lumo
