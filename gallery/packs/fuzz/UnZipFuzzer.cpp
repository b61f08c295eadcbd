// Unpacks arbitrary bytes as a character pack into a scratch data folder.
#include "FuzzScratchFolder.h"
#include "SilentPackHost.h"
#include "SimpleZipDownloader.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

SimpleZipDownloader& Loader() {
    // The statics are built once, on the first call, and destroyed in reverse order, so the loader
    // is gone before the scratch folder is removed. The loader keeps references to the
    // preferences, panel and log, which must therefore be declared before it.
    static const FuzzScratchFolder scratch("igo-unzip-fuzz");
    const std::filesystem::path& folder = scratch.path;
    static igo::prefs::Preferences preferences(folder / "Preferences.json");
    static SilentLoadingPanel panel;
    static SilentPackLog log;
    static PackSettings settings = [&folder] {
        PackSettings s;
        s.dataFolder = folder;
        s.extractLimits = {64, 1u << 20, 4u << 20};
        return s;
    }();
    static SimpleZipDownloader loader(settings, preferences, panel, log);
    return loader;
}

// Whatever the archive holds, unpacking may only ever write inside the staging folder.
bool OnlyStagingWritten(const SimpleZipDownloader& loader) {
    // Checks two levels: the data folder may hold only the staging folder's parent, and that
    // parent only the staging folder. A file at either level fails the check.
    const std::filesystem::path resources = loader.StagingFolder().parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(resources.parent_path())) {
        if (entry.path() != resources) {
            return false;
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(resources)) {
        if (entry.path() != loader.StagingFolder()) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SimpleZipDownloader& loader = Loader();
    loader.UnZip({data, size});
    if (std::filesystem::exists(loader.StagingFolder()) && !OnlyStagingWritten(loader)) {
        std::abort();
    }
    // The same loader serves each input, so one input's unpacked files must not be left for the
    // next.
    std::filesystem::remove_all(loader.StagingFolder());
    return 0;
}
