#pragma once

#include "LoadingPanel.h"
#include "OnDemandPictures.h"
#include "PackFormat.h"
#include "PackLog.h"
#include "PackSettings.h"
#include "PackSwap.h"

#include "igo/net/HttpClient.h"
#include "igo/prefs/Preferences.h"

#include <Lumo/Texture.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

struct LoadedPicture;

// The character pack loader. At start it fetches the list file, downloads and
// unpacks a newer pack when the list names one, and loads the characters' small
// pictures for the other screens, while the loading panel covers the screen;
// the large ones are decoded when a screen shows them (OnDemandPictures). A pack
// whose pictures are larger than the screens use, or would take more memory than
// the picture budget, is refused whole and its version not downloaded again.
// Nothing runs in the background: Update() is called once per frame and polls
// the download; unpacking and picture loading each run within a frame of their
// own, after the panel has said what comes. A new pack replaces the installed
// one as a whole (PackSwap), and the character count always comes from the
// folders on disk. When no pack was ever installed and the configured list
// leads to none, the pack that ships with the game is installed with version
// kBundledPackVersion, so that any list version that may download at all
// replaces it at a later start.
class SimpleZipDownloader {
  public:
    using PictureArray = std::vector<Lumo::TexturePtr>;

    // The one instance, set by Start().
    static inline SimpleZipDownloader* Me = nullptr;
    static inline int galChaTotalNum = 0;
    static inline int galSelChaNum = 0;
    static inline int gameSelChaNum = 0;
    static inline std::string DOWNLOAD_CHAR_PATH;
    static constexpr int kBundledPackVersion = 0;

    SimpleZipDownloader(PackSettings settings, igo::prefs::Preferences& preferences,
                        LoadingPanel& loadingPanel, PackLog& log);
    ~SimpleZipDownloader();
    SimpleZipDownloader(const SimpleZipDownloader&) = delete;
    SimpleZipDownloader& operator=(const SimpleZipDownloader&) = delete;

    // Start-up: shows the loading panel, reads the preferences and starts the list check.
    void Start();
    // Once per frame, with the frame's duration: moves the download on and
    // finishes a step that has ended, or gives up once the wait is too long.
    void Update(double frameSeconds);
    // True from Start() until the pictures are loaded and the panel is hidden.
    bool IsBusy() const { return m_step != Step::Idle; }
    // Whether this start could not take the configured list's pack: its list or
    // archive failed (the details are logged). The installed pack, or the one
    // that ships with the game, is what loads.
    bool UpdateFailed() const { return m_updateFailed; }
    // Called once the panel is hidden after a failed update.
    std::function<void()> onUpdateFailed;

    void LoadGalleryInfo();
    // False when the preferences could not be written; they are then left as they were.
    bool SaveGalleryInfo();
    void GalleryDownload();
    void GalleryNewImagesDownload();
    // Unpacks the archive into the staging folder; false (and logged) when
    // the archive is unreadable or unsafe. The installed pack is not touched.
    bool UnZip(std::span<const std::uint8_t> data);
    // The consecutive folders on disk, at most kMaxCharacters.
    void GetCharCount();
    void LoadCharacters();
    Lumo::TexturePtr LoadPNG(const std::filesystem::path& filePath);

    // Picture `picture` (a place in PICTURE_FILES) of a character: the one its array holds
    // decoded, else, for a large picture, the installed file decoded now (or still held by a
    // screen); nullptr when there is none.
    Lumo::TexturePtr PictureOf(std::size_t picture, int character) const;
    // The installed files of an on-demand picture (empty for the resident ones).
    const OnDemandPictures& OnDemand(std::size_t picture) const { return m_onDemand[picture]; }

    std::filesystem::path PackFolder() const { return m_swap.PackFolder(); }
    std::filesystem::path StagingFolder() const { return m_swap.StagingFolder(); }

    // The pictures held decoded: the small ones of the installed pack, and any a preview or test
    // draws itself. The large pictures of the installed pack stay on disk (OnDemand).
    PictureArray galImgGalleryBtns;
    PictureArray galImgGalleryBtns2;
    PictureArray galImgDetail1;
    PictureArray galImgDetail2;
    PictureArray galImgDetail3;
    PictureArray galImgDetail4;
    PictureArray galImgNames;
    PictureArray gameImgNames;

    std::string zip_url;
    std::string version_url;
    int initDownloaded = 0;
    int m_nResVersion = 0;
    int m_nResVersion_Temp = 0;

  private:
    enum class Step { Idle, ListCheck, PackDownload, Install, LoadPictures };
    // Where the list being checked comes from.
    enum class Source { Configured, Bundled };

    igo::net::RequestOptions RequestOptionsFor(std::size_t maxBytes, long totalTimeoutSeconds) const;
    const std::string& ListAddress() const;
    void PollDownload(double frameSeconds);
    // Logs the error and goes on with the pack already installed, or with the
    // one that ships with the game when none ever was.
    void FallBackToInstalledPack(const std::string& error);
    // The step failed (and was logged): the installed pack stays.
    void GoOnWithoutUpdate();
    // No pack would stand after this start: the one that ships with the game is installed.
    bool InstallBundledPackInstead();
    // The panel says what comes, and the next frame does it.
    void GoOnInNextFrame(Step step, LoadingStep shown);
    void InstallDownloadedPack();
    void LoadPicturesAndFinish();
    // The count of the installed pack: none before a pack was ever installed.
    void CountInstalledCharacters();
    void GiveUpWaiting();
    // Ends the download step: the request when it succeeded, else nothing
    // after falling back to the installed pack.
    std::shared_ptr<const igo::net::HttpRequest> TakeSuccessfulRequest();
    void OnListFetched();
    void OnPackFetched();
    // Swaps the staged pack in and records it; on failure the installed pack
    // and the preferences stay as they were.
    bool InstallStagedPack();
    const PictureArray& PictureArrayFor(std::size_t picture) const;
    PictureArray& PictureArrayFor(std::size_t picture) {
        return const_cast<PictureArray&>(std::as_const(*this).PictureArrayFor(picture));
    }
    // Unpacked pictures the game would not take: logged, and remembered so that this version
    // is not downloaded again. True when refused.
    bool RefuseStagedPictures();
    std::optional<int> RefusedVersion() const;
    void RememberRefusedVersion();
    void LoadResidentPictures(int characters);
    void ListOnDemandPictures(int characters);
    std::filesystem::path PicturePath(int character, std::size_t picture) const;
    void ReportUnreadable(const LoadedPicture& picture, const std::filesystem::path& filePath);

    std::array<OnDemandPictures, PICTURE_FILES.size()> m_onDemand;
    PackSettings m_settings;
    igo::prefs::Preferences& m_preferences;
    LoadingPanel& m_loadingPanel;
    PackLog& m_log;
    igo::net::Scheme m_listScheme = igo::net::Scheme::Https;
    PackSwap m_swap;
    igo::net::HttpClient m_http;
    std::shared_ptr<const igo::net::HttpRequest> m_request;
    // The archive downloaded, kept from the frame it arrived to the one that installs it.
    std::shared_ptr<const igo::net::HttpRequest> m_archive;
    Step m_step = Step::Idle;
    Source m_source = Source::Configured;
    bool m_updateFailed = false;
    double m_waitedSeconds = 0;
};
