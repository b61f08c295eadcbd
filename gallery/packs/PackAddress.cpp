#include "PackAddress.h"

#include <algorithm>
#include <cctype>
#include <string>

std::optional<igo::net::Scheme> SchemeOfAddress(std::string_view address) {
    const size_t colon = address.find("://");
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    std::string scheme(address.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme == "https") {
        return igo::net::Scheme::Https;
    }
    if (scheme == "file") {
        return igo::net::Scheme::File;
    }
    return std::nullopt;
}
