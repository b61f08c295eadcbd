/*
 * Packs a joseki tree into a flat byte buffer and rebuilds it. Encoding walks the tree recursively
 * in preorder, then fills in the node count and appends the checksum. Decoding accepts the header,
 * exact length and checksum before a reader rebuilds the nodes, using their child counts as the
 * only record of nesting. Both directions enforce the same depth and node limits, and the first
 * error ends the work.
 */
#include "joseki/BookCodec.h"

#include <array>
#include <cstring>

#include "joseki/CornerFrame.h"
#include "joseki/Crc32.h"

namespace igo::joseki {
namespace {

constexpr std::array<uint8_t, 4> kMagic = {'I', 'G', 'J', 'B'};
constexpr size_t kHeaderSize = kMagic.size() + 1 + 4;
constexpr size_t kNodeSize = 2;
constexpr size_t kChecksumSize = 4;

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

uint32_t GetU32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

JosekiError EncodeNode(const BookNode& node, int depth, std::vector<uint8_t>& out) {
    if (node.children.size() > kMaxChildren || depth > kMaxLineLength) return JosekiError::kTooLarge;
    out.push_back(node.point);
    // Colour takes the low two bits and the child count the upper six, hence the limit of 63.
    // Colour 2 with 3 children packs as 2 | 12 = 14; reading gives 14 & 3 = 2 and 14 >> 2 = 3.
    out.push_back(static_cast<uint8_t>(node.colour | node.children.size() << 2));
    for (const BookNode& child : node.children) {
        if (JosekiError e = EncodeNode(child, depth + 1, out); e != JosekiError::kNone) return e;
    }
    return JosekiError::kNone;
}

JosekiError CheckHeader(const uint8_t* data, size_t len, uint32_t& nodeCount) {
    if (len < kHeaderSize + kChecksumSize) return JosekiError::kTruncated;
    if (std::memcmp(data, kMagic.data(), kMagic.size()) != 0) return JosekiError::kBadMagic;
    if (data[kMagic.size()] != kBookVersion) return JosekiError::kBadVersion;
    nodeCount = GetU32(data + kMagic.size() + 1);
    if (nodeCount == 0) return JosekiError::kBadStructure;
    // Bounding the count before it is multiplied keeps the size computation from overflowing.
    // Three nodes need exactly 9 + 6 + 4 = 19 bytes; both shorter and longer input is refused.
    if (nodeCount > kMaxNodes) return JosekiError::kTooLarge;
    const size_t expected = kHeaderSize + nodeCount * kNodeSize + kChecksumSize;
    if (len < expected) return JosekiError::kTruncated;
    if (len > expected) return JosekiError::kBadStructure;
    const size_t body = len - kChecksumSize;
    if (Crc32(data, body) != GetU32(data + body)) return JosekiError::kBadChecksum;
    return JosekiError::kNone;
}

// Reads the preorder node list without recursion. Children vectors are reserved to
// their final size before any child is added, so the parent pointers stay valid.
class TreeReader {
  public:
    TreeReader(const uint8_t* nodes, uint32_t count) : m_pNodes(nodes), m_nCount(count) {}

    // Keeps a stack of nodes on the path from the root, each with the number of children still to
    // be read. Nodes come in preorder, so the next one always belongs to the top of the stack.
    JosekiError Read(BookNode& root) {
        struct Open {
            BookNode* node;
            size_t pending;
        };
        size_t rootChildren = 0;
        if (JosekiError e = ReadNode(root, rootChildren, true); e != JosekiError::kNone) return e;
        std::vector<Open> open{{&root, rootChildren}};
        while (!open.empty()) {
            Open& top = open.back();
            if (top.pending == 0) {
                open.pop_back();
                continue;
            }
            --top.pending;
            // The stack size equals the depth of the child about to be read (1 directly below the
            // root), which matches the depth check in EncodeNode.
            if (open.size() > kMaxLineLength) return JosekiError::kTooLarge;
            BookNode child;
            size_t children = 0;
            if (JosekiError e = ReadNode(child, children, false); e != JosekiError::kNone) return e;
            top.node->children.push_back(std::move(child));
            // Moving the child keeps its reserved storage, and the pointer must be to the copy in
            // the parent's vector, not to the local. `top` may dangle after this push.
            open.push_back({&top.node->children.back(), children});
        }
        // Nodes left over once every child count is satisfied mean that the header's count and the
        // tree disagree; running out early is caught in ReadNode.
        return m_nNext == m_nCount ? JosekiError::kNone : JosekiError::kBadStructure;
    }

  private:
    JosekiError ReadNode(BookNode& node, size_t& children, bool isRoot) {
        if (m_nNext == m_nCount) return JosekiError::kBadStructure;
        const uint8_t* p = m_pNodes + size_t{m_nNext++} * kNodeSize;
        node.point = p[0];
        node.colour = p[1] & 3;
        children = p[1] >> 2;
        node.children.reserve(children);
        if (isRoot)
            return node.point == 0 && node.colour == kEmpty ? JosekiError::kNone : JosekiError::kBadStructure;
        const bool stone = node.colour == kBlack || node.colour == kWhite;
        return stone && node.point < kWindowPoints ? JosekiError::kNone : JosekiError::kBadMove;
    }

    const uint8_t* m_pNodes;
    uint32_t m_nCount;
    uint32_t m_nNext = 0;
};

}  // namespace

JosekiError EncodeBook(const BookNode& root, std::vector<uint8_t>& out) {
    out.assign(kMagic.begin(), kMagic.end());
    out.push_back(kBookVersion);
    // Holds the place of the node count, known only after the walk. It must be patched before the
    // checksum is taken, since that covers the header too.
    PutU32(out, 0);
    if (JosekiError e = EncodeNode(root, 0, out); e != JosekiError::kNone) return e;
    const size_t nodeCount = (out.size() - kHeaderSize) / kNodeSize;
    if (nodeCount > kMaxNodes) return JosekiError::kTooLarge;
    for (int i = 0; i < 4; ++i) out[kMagic.size() + 1 + i] = static_cast<uint8_t>(nodeCount >> (8 * i));
    PutU32(out, Crc32(out.data(), out.size()));
    return JosekiError::kNone;
}

// A header failure leaves `root` untouched, but a failure while reading nodes can leave it partly
// filled.
JosekiError DecodeBook(const uint8_t* data, size_t len, BookNode& root) {
    if (data == nullptr) return JosekiError::kTruncated;
    uint32_t nodeCount = 0;
    if (JosekiError e = CheckHeader(data, len, nodeCount); e != JosekiError::kNone) return e;
    root = BookNode{};
    return TreeReader(data + kHeaderSize, nodeCount).Read(root);
}

}  // namespace igo::joseki
