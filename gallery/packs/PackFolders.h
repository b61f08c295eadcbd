#pragma once

#include "PackFormat.h"

#include <filesystem>
#include <string>

// The numbered character folders of a pack folder (CharacterFolderName):
// character index i lives in folder number i + 1.

// How many of cha001, cha002, … exist without a gap.
int CountCharacterFolders(const std::filesystem::path& packFolder);

// Deletes cha001, cha002, … with their contents, up to the first missing number.
void RemoveCharacterFolders(const std::filesystem::path& packFolder);

// Moves every entry at the top of `from` into `to`, replacing entries of the
// same name; false with `error` set when one could not be moved.
bool MoveFolderContents(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error);
