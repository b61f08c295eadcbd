// The gallery step at the end of a 19 x 19 game, worst case: the human owns every point, the
// record already holds every cell of all three sizes, so every cell is masked and punched three
// times. Measured from the territory board to the shown cover, the slot write and read included.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "CoverCopy.h"
#include "GalleryPicture.h"
#include "GallerySlots.h"
#include "HCommon.h"
#include "Lumo/Image.h"
#include "Lumo/Label.h"
#include "Lumo/Node.h"
#include "MBridge.h"
#include "UncoverRule.h"

namespace fs = std::filesystem;

namespace {

fs::path FreshDataFolder() {
    std::string pattern = (fs::temp_directory_path() / "igo-gallery-bench-XXXXXX").string();
    const fs::path folder = mkdtemp(pattern.data());
    setenv("IGO_DATA_DIR", folder.c_str(), 1);
    return folder;
}

Lumo::TexturePtr Solid(Lumo::Color32 colour) {
    auto texture = Lumo::Texture::Create(1280, 1280);
    texture->Fill(colour);
    return texture;
}

void BM_GameEnd19(benchmark::State& state) {
    const fs::path folder = FreshDataFolder();
    const int slot = gallery::kFirstGallerySlot;
    GameGalleryData::CellArray all{};
    all.fill(1);
    for (int size : {9, 13, 19}) gallery::SaveGalleryData(slot, size, all);

    PLAY_SETTING players;
    players.nBlackPlayer = MBridge::SS_MAN;
    players.nWhitePlayer = MBridge::SS_COM;
    std::array<std::uint8_t, 361> area{}, board{};
    area.fill(HCommon::SS_BLACK);

    auto root = Lumo::Node::Create("Gallery");
    gallery::GalleryLayers layers{root->AddChild("GalleryCha02")->AddComponent<Lumo::Image>(),
                                  root->AddChild("GalleryCha01_Mask")->AddComponent<Lumo::Image>(),
                                  root->AddChild("name")->AddComponent<Lumo::Image>(),
                                  root->AddChild("PercentageNum")->AddComponent<Lumo::Label>(),
                                  gallery::MakeTransTexture()};
    const gallery::CharacterPictures pictures{
        gallery::Given(Solid({40, 90, 160, 255})), gallery::Given(Solid({200, 10, 10, 255})),
        gallery::Given(Solid({10, 200, 10, 255})), Solid({0, 0, 0, 255})};
    gallery::MaskTable mask;
    int percentage = 0;
    for (auto _ : state) {
        const auto cells = gallery::UncoveredCells(players, 19, area, board);
        gallery::SaveGalleryData(slot, 19, cells);
        GameGalleryData loaded;
        gallery::LoadGalleryData(slot, loaded);
        percentage = gallery::ShowSavedProgress(layers, pictures, mask, loaded);
        benchmark::DoNotOptimize(layers.cover->texture);
    }
    state.counters["percentage"] = percentage;
    fs::remove_all(folder);
}
BENCHMARK(BM_GameEnd19)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
