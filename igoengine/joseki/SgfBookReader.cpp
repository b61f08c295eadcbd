/*
 * Reads SGF text by recursive descent and merges its moves into a tree of book nodes. The parse
 * methods share one position in the text, move it forward, and return an error or nothing; the
 * first error ends the reading and carries the line reached. Lines that begin alike share their
 * nodes, because ChildFor hands back a child that already plays the move. Nodes added before an
 * error stay in the tree.
 */
#include "joseki/SgfBookReader.h"

#include <cctype>
#include <vector>

#include "joseki/CornerFrame.h"

namespace igo::joseki {
namespace {

struct Property {
    std::string ident;
    std::vector<std::string> values;
};

struct Move {
    uint8_t point;
    uint8_t colour;
};

class SgfParser {
  public:
    explicit SgfParser(std::string_view text) : m_text(text) {}

    std::optional<SgfError> ParseCollection(BookNode& root) {
        SkipSpace();
        if (AtEnd()) return Error("no game tree");
        while (!AtEnd()) {
            if (auto e = ParseGameTree(root, 0, 0)) return e;
            SkipSpace();
        }
        return std::nullopt;
    }

  private:
    // GameTree = "(" Node+ GameTree* ")"; the moves hang below parent, which is depth
    // moves deep.
    std::optional<SgfError> ParseGameTree(BookNode& parent, int depth, int nesting) {
        // Variations can nest without holding a move, so the depth of the line alone would not
        // bound the recursion.
        if (nesting > kMaxLineLength) return Error("variations nested too deeply");
        if (!Consume('(')) return Error("expected '('");
        BookNode* current = &parent;
        SkipSpace();
        if (Peek() != ';') return Error("expected ';'");
        while (Peek() == ';') {
            std::optional<Move> move;
            if (auto e = ParseNode(move)) return e;
            if (move) {
                // The depth is passed by value, so each variation counts on from the move where it
                // branches off.
                if (++depth > kMaxLineLength) return Error("line too long");
                // From here only the children of the new current node grow, so the pointer stays
                // valid. A node without a move leaves current where it is.
                current = &ChildFor(*current, move->point, move->colour);
            }
            SkipSpace();
        }
        while (Peek() == '(') {
            if (auto e = ParseGameTree(*current, depth, nesting + 1)) return e;
            SkipSpace();
        }
        if (!Consume(')')) return Error("expected ')'");
        return std::nullopt;
    }

    std::optional<SgfError> ParseNode(std::optional<Move>& move) {
        Consume(';');
        SkipSpace();
        while (std::isupper(static_cast<unsigned char>(Peek()))) {
            Property property;
            if (auto e = ParseProperty(property)) return e;
            if (auto e = ApplyProperty(property, move)) return e;
            SkipSpace();
        }
        return std::nullopt;
    }

    std::optional<SgfError> ParseProperty(Property& property) {
        while (std::isupper(static_cast<unsigned char>(Peek()))) property.ident += m_text[m_nPos++];
        SkipSpace();
        if (Peek() != '[') return Error("property " + property.ident + " has no value");
        while (Peek() == '[') {
            std::string value;
            if (auto e = ParseValue(value)) return e;
            property.values.push_back(std::move(value));
            SkipSpace();
        }
        return std::nullopt;
    }

    std::optional<SgfError> ParseValue(std::string& value) {
        Consume('[');
        while (!AtEnd() && Peek() != ']') {
            // The backslash is dropped and the next character taken as it stands, so an escaped
            // ']' does not end the value.
            if (Peek() == '\\') Advance();
            // The text may end right after a backslash; Advance would then read beyond it.
            if (AtEnd()) break;
            value += Advance();
        }
        if (!Consume(']')) return Error("unterminated property value");
        return std::nullopt;
    }

    std::optional<SgfError> ApplyProperty(const Property& property, std::optional<Move>& move) {
        const std::string& id = property.ident;
        if (id == "AB" || id == "AW" || id == "AE") return Error("setup stones are not book moves");
        // Taking the front value is allowed because ParseProperty refuses a property without one.
        if (id == "SZ" && property.values.front() != "19") return Error("the book is written on 19 lines");
        if (id != "B" && id != "W") return std::nullopt;
        if (move) return Error("two moves in one node");
        if (property.values.size() != 1) return Error("a move has one point");
        const std::string& value = property.values.front();
        if (value.empty() || value == "tt") return Error("a pass is not a book move");
        const std::optional<uint8_t> point = LocalPointOfSgf(value);
        if (!point) return Error("move " + value + " is not in the upper-right corner window");
        move = Move{*point, id == "B" ? kBlack : kWhite};
        return std::nullopt;
    }

    bool AtEnd() const { return m_nPos >= m_text.size(); }
    // The zero returned at the end matches none of the characters the parser looks for, so its
    // loops stop there.
    char Peek() const { return AtEnd() ? '\0' : m_text[m_nPos]; }

    char Advance() {
        const char c = m_text[m_nPos++];
        if (c == '\n') ++m_nLine;
        return c;
    }

    bool Consume(char c) {
        if (Peek() != c) return false;
        Advance();
        return true;
    }

    void SkipSpace() {
        while (std::isspace(static_cast<unsigned char>(Peek()))) Advance();
    }

    SgfError Error(std::string message) const { return {m_nLine, std::move(message)}; }

    std::string_view m_text;
    size_t m_nPos = 0;
    int m_nLine = 1;
};

}  // namespace

std::optional<uint8_t> LocalPointOfSgf(std::string_view sgfPoint) {
    if (sgfPoint.size() != 2) return std::nullopt;
    const int x = sgfPoint[0] - 'a';
    const int y = sgfPoint[1] - 'a';
    if (x < 0 || x >= kBoardLines || y < 0 || y >= kBoardLines) return std::nullopt;
    // The frame counts a from the right edge: "pd" is x = 15, y = 3, which gives a = 18 - 15 = 3,
    // b = 3 and the index 3 + 10 * 3 = 33.
    const int a = kBoardLines - 1 - x;
    const int b = y;
    if (a >= kWindow || b >= kWindow) return std::nullopt;
    return static_cast<uint8_t>(LocalIndex(a, b));
}

std::optional<SgfError> ReadSgfBook(std::string_view text, BookNode& root) {
    return SgfParser(text).ParseCollection(root);
}

}  // namespace igo::joseki
