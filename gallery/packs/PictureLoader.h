#pragma once

#include <Lumo/Texture.h>

#include <filesystem>
#include <vector>

// A picture file read into a texture: nothing when the file does not exist,
// nothing and `unreadable` when it exists but is not a PNG this game can show
// or not a regular file of at most kMaxPackFileBytes.
struct LoadedPicture {
    Lumo::TexturePtr texture;
    bool unreadable = false;
};

LoadedPicture LoadPictureFile(const std::filesystem::path& path);

// Loads all the files, decoding several at once on worker threads; returns
// when every one is done, results in the order of `paths`. Decoding a pack's
// hundred large pictures one after the other would keep the player waiting.
std::vector<LoadedPicture> LoadPictureFiles(const std::vector<std::filesystem::path>& paths);
