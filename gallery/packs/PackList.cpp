/*
 * Splits the text of a list file into its first two fields and, as a separate step, turns version
 * text into a number. The split keeps white space as it stands; only the version parser trims it.
 */
#include "PackList.h"

#include <charconv>

namespace {

bool IsWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

std::optional<PackList> ParsePackList(std::string_view text) {
    const size_t first = text.find(MARK_SPILT);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view rest = text.substr(first + MARK_SPILT.size());
    // Without a second separator find gives npos, and substr then takes the whole rest.
    return PackList{std::string(text.substr(0, first)), std::string(rest.substr(0, rest.find(MARK_SPILT)))};
}

std::optional<int> ParsePackVersion(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a leading '-' but no '+', so the '+' is taken off here.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;  // "+-1" has two signs
        }
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "+" alone leaves no text, "12a" stops before the end and 2147483648 is out of range: none
    // gives a number.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}
