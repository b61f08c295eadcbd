#pragma once

#include "PackFormat.h"

#include <filesystem>

// The numbered character folders of a pack folder (CharacterFolderName):
// character index i lives in folder number i + 1.

// How many of cha001, cha002, … exist without a gap, at most kMaxCharacters.
int CountCharacterFolders(const std::filesystem::path& packFolder);
