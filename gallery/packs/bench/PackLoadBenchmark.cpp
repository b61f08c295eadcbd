// Start-up cost of the character pack: the first start that installs the
// shipped 14-character pack, and a later start that only loads its pictures.
#include "SimpleZipDownloader.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

class CountingPanel : public LoadingPanel {
  public:
    void Show() override {}
    void Hide() override { ++hides; }
    int hides = 0;
};

class QuietLog : public PackLog {
  public:
    void Log(std::string_view) override {}
    void LogError(std::string_view message) override { lastError = message; }
    std::string lastError;
};

// The list IGO_PACK_LIST names, or the sample pack the build draws, found from this program's
// own place in the build tree (gallery/packs beside tools/make-sample-pack).
std::string SamplePackList() {
    if (const char* list = std::getenv("IGO_PACK_LIST")) {
        return list;
    }
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path();
    return "file://" + (build / "tools" / "make-sample-pack" / "sample-pack" / "urlset.txt").string();
}

fs::path FreshFolder() {
    std::string pattern = (fs::temp_directory_path() / "igo-pack-bench-XXXXXX").string();
    return mkdtemp(pattern.data());
}

// One start from launch until the loading panel hides.
bool RunStart(const fs::path& dataFolder) {
    igo::prefs::Preferences preferences(dataFolder / "Preferences.json");
    CountingPanel panel;
    QuietLog log;
    PackSettings settings;
    settings.versionUrl = SamplePackList();
    settings.dataFolder = dataFolder;
    SimpleZipDownloader loader(settings, preferences, panel, log);
    loader.Start();
    while (loader.IsBusy()) {
        loader.Update(0);
    }
    benchmark::DoNotOptimize(loader.galImgGalleryBtns.data());
    return panel.hides == 1 && log.lastError.empty() && SimpleZipDownloader::galChaTotalNum == 14;
}

void BM_FirstStartInstallsPack(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path folder = FreshFolder();
        state.ResumeTiming();
        if (!RunStart(folder)) {
            state.SkipWithError("the sample pack did not install");
        }
        state.PauseTiming();
        fs::remove_all(folder);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstStartInstallsPack)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LaterStartLoadsPictures(benchmark::State& state) {
    const fs::path folder = FreshFolder();
    RunStart(folder);
    for (auto _ : state) {
        if (!RunStart(folder)) {
            state.SkipWithError("the installed pack did not load");
        }
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_LaterStartLoadsPictures)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
