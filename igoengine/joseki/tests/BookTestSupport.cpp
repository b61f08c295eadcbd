/*
 * Gives the tests the source book, as a tree or packed, and ways to walk the tree. The SGF files
 * are merged into one tree, and a missing, unreadable or unpackable book is thrown as an
 * exception. The walks pass pointers into the tree, which must therefore outlive them.
 */
#include "BookTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "joseki/BookCodec.h"
#include "joseki/SgfBookReader.h"

namespace igo::joseki::test {
namespace {

std::string ReadText(const std::filesystem::path& path) {
    // A file that cannot be opened gives an empty text, which ReadSgfBook then refuses for having
    // no game tree.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void VisitNodes(const BookNode& node, std::vector<const BookNode*>& path,
                const std::function<void(const std::vector<const BookNode*>&, const BookNode&)>& visit) {
    visit(path, node);
    for (const BookNode& child : node.children) {
        // One path serves the whole walk and changes after each visit, so a visitor that wants to
        // keep it must copy it.
        path.push_back(&child);
        VisitNodes(child, path, visit);
        path.pop_back();
    }
}

}  // namespace

BookNode ReadSourceBook() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator("../book")) {
        if (entry.path().extension() == ".sgf") files.push_back(entry.path());
    }
    // Directory order is unspecified, while the order of reading decides which child comes first;
    // sorting gives the same book everywhere.
    std::sort(files.begin(), files.end());
    if (files.empty()) throw std::runtime_error("no book sources in ../book");
    BookNode root;
    for (const auto& file : files) {
        if (auto error = ReadSgfBook(ReadText(file), root)) {
            throw std::runtime_error(file.string() + ":" + std::to_string(error->line) + ": " +
                                     error->message);
        }
    }
    return root;
}

std::vector<uint8_t> PackedSourceBook() {
    std::vector<uint8_t> bytes;
    if (EncodeBook(ReadSourceBook(), bytes) != JosekiError::kNone)
        throw std::runtime_error("book does not pack");
    return bytes;
}

void ForEachNode(const BookNode& root,
                 const std::function<void(const std::vector<const BookNode*>&, const BookNode&)>& visit) {
    std::vector<const BookNode*> path;
    VisitNodes(root, path, visit);
}

void ForEachLine(const BookNode& root,
                 const std::function<void(const std::vector<const BookNode*>&)>& visit) {
    ForEachNode(root, [&](const std::vector<const BookNode*>& path, const BookNode& node) {
        // In an empty tree the root has no children either, but it is not a line.
        if (node.children.empty() && !path.empty()) visit(path);
    });
}

int EncodedMove(const CornerFrame& frame, int localPoint) {
    const BoardPoint p = frame.ToBoard(localPoint);
    return (p.y << 8) | p.x;
}

int EncodedSgfMove(const std::string& sgfPoint) {
    // "pd" gives x = 15 and y = 3, so 3 * 256 + 15 = 783.
    return ((sgfPoint[1] - 'a') << 8) | (sgfPoint[0] - 'a');
}

}  // namespace igo::joseki::test
