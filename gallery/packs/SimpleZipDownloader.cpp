/*
 * Brings the character pack up to date at start and then loads its pictures, as a state machine
 * that Update drives frame by frame. Start reads the preferences, repairs an interrupted swap and
 * requests the list; a newer version leads on to the archive, its unpacking and checks, the folder
 * swap and the pictures. A failure on the way falls back to the installed pack or, where none was
 * ever recorded, to the pack that ships with the game, which runs through the same steps. m_source
 * tells the two runs apart, and m_step names the work of the next Update.
 */
#include "SimpleZipDownloader.h"

#include "PackAddress.h"
#include "PackFolders.h"
#include "PackList.h"
#include "PackPictureCheck.h"
#include "PictureLoader.h"
#include "RelativeAddress.h"

#include "igo/archive/ZipExtractor.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* KEY_CHA_TOTAL_NUM = "KMRB_01_galChaTotalNum";
constexpr const char* KEY_ZIP_URL = "KMRB_01_zip_url";
// A missing value reads as 0, which means no pack was ever installed; under another key an
// installed pack would no longer be recognised.
constexpr const char* KEY_INIT_DOWNLOADED = "KMRB_01_initDownloaded";
constexpr const char* KEY_RES_VERSION = "KMRB_01_RES_VERSION";
// The version of the last pack refused for its pictures: a list naming it again downloads nothing.
constexpr const char* KEY_REFUSED_VERSION = "KMRB_01_REFUSED_VERSION";

}  // namespace

// Members are initialised in the order the class declares them, not in the order written here:
// version_url must come before m_settings, which empties the argument, and m_settings before
// m_swap, which reads the data folder from it.
SimpleZipDownloader::SimpleZipDownloader(PackSettings settings, igo::prefs::Preferences& preferences,
                                         LoadingPanel& loadingPanel, PackLog& log)
    : version_url(settings.versionUrl),
      m_settings(std::move(settings)),
      m_preferences(preferences),
      m_loadingPanel(loadingPanel),
      m_log(log),
      m_swap(m_settings.dataFolder / "Resources") {}

// Me may already point to another downloader started later, which must stay reachable.
SimpleZipDownloader::~SimpleZipDownloader() {
    if (Me == this) {
        Me = nullptr;
    }
}

void SimpleZipDownloader::Start() {
    Me = this;
    // Joining an empty name adds a trailing separator to the path.
    DOWNLOAD_CHAR_PATH = (PackFolder() / "").string();
    m_source = Source::Configured;
    m_updateFailed = false;
    m_loadingPanel.Show();
    // Comes before Recover, which compares the recorded version with the one in the swap marker.
    LoadGalleryInfo();
    // Has to come before Recover, which renames and deletes. With a count of zero no picture is
    // read through the link, and the shipped pack is not tried either, since it would be written
    // to the same place.
    if (const auto link = m_swap.FirstLink()) {
        // Neither read, replaced nor deleted: the link may lead anywhere.
        galChaTotalNum = 0;
        m_log.LogError("the character pack folder is a symbolic link, left alone: " + link->string());
        m_updateFailed = true;
        GoOnInNextFrame(Step::LoadPictures, LoadingStep::LoadingPictures);
        return;
    }
    // Before any pack was recorded, a swap found here is never one to finish.
    m_swap.Recover(initDownloaded != 0 ? std::optional<int>(m_nResVersion) : std::nullopt);
    // Counted only now, because Recover may have exchanged the pack folder.
    CountInstalledCharacters();
    m_waitedSeconds = 0;
    GalleryDownload();
}

// Handles one step a call. The handlers choose the next step through m_step, which takes effect at
// the next call.
void SimpleZipDownloader::Update(double frameSeconds) {
    switch (m_step) {
        case Step::Idle:
            return;
        case Step::ListCheck:
        case Step::PackDownload:
            PollDownload(frameSeconds);
            return;
        case Step::Install:
            InstallDownloadedPack();
            return;
        case Step::LoadPictures:
            LoadPicturesAndFinish();
            return;
    }
}

void SimpleZipDownloader::PollDownload(double frameSeconds) {
    // The list and the archive share this time: with a limit of 60 s, a list that took 20 s leaves
    // 40 s for the archive.
    m_waitedSeconds += frameSeconds;
    // Checked before polling, so a request that would have completed in this very frame is given
    // up too.
    if (m_waitedSeconds > m_settings.startupWaitSeconds) {
        GiveUpWaiting();
        return;
    }
    m_http.Poll();
    // A shipped pack is presented as an installation, without download progress.
    if (m_step == Step::PackDownload && m_source == Source::Configured) {
        m_loadingPanel.ShowDownloadProgress({m_request->ReceivedBytes(), m_request->ExpectedBytes()});
    }
    if (m_request->IsDone()) {
        m_step == Step::ListCheck ? OnListFetched() : OnPackFetched();
    }
}

// Only notes the step and changes the panel's text. The work starts at the next Update, so a frame
// can show the new text before unpacking or loading holds up the thread.
void SimpleZipDownloader::GoOnInNextFrame(Step step, LoadingStep shown) {
    m_step = step;
    m_loadingPanel.ShowStep(shown);
}

void SimpleZipDownloader::GiveUpWaiting() {
    m_http.Cancel(m_request);
    m_request.reset();
    // Set before the fallback, which picks the next step itself; setting it afterwards would stop
    // the loader with the panel still shown.
    m_step = Step::Idle;
    FallBackToInstalledPack("the character pack did not arrive within " +
                            std::to_string(static_cast<long>(m_settings.startupWaitSeconds)) + " s");
}

// The folders on disk decide, not the stored number. While no pack is recorded, folders that
// happen to be there do not count.
void SimpleZipDownloader::CountInstalledCharacters() {
    if (initDownloaded != 0) {
        GetCharCount();
    } else {
        galChaTotalNum = 0;
    }
}

void SimpleZipDownloader::LoadGalleryInfo() {
    galChaTotalNum = m_preferences.GetInt(KEY_CHA_TOTAL_NUM, 0);
    zip_url = m_preferences.GetString(KEY_ZIP_URL, "");
    initDownloaded = m_preferences.GetInt(KEY_INIT_DOWNLOADED, 0);
    m_nResVersion = m_preferences.GetInt(KEY_RES_VERSION, 0);
    m_nResVersion_Temp = m_nResVersion;
}

// Changes and saves a copy, and takes it over only once it is saved. After a failure m_preferences
// still holds the old values, from which InstallStagedPack restores the fields.
bool SimpleZipDownloader::SaveGalleryInfo() {
    igo::prefs::Preferences updated = m_preferences;
    updated.SetInt(KEY_CHA_TOTAL_NUM, galChaTotalNum);
    updated.SetString(KEY_ZIP_URL, zip_url);
    updated.SetInt(KEY_INIT_DOWNLOADED, initDownloaded);
    updated.SetInt(KEY_RES_VERSION, m_nResVersion);
    if (!updated.Save()) {
        m_log.LogError("cannot save the character pack preferences to " + m_preferences.File().string());
        return false;
    }
    m_preferences = std::move(updated);
    return true;
}

// The scheme is that of the current list, so m_listScheme must be set before this is called. The
// archive request gets it as well.
igo::net::RequestOptions SimpleZipDownloader::RequestOptionsFor(std::size_t maxBytes,
                                                                long totalTimeoutSeconds) const {
    igo::net::RequestOptions options;
    options.scheme = m_listScheme;
    options.connectTimeoutSeconds = m_settings.connectTimeoutSeconds;
    options.totalTimeoutSeconds = totalTimeoutSeconds;
    options.lowSpeedBytesPerSecond = m_settings.lowSpeedBytesPerSecond;
    options.lowSpeedSeconds = m_settings.lowSpeedSeconds;
    options.noDataSeconds = m_settings.noDataSeconds;
    options.maxBodyBytes = maxBytes;
    options.maxRedirects = m_settings.maxRedirects;
    options.caFile = m_settings.caFile;
    return options;
}

const std::string& SimpleZipDownloader::ListAddress() const {
    return m_source == Source::Configured ? version_url : m_settings.bundledListUrl;
}

// Requests the list of the current source, and so serves both the configured pack and the shipped
// one.
void SimpleZipDownloader::GalleryDownload() {
    m_loadingPanel.ShowStep(m_source == Source::Configured ? LoadingStep::CheckingForUpdate
                                                           : LoadingStep::Installing);
    const auto scheme = SchemeOfAddress(ListAddress());
    if (!scheme) {
        FallBackToInstalledPack("the character list address must be https: " + ListAddress());
        return;
    }
    m_listScheme = *scheme;
    m_request =
        m_http.Get(ListAddress(), RequestOptionsFor(m_settings.maxListBytes, m_settings.listTimeoutSeconds));
    m_step = Step::ListCheck;
}

void SimpleZipDownloader::FallBackToInstalledPack(const std::string& error) {
    m_log.LogError(error);
    GoOnWithoutUpdate();
}

// Only a failure of the configured source counts as a failed update. The flag stays set when the
// shipped pack is then installed, so onUpdateFailed is still called at the end.
void SimpleZipDownloader::GoOnWithoutUpdate() {
    if (m_source == Source::Configured) {
        m_updateFailed = true;
    }
    if (!InstallBundledPackInstead()) {
        GoOnInNextFrame(Step::LoadPictures, LoadingStep::LoadingPictures);
    }
}

// True means that the next step has already been chosen, even if the shipped list's address was
// refused at once; the caller must not set another. The check for Source::Bundled keeps a failing
// shipped pack from starting itself again.
bool SimpleZipDownloader::InstallBundledPackInstead() {
    if (initDownloaded != 0 || m_source == Source::Bundled || m_settings.bundledListUrl.empty() ||
        m_settings.bundledListUrl == version_url) {
        return false;
    }
    m_source = Source::Bundled;
    m_log.Log("installing the character pack that ships with the game: " + m_settings.bundledListUrl);
    // The shipped pack gets the full waiting time, even after the configured one has used it up.
    m_waitedSeconds = 0;
    GalleryDownload();
    return true;
}

// Nothing means that the fallback has already chosen how to go on, so the caller only has to
// return. The step is Idle before the request is moved out, as polling needs m_request.
std::shared_ptr<const igo::net::HttpRequest> SimpleZipDownloader::TakeSuccessfulRequest() {
    m_step = Step::Idle;
    auto request = std::move(m_request);
    if (!request->Succeeded()) {
        FallBackToInstalledPack(request->Error());
        return nullptr;
    }
    return request;
}

void SimpleZipDownloader::OnListFetched() {
    const auto request = TakeSuccessfulRequest();
    if (!request) {
        return;
    }
    const auto list = ParsePackList(request->BodyText());
    if (!list) {
        FallBackToInstalledPack("the character list has fewer than two fields");
        return;
    }
    const auto version = ParsePackVersion(list->versionText);
    // The shipped pack is only ever installed where none stands, whatever its list's version.
    const bool bundled = m_source == Source::Bundled;
    // With version 3 installed, a list saying 4 is newer; 3, 2 or text that is no number is not,
    // and is treated like an unchanged list.
    const bool newer = version && m_nResVersion < *version;
    // A version refused for its pictures stays refused: it is not downloaded again at every start.
    const bool refusedBefore = !bundled && newer && version == RefusedVersion();
    if (refusedBefore) {
        m_log.Log("the character pack of version " + std::to_string(*version) +
                  " was refused at an earlier start, not downloaded again: " + list->archiveUrl);
    } else if (bundled || newer) {
        const auto archiveUrl = ResolveArchiveAddress(ListAddress(), list->archiveUrl);
        if (!archiveUrl) {
            FallBackToInstalledPack("the character list's archive address is not allowed: " +
                                    list->archiveUrl);
            return;
        }
        // Held apart from m_nResVersion until the pack is in place. The swap marker and the note
        // of a refused version are written from it.
        m_nResVersion_Temp = bundled ? kBundledPackVersion : *version;
        m_log.Log("new zip URL: " + *archiveUrl);
        zip_url = *archiveUrl;
        GalleryNewImagesDownload();
        return;
    } else {
        m_log.Log("same zip URL: " + list->archiveUrl);
    }
    // Reached with nothing to download, which is no failed update: m_updateFailed stays as it is.
    // Without an installed pack the shipped one still gets its turn.
    if (!InstallBundledPackInstead()) {
        GoOnInNextFrame(Step::LoadPictures, LoadingStep::LoadingPictures);
    }
}

void SimpleZipDownloader::GalleryNewImagesDownload() {
    if (m_source == Source::Configured) {
        m_loadingPanel.ShowStep(LoadingStep::Downloading);
        m_loadingPanel.ShowDownloadProgress({});
    }
    // Same scheme as the list: an https list cannot point at a local file.
    m_request =
        m_http.Get(zip_url, RequestOptionsFor(m_settings.maxArchiveBytes, m_settings.archiveTimeoutSeconds));
    m_step = Step::PackDownload;
}

void SimpleZipDownloader::OnPackFetched() {
    // Keeps the request, and with it the archive's bytes, until the install step of a later frame.
    m_archive = TakeSuccessfulRequest();
    if (m_archive) {
        GoOnInNextFrame(Step::Install, LoadingStep::Installing);
    }
}

// The installed pack is replaced only once the new one has unpacked
// completely, and the pictures are loaded from whichever pack stands.
void SimpleZipDownloader::InstallDownloadedPack() {
    // Moved into a local, so that the loader lets go of the archive on each way out.
    const auto archive = std::move(m_archive);
    // The pictures can be checked only after a complete unpack. Up to here the installed pack is
    // untouched, so dropping the staging folder is enough to go back.
    if (!UnZip(archive->Body()) || RefuseStagedPictures()) {
        m_swap.RemoveStaging();
        GoOnWithoutUpdate();
        return;
    }
    // On failure it has already rolled the swap back itself.
    if (!InstallStagedPack()) {
        GoOnWithoutUpdate();
        return;
    }
    GoOnInNextFrame(Step::LoadPictures, LoadingStep::LoadingPictures);
}

void SimpleZipDownloader::LoadPicturesAndFinish() {
    // Idle comes first and the callback last, when the pictures are loaded and the panel is
    // hidden.
    m_step = Step::Idle;
    LoadCharacters();
    if (m_updateFailed && onUpdateFailed) {
        onUpdateFailed();
    }
}

bool SimpleZipDownloader::UnZip(std::span<const std::uint8_t> data) {
    // Files left from an earlier unpack would otherwise mix with the new pack. After a failure the
    // caller clears the partly filled folder.
    m_swap.RemoveStaging();
    const auto result = igo::archive::ExtractZip(data, StagingFolder(), m_settings.extractLimits);
    if (!result.ok) {
        m_log.LogError("the character pack cannot be unpacked: " + result.error);
    }
    return result.ok;
}

// True means refused. The count stops at the first gap, as it does after the install, so folders
// behind a gap are neither checked nor shown.
bool SimpleZipDownloader::RefuseStagedPictures() {
    const auto refusal =
        RefusalOfPack(StagingFolder(), CountCharacterFolders(StagingFolder()), m_settings.pictureBudgetBytes);
    if (!refusal) {
        return false;
    }
    m_log.LogError("the character pack is refused: " + *refusal);
    // Versions of the shipped pack are not noted, as OnListFetched compares only the configured
    // source with the note.
    if (m_source == Source::Configured) {
        RememberRefusedVersion();
    }
    return true;
}

std::optional<int> SimpleZipDownloader::RefusedVersion() const {
    // Tells a missing note apart from a refused version 0.
    if (!m_preferences.HasKey(KEY_REFUSED_VERSION)) {
        return std::nullopt;
    }
    return m_preferences.GetInt(KEY_REFUSED_VERSION, 0);
}

// Saves only the note and leaves the installed pack's values alone. If saving fails, the same
// version is downloaded again at the next start.
void SimpleZipDownloader::RememberRefusedVersion() {
    igo::prefs::Preferences updated = m_preferences;
    updated.SetInt(KEY_REFUSED_VERSION, m_nResVersion_Temp);
    if (updated.Save()) {
        m_preferences = std::move(updated);
    } else {
        m_log.LogError("cannot save the character pack preferences to " + m_preferences.File().string());
    }
}

// The order makes a crash recoverable. With 3 installed and 4 arriving, the marker says 4: a crash
// before the preferences are saved finds 3 there and the next start rolls back; after the save it
// finds 4 and finishes the swap.
bool SimpleZipDownloader::InstallStagedPack() {
    std::string error;
    if (!m_swap.Begin(m_nResVersion_Temp, error) || !m_swap.MoveIn(error)) {
        m_log.LogError("the character pack cannot be installed: " + error);
        m_swap.RollBack();
        return false;
    }
    // Must follow MoveIn, as it counts in the pack folder, which now holds the new pack.
    GetCharCount();
    initDownloaded = 1;
    m_nResVersion = m_nResVersion_Temp;
    // The saved version is what decides, after a crash, which pack stands.
    if (!SaveGalleryInfo()) {
        // The old folder comes back first, then the fields from the unchanged preferences, then
        // the count from the restored folder.
        m_swap.RollBack();
        LoadGalleryInfo();
        CountInstalledCharacters();
        return false;
    }
    m_swap.Finish();
    return true;
}

void SimpleZipDownloader::GetCharCount() {
    galChaTotalNum = CountCharacterFolders(PackFolder());
}

const SimpleZipDownloader::PictureArray& SimpleZipDownloader::PictureArrayFor(std::size_t picture) const {
    // The entries must stand in the order of PICTURE_FILES, since the picture's number is the
    // index into both; exchanging two would put pictures into the wrong member.
    const std::array<const PictureArray*, PICTURE_FILES.size()> arrays = {
        &galImgGalleryBtns, &galImgGalleryBtns2, &galImgDetail1, &galImgDetail2,
        &galImgDetail3,     &galImgDetail4,      &galImgNames,   &gameImgNames,
    };
    return *arrays[picture];
}

// Characters count from 0 but folders from 1: character 0 and picture 0 lead to
// cha001/gallery_button_01.png.
fs::path SimpleZipDownloader::PicturePath(int character, std::size_t picture) const {
    return PackFolder() / CharacterFolderName(character + 1) / PICTURE_FILES[picture];
}

void SimpleZipDownloader::LoadCharacters() {
    if (initDownloaded != 0) {
        const int characters = std::max(galChaTotalNum, 0);
        LoadResidentPictures(characters);
        ListOnDemandPictures(characters);
    }
    // Hidden without a pack too, or the panel would stay up for good.
    m_loadingPanel.Hide();
}

// Collects the files of all resident pictures into one batch, so that the worker threads can share
// them, then deals the results out again by picture.
void SimpleZipDownloader::LoadResidentPictures(int characters) {
    std::vector<PictureFile> files;
    for (std::size_t picture = 0; picture < PICTURE_FILES.size(); ++picture) {
        if (PICTURE_RULES[picture].use != PictureUse::Resident) continue;
        for (int i = 0; i < characters; ++i) {
            files.push_back({PicturePath(i, picture), PICTURE_RULES[picture]});
        }
    }
    const std::vector<LoadedPicture> loaded = LoadPictureFiles(files);
    // Both loops must run in the same order, picture first and character second. With 3
    // characters, results 0 to 2 belong to picture 0, 3 to 5 to picture 1 and 6 to 8 to picture 6.
    std::size_t job = 0;
    for (std::size_t picture = 0; picture < PICTURE_FILES.size(); ++picture) {
        PictureArray array;
        if (PICTURE_RULES[picture].use == PictureUse::Resident) {
            for (int i = 0; i < characters; ++i, ++job) {
                ReportUnreadable(loaded[job], files[job].path);
                // An empty texture is added as well, so that the index stays the character's
                // number.
                array.push_back(loaded[job].texture);
            }
        }
        // Pictures that are not resident get an empty array here, which sends PictureOf on to
        // m_onDemand.
        PictureArrayFor(picture) = std::move(array);
    }
}

// Only the headers are read here: a picture that could not show is known (and logged) at start.
void SimpleZipDownloader::ListOnDemandPictures(int characters) {
    for (std::size_t picture = 0; picture < PICTURE_FILES.size(); ++picture) {
        const PictureRule& rule = PICTURE_RULES[picture];
        std::vector<fs::path> files;
        if (rule.use != PictureUse::Resident) {
            for (int i = 0; i < characters; ++i) {
                const fs::path path = PicturePath(i, picture);
                const PictureHeader header = ReadPictureHeader(path);
                // A missing file is not logged; one that is present but unreadable or too large
                // is.
                ReportUnreadable({nullptr, header.present && !header.Fits(rule)}, path);
                // An empty path keeps the place of a picture that cannot be shown, so later
                // characters do not move up.
                files.push_back(header.Fits(rule) ? path : fs::path());
            }
        }
        m_onDemand[picture] = OnDemandPictures(std::move(files), rule);
    }
}

// Looks among the resident textures first. An array without that character or with an empty entry
// leads on to the on-demand list.
Lumo::TexturePtr SimpleZipDownloader::PictureOf(std::size_t picture, int character) const {
    const PictureArray& held = PictureArrayFor(picture);
    // Turned away before the casts below, which would make a huge index of a negative number.
    if (character < 0) {
        return nullptr;
    }
    if (static_cast<std::size_t>(character) < held.size() && held[static_cast<std::size_t>(character)]) {
        return held[static_cast<std::size_t>(character)];
    }
    return m_onDemand[picture].Load(character);
}

void SimpleZipDownloader::ReportUnreadable(const LoadedPicture& picture, const fs::path& filePath) {
    if (picture.unreadable) {
        m_log.LogError("not a readable PNG picture: " + filePath.string());
    }
}

Lumo::TexturePtr SimpleZipDownloader::LoadPNG(const fs::path& filePath) {
    const LoadedPicture picture =
        LoadPictureFile(filePath, {PictureUse::Resident, kGalleryPictureSide, kGalleryPictureSide});
    ReportUnreadable(picture, filePath);
    return picture.texture;
}
