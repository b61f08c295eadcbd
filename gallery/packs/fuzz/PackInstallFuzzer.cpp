// Installs arbitrary bytes as a character pack the way the shipped pack is
// installed: a list file naming the archive by a file address, the list
// check, unpacking, the folder swap and the decoding of every picture.
#include "FuzzScratchFolder.h"
#include "PackFolders.h"
#include "SilentPackHost.h"
#include "SimpleZipDownloader.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

void WriteBytes(const fs::path& path, const char* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
}

// Whatever the archive holds, only the pack folder and the preferences may be
// left in the data folder, with no half-done swap.
bool OnlyThePackIsLeft(const fs::path& dataFolder) {
    for (const auto& entry : fs::directory_iterator(dataFolder)) {
        if (entry.path().filename() != "Resources" && entry.path().filename() != "Preferences.json") {
            return false;
        }
    }
    const fs::path resources = dataFolder / "Resources";
    if (fs::exists(resources)) {
        for (const auto& entry : fs::directory_iterator(resources)) {
            if (entry.path().filename() != "Characters") {
                return false;
            }
        }
    }
    return true;
}

// The count the screens read matches the folders and the arrays they index.
bool CountMatchesThePictures(const SimpleZipDownloader& loader) {
    const int count = SimpleZipDownloader::galChaTotalNum;
    return count >= 0 && count <= kMaxCharacters && count == CountCharacterFolders(loader.PackFolder()) &&
           loader.galImgGalleryBtns.size() == static_cast<std::size_t>(count) &&
           loader.gameImgNames.size() == static_cast<std::size_t>(count);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzScratchFolder scratch("igo-install-fuzz");
    const fs::path dataFolder = scratch.path / "data";
    const fs::path archive = scratch.path / "chara_0001.zip";
    const fs::path list = scratch.path / "urlset.txt";
    fs::remove_all(dataFolder);
    fs::create_directories(dataFolder);
    WriteBytes(archive, reinterpret_cast<const char*>(data), size);
    const std::string listText = "1[*|*]file://" + archive.string();
    WriteBytes(list, listText.data(), listText.size());

    igo::prefs::Preferences preferences(dataFolder / "Preferences.json");
    SilentLoadingPanel panel;
    SilentPackLog log;
    PackSettings settings;
    settings.versionUrl = "file://" + list.string();
    settings.dataFolder = dataFolder;
    settings.extractLimits.maxTotalBytes = 16u << 20;  // keeps each run short
    SimpleZipDownloader loader(settings, preferences, panel, log);
    loader.Start();
    while (loader.IsBusy()) {
        loader.Update(0);
    }
    if (!OnlyThePackIsLeft(dataFolder) || !CountMatchesThePictures(loader)) {
        std::abort();
    }
    return 0;
}
