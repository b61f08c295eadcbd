#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// Files of every kind for tests of readers that meet outside files, and a way to run such a read
// so that a reader that blocks fails its test instead of hanging the test program.
namespace file_test {

void MakeFifo(const std::filesystem::path& path);
void MakeLink(const std::filesystem::path& path, const std::filesystem::path& target);
// A file of `size` zero bytes that takes no disk space.
void MakeSparseFile(const std::filesystem::path& path, std::uintmax_t size);

// What `body` returned, computed in a child process; nothing when the child crashed or had not
// finished within `limit` (it is then killed). The limit is only a guard against a hang.
std::optional<std::string> RunInChild(const std::function<std::string()>& body,
                                      std::chrono::seconds limit = std::chrono::seconds(30));

}  // namespace file_test
