#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the pack loader is doing while its panel is up, in the order it may happen.
enum class LoadingStep { CheckingForUpdate, Downloading, Installing, LoadingPictures };

// The line the loading panel shows for a step.
std::string LoadingStepText(LoadingStep step);

// How much of an archive has arrived; the whole size only when the server named it.
struct DownloadProgress {
    std::uint64_t receivedBytes = 0;
    std::optional<std::uint64_t> expectedBytes;

    // The share received, 0 to 1; none while the size is unknown.
    std::optional<double> Share() const;
    // "12.3 / 28.7 MB  43%", or "12.3 MB" while the size is unknown.
    std::string Text() const;
};

// The panel that covers the screen while the character pack is looked up and
// loaded; the application gives the pack loader its scene node behind this.
class LoadingPanel {
  public:
    virtual ~LoadingPanel() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // A panel that only covers the screen may leave these two out.
    virtual void ShowStep(LoadingStep) {}
    // Called every frame while an archive downloads, after ShowStep(Downloading).
    virtual void ShowDownloadProgress(const DownloadProgress&) {}
};
