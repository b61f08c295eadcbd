/*
 * Parses a whole argument as one number and gives std::nullopt for anything else, so callers need
 * a single test.
 */
#pragma once
// Numbers in GTP arguments.

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace igo::gtp {

inline std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Rejects overflow, empty text and leftovers: "12x" stops at the x.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

inline std::optional<double> ParseFloat(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", which no caller could use.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace igo::gtp
