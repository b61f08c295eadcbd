#pragma once
// A pack loader holding one character whose pictures are drawn here: a warm picture, a golden
// completion picture, a dark patterned cover and a name plate. The board finds it as the running
// loader, with one character installed, while the object lives.

#include <filesystem>
#include <string_view>

#include "Lumo/Texture.h"
#include "SimpleZipDownloader.h"
#include "SlotTestSupport.h"

namespace board::testing {

class TestCharacterPack {
  public:
    TestCharacterPack()
        : m_preferences(slot_test::DataFolder() / "Preferences.json"),
          m_loader(PackSettings{}, m_preferences, m_panel, m_log) {
        m_loader.galImgDetail1.push_back(Cover());
        m_loader.galImgDetail2.push_back(Picture(kPictureBackground, {196, 84, 96, 255}));
        m_loader.galImgDetail4.push_back(Picture({250, 222, 130, 255}, {214, 150, 40, 255}));
        m_loader.galImgNames.push_back(NamePlate());
        SimpleZipDownloader::Me = &m_loader;
        SimpleZipDownloader::galChaTotalNum = 1;
        SimpleZipDownloader::gameSelChaNum = 0;
    }
    ~TestCharacterPack() { SimpleZipDownloader::galChaTotalNum = 0; }
    TestCharacterPack(const TestCharacterPack&) = delete;
    TestCharacterPack& operator=(const TestCharacterPack&) = delete;

    static constexpr Lumo::Color32 kCoverBase{34, 46, 84, 255};
    static constexpr Lumo::Color32 kPictureBackground{236, 170, 140, 255};

    const Lumo::TexturePtr& cover() const { return m_loader.galImgDetail1[0]; }
    const Lumo::TexturePtr& picture() const { return m_loader.galImgDetail2[0]; }
    const Lumo::TexturePtr& completion() const { return m_loader.galImgDetail4[0]; }

  private:
    struct NoPanel : LoadingPanel {
        void Show() override {}
        void Hide() override {}
    };
    struct NoLog : PackLog {
        void Log(std::string_view) override {}
        void LogError(std::string_view) override {}
    };

    template <typename Shade>
    static Lumo::TexturePtr Draw(int width, int height, Shade shade) {
        auto texture = Lumo::Texture::Create(width, height);
        Lumo::Color32* pixels = texture->MutableTopDownPixels();
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) pixels[y * width + x] = shade(x, y);
        texture->MarkChanged();
        return texture;
    }
    // A soft background with a round figure in the middle.
    static Lumo::TexturePtr Picture(Lumo::Color32 background, Lumo::Color32 figure) {
        return Draw(1280, 1280, [=](int x, int y) {
            const int dx = x - 640, dy = y - 560;
            return dx * dx + dy * dy < 380 * 380 ? figure : background;
        });
    }
    // Dark blue with a lighter diamond lattice.
    static Lumo::TexturePtr Cover() {
        return Draw(1280, 1280, [](int x, int y) {
            return (x + y) % 160 < 6 || (x - y + 1280) % 160 < 6 ? Lumo::Color32{70, 90, 150, 255}
                                                                 : kCoverBase;
        });
    }
    static Lumo::TexturePtr NamePlate() {
        return Draw(420, 84, [](int x, int y) {
            const bool frame = x < 4 || y < 4 || x >= 416 || y >= 80;
            return frame ? Lumo::Color32{120, 70, 40, 255} : Lumo::Color32{250, 240, 220, 255};
        });
    }

    NoPanel m_panel;
    NoLog m_log;
    igo::prefs::Preferences m_preferences;
    SimpleZipDownloader m_loader;  // clears SimpleZipDownloader::Me when it goes
};

}  // namespace board::testing
