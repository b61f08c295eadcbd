#pragma once

#include "PackFormat.h"

#include <Lumo/Texture.h>

#include <filesystem>
#include <vector>

// A picture file read into a texture: nothing when the file does not exist,
// nothing and `unreadable` when it exists but is not a PNG this game can show,
// is larger than its rule allows, or is not a regular file of at most
// kMaxPackFileBytes.
struct LoadedPicture {
    Lumo::TexturePtr texture;
    bool unreadable = false;
};

// What a picture file's header says, read without decoding it.
struct PictureHeader {
    bool present = false;   // the file exists
    bool readable = false;  // a regular file that starts like a PNG
    int width = 0;
    int height = 0;

    // Readable and no larger than the rule allows.
    bool Fits(const PictureRule& rule) const;
    // The bytes it takes decoded, 4 a pixel.
    std::size_t DecodedBytes() const;
};

PictureHeader ReadPictureHeader(const std::filesystem::path& path);

LoadedPicture LoadPictureFile(const std::filesystem::path& path, const PictureRule& rule);

struct PictureFile {
    std::filesystem::path path;
    PictureRule rule;
};

// Loads all the files, decoding several at once on worker threads; returns
// when every one is done, results in the order of `files`.
std::vector<LoadedPicture> LoadPictureFiles(const std::vector<PictureFile>& files);
