#pragma once
// The composition root: builds the scene's screens with their controllers, starts the engine,
// the settings, the ads and the character pack loader, and tears them down in a safe order.

#include <filesystem>
#include <memory>
#include <string>

#include "AppSettings.h"
#include "Lumo/Node.h"
#include "Lumo/Scene.h"
#include "platform/DeviceServices.h"

namespace app {

class GameApp {
  public:
    GameApp(Lumo::Scene& scene, const AppSettings& settings, platform::DeviceServices& device,
            platform::SoundEffect& stoneSound, std::filesystem::path resourceFolder);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // The start-up sequence; false (with a message on stderr) when a required resource is missing.
    bool Start();
    // A file dropped on the window: an SGF game opens on the board (RecordDrop.h).
    void OpenDroppedFile(const std::string& path);

  private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

}  // namespace app
