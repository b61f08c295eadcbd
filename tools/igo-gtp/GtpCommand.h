#pragma once
// One GTP command line: preprocessing (control characters, tabs, comments), the optional
// numeric id, the command name and its arguments.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace igo::gtp {

struct Command {
    std::optional<long> id;
    std::string name;
    std::vector<std::string> args;
};

// std::nullopt for a line that holds no command (empty, blank or only a comment).
std::optional<Command> ParseCommand(std::string_view line);

// The response block: "=id text\n\n" on success, "?id text\n\n" on failure.
std::string FormatResponse(const std::optional<long>& id, bool success, std::string_view text);

}  // namespace igo::gtp
