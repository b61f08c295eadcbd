// One start of the pack loader as its own process, so that a script can kill
// it in the middle of an install and look at what the next start shows.
//   igo_pack_install_probe make-pack <folder> <version> <characters> <side>
//     writes chara_<version>.zip and urlset-<version>.txt into <folder>
//   igo_pack_install_probe start <data folder> <list address>
//     prints "characters=<n> pictures=<loaded> versions=<pack versions seen> recorded=<version>"
#include "PackFormat.h"
#include "SilentPackHost.h"
#include "SimpleZipDownloader.h"

#include "igo/archive/ZipWriter.h"
#include "platform/sdl/PngCodec.h"

#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

// Noise, so that unpacking takes a while, with the pack version in the blue
// of the first pixel and the character number in its red.
std::vector<std::uint8_t> Picture(int number, int version, int side, std::mt19937& random) {
    Platform::RgbaImage image(side, side);
    for (std::uint8_t& byte : image.pixels) {
        byte = static_cast<std::uint8_t>(random());
    }
    std::uint8_t* first = image.At(0, 0);
    first[0] = static_cast<std::uint8_t>(number);
    first[2] = static_cast<std::uint8_t>(version);
    first[3] = 255;
    return Platform::EncodePng(image);
}

int MakePack(const fs::path& folder, int version, int characters, int side) {
    std::mt19937 random(static_cast<unsigned>(version));
    igo::archive::ZipWriter zip;
    for (int number = 1; number <= characters; ++number) {
        zip.AddFolder(CharacterFolderName(number) + "/");
        for (const char* file : PICTURE_FILES) {
            zip.AddFile(CharacterFolderName(number) + "/" + file, Picture(number, version, side, random),
                        igo::archive::ZipWriter::Compression::Store);
        }
    }
    fs::create_directories(folder);
    const fs::path archive = folder / ("chara_" + std::to_string(version) + ".zip");
    const auto bytes = zip.Finish();
    std::ofstream(archive, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::ofstream(folder / ("urlset-" + std::to_string(version) + ".txt"))
        << version << "[*|*]file://" << archive.string();
    return bytes.empty() ? 1 : 0;
}

// The texture rows count from the bottom: the first pixel of the file is the top-left one.
int Start(const fs::path& dataFolder, const std::string& listUrl) {
    igo::prefs::Preferences preferences(dataFolder / "Preferences.json");
    SilentLoadingPanel panel;
    SilentPackLog log;
    PackSettings settings;
    settings.versionUrl = listUrl;
    settings.dataFolder = dataFolder;
    SimpleZipDownloader loader(settings, preferences, panel, log);
    loader.Start();
    while (loader.IsBusy()) {
        loader.Update(0);
    }
    int pictures = 0;
    std::set<int> versions;
    for (const std::size_t picture : {std::size_t{0}, kOrdinaryPicture, PICTURE_FILES.size() - 1}) {
        for (int i = 0; i < SimpleZipDownloader::galChaTotalNum; ++i) {
            if (const Lumo::TexturePtr texture = loader.PictureOf(picture, i)) {
                const Lumo::Color32 first = texture->GetPixel(0, texture->Height() - 1);
                pictures += first.r == i + 1 ? 1 : 0;
                versions.insert(first.b);
            }
        }
    }
    std::cout << "characters=" << SimpleZipDownloader::galChaTotalNum << " pictures=" << pictures
              << " versions=";
    for (const int version : versions) {
        std::cout << version << (version == *versions.rbegin() ? "" : ",");
    }
    std::cout << " recorded=" << loader.m_nResVersion << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 5 && args[0] == "make-pack") {
        return MakePack(args[1], std::stoi(args[2]), std::stoi(args[3]), std::stoi(args[4]));
    }
    if (args.size() == 3 && args[0] == "start") {
        return Start(args[1], args[2]);
    }
    std::cerr << "usage: igo_pack_install_probe make-pack <folder> <version> <characters> <side>\n"
                 "       igo_pack_install_probe start <data folder> <list address>\n";
    return 2;
}
