#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

// The layout of a character pack, shared by the loader and the tool that
// makes the sample pack.

// Field separator of the list file urlset.txt.
inline constexpr std::string_view MARK_SPILT = "[*|*]";

// The eight pictures in each character folder, in loading order.
inline constexpr std::array<const char*, 8> PICTURE_FILES = {
    "gallery_button_01.png",
    "gallery_button_02.png",
    "gallery-details_character_01.png",
    "gallery-details_character_02.png",
    "gallery-details_character_03.png",
    "gallery-details_character_04.png",
    "gallery-game_name.png",
    "game_board_name.png",
};

// The places of the large pictures in PICTURE_FILES.
inline constexpr std::size_t kCoverPicture = 2;
inline constexpr std::size_t kOrdinaryPicture = 3;
inline constexpr std::size_t kCompletionPicture = 5;

// How the game keeps each of those pictures: the small ones (grid buttons, name plates) stay
// decoded for the whole run; the large ones (cover, picture, completion picture) are decoded
// when a screen shows them and freed once no screen does; the third detail picture is never
// shown, so never decoded.
enum class PictureUse { Resident, OnDemand, NeverShown };

// The largest picture of each kind a pack may hold: the size the screens use it at (the gallery
// pictures are 1280 pixels square, a grid button 200, the name plates a little above the size
// they are drawn). A pack with a larger one is refused whole.
struct PictureRule {
    PictureUse use;
    int maxWidth;
    int maxHeight;
};
inline constexpr int kGalleryPictureSide = 1280;
inline constexpr std::array<PictureRule, 8> PICTURE_RULES = {{
    {PictureUse::Resident, 200, 200},
    {PictureUse::Resident, 200, 200},
    {PictureUse::OnDemand, kGalleryPictureSide, kGalleryPictureSide},
    {PictureUse::OnDemand, kGalleryPictureSide, kGalleryPictureSide},
    {PictureUse::NeverShown, kGalleryPictureSide, kGalleryPictureSide},
    {PictureUse::OnDemand, kGalleryPictureSide, kGalleryPictureSide},
    {PictureUse::Resident, 480, 96},
    {PictureUse::Resident, 320, 120},
}};

// The most characters a pack may hold; every array sized by the character
// count stays within it whatever the stored preferences say.
inline constexpr int kMaxCharacters = 256;

// Archive entries a pack of kMaxCharacters needs: a folder entry and the
// pictures for each character.
inline constexpr std::size_t kMaxPackEntries = kMaxCharacters * (PICTURE_FILES.size() + 1);

// The largest file a pack may hold, in the archive and on disk: a picture of
// 4096 pixels square stays well within it.
inline constexpr std::size_t kMaxPackFileBytes = 32u << 20;

// Folder of character number n (1-based): cha001, cha002, …
inline std::string CharacterFolderName(int number) {
    char name[16];
    std::snprintf(name, sizeof name, "cha%03d", number);
    return name;
}
