#pragma once

#include "igo/net/HttpRequest.h"

#include <optional>
#include <string_view>

// The scheme of a list-file address: https, or file for the pack that ships
// with the game; nothing for any other address.
std::optional<igo::net::Scheme> SchemeOfAddress(std::string_view address);
