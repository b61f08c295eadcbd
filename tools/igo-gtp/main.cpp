// igo-gtp: the engine as a GTP version 2 program on standard input and output.
//   igo-gtp [--level N] [--book FILE | --no-book]
//   N = 0..7, the computer's level (default 7). The joseki book is the game's packed "Joseki"
//   resource, by default the one the build places beside this program.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "GtpSession.h"
#include "igo/system/WholeFile.h"
#include "joseki/JosekiBook.h"

namespace {

struct Options {
    int level = 7;
    std::optional<std::filesystem::path> book;  // none: the one beside the program
    bool noBook = false;
};

bool ParseLevel(const char* text, int& level) {
    try {
        size_t used = 0;
        level = std::stoi(text, &used);
        return used == std::strlen(text) && level >= 0 && level <= 7;
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<Options> ParseArgs(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--level") == 0 && hasValue) {
            if (!ParseLevel(argv[++i], options.level)) return std::nullopt;
        } else if (std::strcmp(argv[i], "--book") == 0 && hasValue) {
            options.book = argv[++i];
        } else if (std::strcmp(argv[i], "--no-book") == 0) {
            options.noBook = true;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

std::filesystem::path BookBesideProgram() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path("Joseki") : self.parent_path() / "Joseki";
}

// Why the book read (none: unreadable) cannot be played with; empty when it can. The engine
// would drop a damaged book without a word, and its interface has no way to say so.
std::string BookProblem(const std::optional<std::vector<uint8_t>>& data) {
    if (!data) return "cannot read";
    igo::joseki::JosekiBook book;
    const igo::joseki::JosekiError error = book.Load(data->data(), data->size());
    return error == igo::joseki::JosekiError::kNone ? "" : igo::joseki::ToString(error);
}

// The book the game plays with; without it the engine still plays, so a missing or damaged
// default book is only a warning, while a book asked for by name must be sound.
std::optional<std::vector<uint8_t>> LoadBook(const Options& options) {
    if (options.noBook) return std::vector<uint8_t>{};
    const auto path = options.book.value_or(BookBesideProgram());
    auto data = igo::system::WholeFile::Read(path.string());
    const std::string problem = BookProblem(data);
    if (problem.empty()) return data;
    std::cerr << "igo-gtp: the joseki book " << path.string() << ": " << problem << "\n";
    if (options.book) return std::nullopt;
    return std::vector<uint8_t>{};
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = ParseArgs(argc, argv);
    if (!options) {
        std::cerr << "usage: igo-gtp [--level 0..7] [--book FILE | --no-book]\n";
        return 2;
    }
    const auto book = LoadBook(*options);
    if (!book) return 2;
    igo::gtp::GtpSession session(options->level, *book);
    // Input is read on its own thread so that an analysis sees the next command arrive.
    // The reader may outlive main after a quit, still waiting for input: it shares the queue.
    const auto input = std::make_shared<igo::gtp::LineQueue>();
    std::thread([input] { igo::gtp::ReadLines(std::cin, *input); }).detach();
    igo::gtp::Serve(session, *input, [](std::string_view text) { std::cout << text << std::flush; });
    return 0;
}
