/*
 * Turns an input line into a Command and a result into the text of a response block. A line is
 * first reduced to plain words, then split into id, name and arguments by position alone; whether
 * the name exists is for the session to find out.
 */
#include "GtpCommand.h"

#include <cctype>
#include <charconv>
#include <sstream>

namespace igo::gtp {
namespace {

std::string Preprocess(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (char ch : line) {
        const unsigned char c = static_cast<unsigned char>(ch);
        // The rest of the line is a comment.
        if (c == '#') break;
        if (c == '\t') {
            // A tab must stay a separator, while other control characters vanish, the carriage
            // return of a CRLF line among them.
            out += ' ';
        } else if (c >= 32 && c != 127) {
            out += ch;
        }
    }
    return out;
}

std::optional<long> ParseId(const std::string& word) {
    // Nine digits fit even a 32-bit long, so the conversion below cannot overflow. A longer number
    // is taken as the command name.
    if (word.empty() || word.size() > 9) return std::nullopt;
    for (char c : word)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    long id = 0;
    std::from_chars(word.data(), word.data() + word.size(), id);
    return id;
}

// Keeps a response free of empty lines, which would end it early.
std::string WithoutBlankLines(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A newline at the very start is kept, so a board can begin below the "=": "\na\n\nb\n"
        // becomes "\na\nb".
        if (text[i] == '\n' && !out.empty() && out.back() == '\n') continue;
        out += text[i];
    }
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

}  // namespace

std::optional<Command> ParseCommand(std::string_view line) {
    std::istringstream words(Preprocess(line));
    std::vector<std::string> parts;
    for (std::string w; words >> w;) parts.push_back(w);
    if (parts.empty()) return std::nullopt;
    Command command;
    size_t next = 0;
    if (auto id = ParseId(parts[0])) {
        command.id = id;
        next = 1;
    }
    // A line with just an id leaves the name empty, and the session answers it as an unknown
    // command under that id.
    if (next < parts.size()) command.name = parts[next++];
    command.args.assign(parts.begin() + long(next), parts.end());
    return command;
}

std::string FormatResponse(const std::optional<long>& id, bool success, std::string_view text) {
    std::string out(1, success ? '=' : '?');
    if (id) out += std::to_string(*id);
    out += ' ';
    out += WithoutBlankLines(text);
    out += "\n\n";
    return out;
}

}  // namespace igo::gtp
