#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The syntax of SGF (FF[1] to FF[4]) down to the game's main line: the first game of a file, and in
// it the first variation at every branch.
namespace sgf {

struct Property {
    std::string ident;                // upper-case letters only (FF[3] lower-case letters dropped)
    std::vector<std::string> values;  // escapes resolved, soft line breaks removed
};

using Node = std::vector<Property>;

// The nodes of the main line from the root; or why the text is no SGF: nothing but a collection of
// well-formed game trees (text before the first '(' and after the last ')' is ignored) is read.
// The whole text is checked, variations off the main line too. No recursion: nesting depth is free.
std::variant<std::vector<Node>, std::string> ParseMainLine(std::string_view text);

// The property `ident` of `node`, or nullptr.
const Property* Find(const Node& node, std::string_view ident);

}  // namespace sgf
