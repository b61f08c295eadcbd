#pragma once

#include "LoadingPanel.h"
#include "PackLog.h"
#include "PackSettings.h"
#include "SimpleZipDownloader.h"

#include "igo/prefs/Preferences.h"

#include <Lumo/Texture.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The loading panel as a flag, with how often it was shown and hidden, the
// steps it showed (each change once) and the download progress it was given.
class FakeLoadingPanel : public LoadingPanel {
  public:
    void Show() override {
        visible = true;
        ++shows;
    }
    void Hide() override {
        visible = false;
        ++hides;
    }
    void ShowStep(LoadingStep step) override {
        if (steps.empty() || steps.back() != step) {
            steps.push_back(step);
        }
    }
    void ShowDownloadProgress(const DownloadProgress& shown) override { progress.push_back(shown); }
    bool visible = false;
    int shows = 0;
    int hides = 0;
    std::vector<LoadingStep> steps;
    std::vector<DownloadProgress> progress;
};

class RecordingLog : public PackLog {
  public:
    void Log(std::string_view message) override { messages.emplace_back(message); }
    void LogError(std::string_view message) override { errors.emplace_back(message); }
    bool HasMessageStartingWith(std::string_view prefix) const;
    std::vector<std::string> messages;
    std::vector<std::string> errors;
};

// The colour of picture `picture` (0-7) of character number `number` in a test pack.
Lumo::Color32 PictureColour(int number, int picture, int packVersion);

// A small PNG of one colour.
std::vector<std::uint8_t> SolidPng(Lumo::Color32 colour);

// A pack archive with the eight pictures (small solid squares) in each of the
// given character folder numbers.
std::vector<std::uint8_t> MakePackArchive(const std::vector<int>& folderNumbers, int packVersion);

// A fresh empty folder under the system's temporary folder.
std::filesystem::path MakeTemporaryFolder(const std::string& prefix);

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
void WriteFile(const std::filesystem::path& path, const std::string& text);

// One start of the game: preferences read afresh from the data folder and a
// new loader, not started yet.
struct GameStart {
    explicit GameStart(const PackSettings& settings);
    igo::prefs::Preferences preferences;
    FakeLoadingPanel panel;
    RecordingLog log;
    std::unique_ptr<SimpleZipDownloader> loader;
};

// Frames, each as long as it really took, until the loader is done; the
// loading panel must then be gone.
void RunUntilIdle(GameStart& start);

// A start from Start() until the loading panel is gone.
std::unique_ptr<GameStart> RunGameStart(const PackSettings& settings);

// The loaded pictures are those of `characters` characters of pack `version`.
void ExpectPictures(const SimpleZipDownloader& loader, int characters, int version);
