#pragma once

namespace igo::joseki {

// Why a book could not be read or packed.
enum class JosekiError {
    kNone,
    kTruncated,     // shorter than its header says
    kBadMagic,      // not a joseki book
    kBadVersion,    // a format this code does not read
    kBadChecksum,   // damaged in storage or transfer
    kBadStructure,  // the node tree does not add up
    kBadMove,       // a point outside the corner window or a colour that is no stone
    kIllegalMove,   // a move onto a stone or without liberties
    kTooLarge,      // more nodes, children or depth than the format allows
};

const char* ToString(JosekiError error);

}  // namespace igo::joseki
