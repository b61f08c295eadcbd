#include "SgfTree.h"

#include <cctype>
#include <optional>

namespace sgf {
namespace {

bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

// Reads the trees of a collection one token at a time, keeping the nodes of the main line.
class Scanner {
  public:
    explicit Scanner(std::string_view text) : m_text(text) {}

    std::variant<std::vector<Node>, std::string> MainLine() {
        m_pos = m_text.find('(');
        if (m_pos == std::string_view::npos) return std::string("no game tree");
        while (m_pos < m_text.size()) {
            if (std::optional<std::string> fault = Token()) return *fault;
            if (m_depth == 0) SkipToNextTree();
        }
        if (m_depth != 0) return std::string("a game tree is not closed");
        if (m_nodes.empty()) return std::string("the game tree has no node");
        return std::move(m_nodes);
    }

  private:
    // One '(', ')', node or run of white space.
    std::optional<std::string> Token() {
        const char c = m_text[m_pos];
        if (IsSpace(c)) {
            ++m_pos;
        } else if (c == '(') {
            ++m_pos;
            OpenTree();
        } else if (c == ')') {
            ++m_pos;
            CloseTree();
        } else if (c == ';') {
            if (m_depth == 0) return std::string("a node outside a game tree");
            ++m_pos;
            return ReadNode();
        } else {
            return "unexpected '" + std::string(1, c) + "' between nodes";
        }
        return std::nullopt;
    }

    // The first tree of the collection is the game; the first subtree of a main-line tree goes on
    // with the main line, every other subtree is a variation.
    void OpenTree() {
        ++m_depth;
        if (!m_started) {
            m_started = true;
            m_mainDepth = m_depth;
        } else if (m_onMainLine && m_depth == m_mainDepth + 1) {
            m_mainDepth = m_depth;
        }
    }

    void CloseTree() {
        if (m_onMainLine && m_depth == m_mainDepth) m_onMainLine = false;
        --m_depth;
    }

    // After the first game only further games may follow; they are read for their syntax only.
    void SkipToNextTree() {
        while (m_pos < m_text.size() && m_text[m_pos] != '(') ++m_pos;
    }

    std::optional<std::string> ReadNode() {
        Node node;
        SkipSpace();
        while (m_pos < m_text.size() && (IsUpper(m_text[m_pos]) || IsLower(m_text[m_pos]))) {
            Property property;
            if (std::optional<std::string> fault = ReadProperty(property)) return fault;
            node.push_back(std::move(property));
            SkipSpace();
        }
        if (m_onMainLine && m_depth == m_mainDepth) m_nodes.push_back(std::move(node));
        return std::nullopt;
    }

    std::optional<std::string> ReadProperty(Property& property) {
        while (m_pos < m_text.size() && (IsUpper(m_text[m_pos]) || IsLower(m_text[m_pos]))) {
            if (IsUpper(m_text[m_pos])) property.ident += m_text[m_pos];
            ++m_pos;
        }
        if (property.ident.empty()) return std::string("a property name without capital letters");
        SkipSpace();
        if (m_pos >= m_text.size() || m_text[m_pos] != '[')
            return "property " + property.ident + " has no value";
        while (m_pos < m_text.size() && m_text[m_pos] == '[') {
            ++m_pos;
            std::optional<std::string> value = ReadValue();
            if (!value) return "a value of " + property.ident + " is not closed";
            property.values.push_back(std::move(*value));
            SkipSpace();
        }
        return std::nullopt;
    }

    // From after '[' to the closing ']'; nothing when the text ends first.
    std::optional<std::string> ReadValue() {
        std::string value;
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos++];
            if (c == ']') return value;
            if (c != '\\') {
                value += c;
                continue;
            }
            if (m_pos >= m_text.size()) return std::nullopt;
            const char escaped = m_text[m_pos++];
            if (escaped == '\n' || escaped == '\r') {
                SkipSoftBreakPair(escaped);
                continue;
            }
            value += escaped;
        }
        return std::nullopt;
    }

    // A soft line break may be "\r\n" or "\n\r": both characters go.
    void SkipSoftBreakPair(char first) {
        const char pair = first == '\n' ? '\r' : '\n';
        if (m_pos < m_text.size() && m_text[m_pos] == pair) ++m_pos;
    }

    void SkipSpace() {
        while (m_pos < m_text.size() && IsSpace(m_text[m_pos])) ++m_pos;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
    int m_depth = 0;
    int m_mainDepth = 0;
    bool m_started = false;
    bool m_onMainLine = true;
    std::vector<Node> m_nodes;
};

}  // namespace

std::variant<std::vector<Node>, std::string> ParseMainLine(std::string_view text) {
    return Scanner(text).MainLine();
}

const Property* Find(const Node& node, std::string_view ident) {
    for (const Property& property : node)
        if (property.ident == ident) return &property;
    return nullptr;
}

}  // namespace sgf
