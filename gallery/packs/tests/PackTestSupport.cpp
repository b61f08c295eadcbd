#include "PackTestSupport.h"

#include "PackFolders.h"
#include "SimpleZipDownloader.h"

#include "igo/archive/ZipWriter.h"
#include "platform/sdl/PngCodec.h"

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

bool RecordingLog::HasMessageStartingWith(std::string_view prefix) const {
    for (const std::string& message : messages) {
        if (message.rfind(prefix, 0) == 0) {
            return true;
        }
    }
    return false;
}

Lumo::Color32 PictureColour(int number, int picture, int packVersion) {
    return {static_cast<std::uint8_t>(number * 10), static_cast<std::uint8_t>(picture * 20),
            static_cast<std::uint8_t>(packVersion * 50), 255};
}

std::vector<std::uint8_t> SolidPng(Lumo::Color32 colour) {
    Platform::RgbaImage image(3, 2);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            std::uint8_t* p = image.At(x, y);
            p[0] = colour.r;
            p[1] = colour.g;
            p[2] = colour.b;
            p[3] = colour.a;
        }
    }
    return Platform::EncodePng(image);
}

std::vector<std::uint8_t> MakePackArchive(const std::vector<int>& folderNumbers, int packVersion) {
    igo::archive::ZipWriter zip;
    for (const int number : folderNumbers) {
        const std::string folder = CharacterFolderName(number) + "/";
        zip.AddFolder(folder);
        for (std::size_t picture = 0; picture < PICTURE_FILES.size(); ++picture) {
            zip.AddFile(folder + PICTURE_FILES[picture],
                        SolidPng(PictureColour(number, static_cast<int>(picture), packVersion)),
                        igo::archive::ZipWriter::Compression::Store);
        }
    }
    return zip.Finish();
}

fs::path MakeTemporaryFolder(const std::string& prefix) {
    std::string pattern = (fs::temp_directory_path() / (prefix + "XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    return pattern;
}

void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void WriteFile(const fs::path& path, const std::string& text) {
    WriteFile(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}
