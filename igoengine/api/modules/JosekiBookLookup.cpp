// The joseki book module behind BookLookup.

#include "api/Modules.h"
#include "joseki/JosekiBook.h"

namespace igo::api {
namespace {

class JosekiBookLookup final : public BookLookup {
  public:
    explicit JosekiBookLookup(joseki::JosekiBook book) : book_(std::move(book)) {}

    std::vector<int32_t> Continuations(const BoardArray& position, Color toMove) const override {
        std::vector<int32_t> moves;
        for (const joseki::JosekiMove& m : book_.Candidates(position.data(), toMove)) moves.push_back(m.move);
        return moves;
    }

  private:
    joseki::JosekiBook book_;
};

}  // namespace

std::unique_ptr<BookLookup> MakeBookLookup(const uint8_t* data, size_t length) {
    joseki::JosekiBook book;
    // A missing or damaged book leaves the engine without joseki candidates.
    if (data == nullptr || book.Load(data, length) != joseki::JosekiError::kNone) return nullptr;
    return std::make_unique<JosekiBookLookup>(std::move(book));
}

}  // namespace igo::api
