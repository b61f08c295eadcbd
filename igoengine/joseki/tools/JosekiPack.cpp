// Packs the SGF book into the binary "Joseki" resource.
// Usage: igo-joseki-pack OUTPUT BOOK.sgf...
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "joseki/BookCodec.h"
#include "joseki/JosekiBook.h"
#include "joseki/SgfBookReader.h"

namespace {

using igo::joseki::JosekiError;

bool ReadFile(const std::string& path, std::string& text) {
    // Binary mode keeps the bytes as they are. An empty file still returns true with empty text,
    // which ReadSgfBook then refuses.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return true;
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late failure such as a full disk shows in the state tested
    // next.
    out.close();
    return static_cast<bool>(out);
}

bool ReadBook(int count, char** paths, igo::joseki::BookNode& root) {
    for (int i = 0; i < count; ++i) {
        std::string text;
        if (!ReadFile(paths[i], text)) {
            std::cerr << paths[i] << ": cannot read\n";
            return false;
        }
        // Every file is read into the same root, so shared openings merge and earlier files come
        // first among the children.
        if (auto error = igo::joseki::ReadSgfBook(text, root)) {
            std::cerr << paths[i] << ":" << error->line << ": " << error->message << "\n";
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Wrong usage exits with 2, failed work with 1.
    if (argc < 3) {
        std::cerr << "usage: igo-joseki-pack OUTPUT BOOK.sgf...\n";
        return 2;
    }
    igo::joseki::BookNode root;
    // The books start at argv[2], after the output path, so three arguments mean one book.
    if (!ReadBook(argc - 2, argv + 2, root)) return 1;
    std::vector<uint8_t> bytes;
    JosekiError error = igo::joseki::EncodeBook(root, bytes);
    igo::joseki::JosekiBook book;
    // The packed bytes go through the same checks as at start-up, so a bad line fails the build.
    if (error == JosekiError::kNone) error = book.Load(bytes.data(), bytes.size());
    // Holds the error of encoding or of loading back, whichever came first. Nothing has been
    // written yet, so an earlier output file stays untouched.
    if (error != JosekiError::kNone) {
        std::cerr << "igo-joseki-pack: " << igo::joseki::ToString(error) << "\n";
        return 1;
    }
    if (!WriteFile(argv[1], bytes)) {
        std::cerr << argv[1] << ": cannot write\n";
        // Removes what a failed write left, so a truncated book does not stay under the output
        // name.
        std::remove(argv[1]);
        return 1;
    }
    std::cout << "joseki book: " << book.LineCount() << " lines, " << book.PositionCount() << " positions, "
              << bytes.size() << " bytes\n";
    return 0;
}
