// Built only while the search module is absent from the tree: no searcher.

#include "api/Modules.h"

namespace igo::api {

std::unique_ptr<MoveSearcher> MakeMoveSearcher() { return nullptr; }

}  // namespace igo::api
