#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

// Whether the pictures of the pack unpacked in `packFolder` (its first `characters` character
// folders) are ones the game takes: each no larger than its rule (PICTURE_RULES), and all the
// memory they take decoded at most `budgetBytes` — the resident pictures of every character
// together with the most one screen holds of the on-demand ones (a character's cover, its working
// copy, its picture and its completion picture). Only the headers are read. The reason when not.
std::optional<std::string> RefusalOfPack(const std::filesystem::path& packFolder, int characters,
                                         std::size_t budgetBytes);
