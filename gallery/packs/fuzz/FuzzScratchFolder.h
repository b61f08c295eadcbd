#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

// A temporary folder of the fuzzer's own, removed when the fuzzer exits.
struct FuzzScratchFolder {
    explicit FuzzScratchFolder(std::string_view prefix) {
        std::string pattern = (std::filesystem::temp_directory_path() / prefix).string() + "-XXXXXX";
        path = mkdtemp(pattern.data());
    }
    ~FuzzScratchFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};
