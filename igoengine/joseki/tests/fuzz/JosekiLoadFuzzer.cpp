// Feeds arbitrary bytes to the book loader, once as they are and once with a valid
// checksum so that the tree checks behind it are reached, then looks up a board made
// from the same bytes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "joseki/CornerFrame.h"
#include "joseki/Crc32.h"
#include "joseki/JosekiBook.h"

namespace {

void LookUp(const igo::joseki::JosekiBook& book, const uint8_t* data, size_t size) {
    std::array<uint8_t, igo::joseki::kBoardPoints> board{};
    for (size_t i = 0; i < size && i < board.size(); ++i) board[i] = data[i] % 3;
    book.Candidates(board.data(), igo::joseki::kBlack);
    board.fill(0);
    book.Candidates(board.data(), igo::joseki::kWhite);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    igo::joseki::JosekiBook book;
    if (book.Load(data, size) == igo::joseki::JosekiError::kNone) LookUp(book, data, size);
    if (size < 4) return 0;
    std::vector<uint8_t> sealed(data, data + size);
    const uint32_t crc = igo::joseki::Crc32(sealed.data(), size - 4);
    for (int i = 0; i < 4; ++i) sealed[size - 4 + i] = static_cast<uint8_t>(crc >> (8 * i));
    if (book.Load(sealed.data(), size) == igo::joseki::JosekiError::kNone) LookUp(book, data, size);
    return 0;
}
