// Built only while the joseki module is absent from the tree: no book.

#include "api/Modules.h"

namespace igo::api {

std::unique_ptr<BookLookup> MakeBookLookup(const uint8_t*, size_t) { return nullptr; }

}  // namespace igo::api
