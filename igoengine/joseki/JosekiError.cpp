/*
 * Maps each error code to a fixed English text for messages.
 */
#include "joseki/JosekiError.h"

namespace igo::joseki {

const char* ToString(JosekiError error) {
    switch (error) {
        case JosekiError::kNone:
            return "no error";
        case JosekiError::kTruncated:
            return "data truncated";
        case JosekiError::kBadMagic:
            return "not a joseki book";
        case JosekiError::kBadVersion:
            return "unsupported book version";
        case JosekiError::kBadChecksum:
            return "checksum mismatch";
        case JosekiError::kBadStructure:
            return "malformed node tree";
        case JosekiError::kBadMove:
            return "move outside the corner window or bad colour";
        case JosekiError::kIllegalMove:
            return "illegal move in a book line";
        case JosekiError::kTooLarge:
            return "book exceeds the format limits";
    }
    // The switch has no default, so a compiler can warn about an enumerator without a text. Only a
    // value outside the enumeration gets here, for instance one made by a cast from an integer.
    return "unknown error";
}

}  // namespace igo::joseki
