#pragma once
// The board screen outside the game binary (tests, the preview, the benchmark): its layout and
// controller under a screen controller's node, a device of a fixed size, and a new game handed to
// the engine as the rules screen hands it over.

#include <string>

#include "GamePanelManager.h"
#include "PLAY_SETTING.h"
#include "platform/DeviceServices.h"

namespace board::headless {

class FixedDevice : public platform::DeviceServices {
  public:
    bool OpenUrl(const std::string&) override { return false; }
    void Quit() override {}
    int DisplayPixelWidth() const override { return 720; }
    int DisplayPixelHeight() const override { return 1280; }
};

class SilentSound : public platform::SoundEffect {
  public:
    void PlayOneShot(float) override {}
};

// The board's panel built under `ui` (the node that carries the PanelManager), with its
// controller bound; the caller hands the panel to the PanelManager and keeps `gallery` alive.
GamePanelManager* BuildBoardScreen(Lumo::Node* ui, platform::DeviceServices& device,
                                   platform::SoundEffect& sound, GalleryProgress& gallery);

// Settings of a new game at a computer level: Japanese rules, komi 6.5.
PLAY_SETTING NewGameSetting(int lines, int blackPlayer, int whitePlayer, int level);

}  // namespace board::headless
