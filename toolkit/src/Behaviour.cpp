/*
 * Makes copying a node that carries a Behaviour fail with std::logic_error naming the runtime
 * type.
 */
#include "Lumo/Behaviour.h"

#include <stdexcept>
#include <typeinfo>

namespace Lumo {

std::unique_ptr<Component> Behaviour::Clone() const {
    throw std::logic_error(std::string("a controller cannot be copied with a template: ") +
                           typeid(*this).name());
}

}  // namespace Lumo
