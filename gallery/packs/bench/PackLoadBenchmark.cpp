// Start-up cost of the character pack: the first start that installs the
// shipped 14-character pack, and a later start that only loads its pictures.
#include "SimpleZipDownloader.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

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
    settings.versionUrl = IGO_SAMPLE_PACK_LIST;
    settings.dataFolder = dataFolder;
    SimpleZipDownloader loader(settings, preferences, panel, log);
    loader.Start();
    while (loader.IsBusy()) {
        loader.Update(0);
    }
    benchmark::DoNotOptimize(loader.galImgDetail2.data());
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

} // namespace

BENCHMARK_MAIN();
