// Draws the character pack that ships with the game and writes it with its
// list file, so that the first start installs it like a downloaded one:
//   igo-make-sample-pack --out DIR [--pictures DIR]
// DIR receives chara_0001.zip and urlset.txt (version 1, naming the archive beside
// it, so the pair works wherever it is copied or installed);
// --pictures also writes the loose PNG files for looking at.
#include "CharacterPictures.h"
#include "Characters.h"

#include "PackFormat.h"
#include "igo/archive/ZipWriter.h"
#include "platform/sdl/FontFace.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlRuntime.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace samplepack;

namespace {

constexpr int kGalleryNameSize = 54;
constexpr int kBoardNameSize = 38;
constexpr const char* kArchiveName = "chara_0001.zip";

struct Arguments {
    fs::path out;
    fs::path pictures;
};

// Reads flags in pairs; the bound i + 1 < argc guarantees that a value exists for each flag read.
// A repeated flag keeps its last value.
bool ParseArguments(int argc, char** argv, Arguments& arguments) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--out") {
            arguments.out = argv[i + 1];
        } else if (flag == "--pictures") {
            arguments.pictures = argv[i + 1];
        } else {
            return false;
        }
    }
    // A complete set of pairs plus the program name makes argc odd. With "--out d --pictures" argc
    // is 4, the loop skips the lone flag, and this test rejects the call.
    return argc % 2 == 1 && !arguments.out.empty();
}

// A file that cannot be opened leaves the stream in a failed state, so that case returns false as
// well.
bool WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Renders the names on the calling thread before the workers start, because the font must not be
// shared between them. The order follows SampleCharacters, so names[i] belongs to character i.
std::vector<NameImages> RenderNames() {
    Platform::FontFace font(Platform::FindJapaneseFontFile());
    std::vector<NameImages> names;
    for (const CharacterDesign& design : SampleCharacters()) {
        names.push_back(
            {font.Render(design.name, kGalleryNameSize), font.Render(design.name, kBoardNameSize)});
    }
    return names;
}

using CharacterFiles = std::array<std::vector<std::uint8_t>, PICTURE_FILES.size()>;

std::vector<CharacterFiles> DrawAllCharacters(const std::vector<NameImages>& names) {
    // Sized up front, so each worker assigns its own element without a lock and the vector does
    // not reallocate under them.
    std::vector<CharacterFiles> files(kCharacterCount);
    std::vector<std::thread> workers;
    for (int i = 0; i < kCharacterCount; ++i) {
        // i is captured by value because the loop goes on changing it while the thread runs; files
        // and names may be references, as the joins below come before the return.
        workers.emplace_back([&, i] { files[i] = DrawCharacterFiles(SampleCharacters()[i], names[i]); });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    return files;
}

bool WritePack(const std::vector<CharacterFiles>& files, const Arguments& arguments) {
    igo::archive::ZipWriter zip;
    zip.SetModificationTime(1704067200);  // fixed, so that every build writes the same archive
    for (int i = 0; i < kCharacterCount; ++i) {
        // Folder numbers start at 1, while the vectors count from 0.
        const std::string folder = CharacterFolderName(i + 1);
        zip.AddFolder(folder + "/");
        for (size_t f = 0; f < PICTURE_FILES.size(); ++f) {
            // PNG data is already compressed, so packing it again would gain next to nothing.
            zip.AddFile(folder + "/" + PICTURE_FILES[f], files[i][f],
                        igo::archive::ZipWriter::Compression::Store);
            if (!arguments.pictures.empty()) {
                fs::create_directories(arguments.pictures / folder);
                WriteBytes(arguments.pictures / folder / PICTURE_FILES[f], files[i][f]);
            }
        }
    }
    const std::vector<std::uint8_t> archive = zip.Finish();
    const std::string list = "1" + std::string(MARK_SPILT) + kArchiveName;
    // The order of the && matters: an empty archive counts as failure, and the list is written
    // only after the archive, so it does not name one that failed to write.
    return !archive.empty() && WriteBytes(arguments.out / kArchiveName, archive) &&
           WriteBytes(arguments.out / "urlset.txt", std::vector<std::uint8_t>(list.begin(), list.end()));
}

}  // namespace

// Returns 2 for wrong arguments, 1 when drawing or writing fails, and 0 on success.
int main(int argc, char** argv) {
    Arguments arguments;
    if (!ParseArguments(argc, argv, arguments)) {
        std::cerr << "usage: igo-make-sample-pack --out DIR [--pictures DIR]\n";
        return 2;
    }
    try {
        // Created first in the block and therefore destroyed last, after the font work and the
        // drawing threads are done.
        const Platform::SdlRuntime runtime({.headless = true, .audio = false});
        fs::create_directories(arguments.out);
        const std::vector<CharacterFiles> files = DrawAllCharacters(RenderNames());
        // Checks the whole set before WritePack starts; an empty picture means its encoding
        // failed, and then no pack is written.
        for (const CharacterFiles& character : files) {
            for (const auto& png : character) {
                if (png.empty()) {
                    std::cerr << "a picture could not be encoded as PNG\n";
                    return 1;
                }
            }
        }
        if (!WritePack(files, arguments)) {
            std::cerr << "cannot write the pack to " << arguments.out << "\n";
            return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << "igo-make-sample-pack: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
