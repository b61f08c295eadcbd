// Unpacks arbitrary bytes as a character pack into a scratch data folder.
#include "SimpleZipDownloader.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class NoPanel : public LoadingPanel {
public:
    void Show() override {}
    void Hide() override {}
};

class NoLog : public PackLog {
public:
    void Log(std::string_view) override {}
    void LogError(std::string_view) override {}
};

// A data folder of its own, removed when the fuzzer exits.
struct ScratchFolder {
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "igo-unzip-fuzz-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~ScratchFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

SimpleZipDownloader& Loader() {
    static const ScratchFolder scratch;
    const std::filesystem::path& folder = scratch.path;
    static igo::prefs::Preferences preferences(folder / "Preferences.json");
    static NoPanel panel;
    static NoLog log;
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SimpleZipDownloader& loader = Loader();
    loader.UnZip({data, size});
    if (std::filesystem::exists(loader.StagingFolder()) && !OnlyStagingWritten(loader)) {
        std::abort();
    }
    std::filesystem::remove_all(loader.StagingFolder());
    return 0;
}
