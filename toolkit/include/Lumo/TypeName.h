#pragma once

#include <string_view>

// Outside namespace Lumo on purpose: compilers shorten the names in __PRETTY_FUNCTION__ relative
// to the function's own namespace ("Label" instead of "Lumo::Label").
namespace LumoTypeNameDetail {
template <class T>
constexpr std::string_view PrettyName() {
#if defined(__clang__) || defined(__GNUC__)
    constexpr std::string_view function = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    constexpr auto start = function.find(marker) + marker.size();
    constexpr auto end = function.find_first_of(";]", start);
    return function.substr(start, end - start);
#else
#error "TypeName needs __PRETTY_FUNCTION__"
#endif
}
}  // namespace LumoTypeNameDetail

namespace Lumo {

// The full, namespace-qualified name of a type ("Lumo::Label"), known at compile time.
template <class T>
constexpr std::string_view TypeName() {
    return LumoTypeNameDetail::PrettyName<T>();
}

}  // namespace Lumo
