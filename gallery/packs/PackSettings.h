#pragma once

#include "PackFormat.h"

#include "igo/archive/ZipExtractor.h"

#include <cstddef>
#include <filesystem>
#include <string>

// Where the character pack comes from and the bounds its download must keep.
struct PackSettings {
    // The list file urlset.txt: an https address, or a file address for the
    // pack that ships with the game. The archive must use the same scheme.
    std::string versionUrl;
    // The file address of the list of the pack that ships with the game,
    // installed when no pack ever was and versionUrl leads to none; empty
    // when there is no such pack.
    std::string bundledListUrl;
    // The application's data folder; the pack goes to Resources/Characters in it.
    std::filesystem::path dataFolder;
    // A certificate bundle to trust instead of the system's, for a pack
    // server with a private certificate authority; empty: the system's store.
    std::string caFile;

    long connectTimeoutSeconds = 10;
    long listTimeoutSeconds = 30;
    long archiveTimeoutSeconds = 600;
    // A transfer slower than this for that long is given up.
    long lowSpeedBytesPerSecond = 1024;
    long lowSpeedSeconds = 15;
    // A request that receives nothing for this long is given up.
    double noDataSeconds = 10;
    // The longest the loading panel waits for the list and the archive
    // together, in frame time from Start(); after it the installed pack is
    // used and the download is tried again at a later start.
    double startupWaitSeconds = 60;
    long maxRedirects = 3;
    std::size_t maxListBytes = 64u << 10;
    std::size_t maxArchiveBytes = 256u << 20;
    // The most memory the pictures of a pack may take decoded (PackPictureCheck.h); a pack that
    // needs more is refused whole.
    std::size_t pictureBudgetBytes = 300u << 20;
    igo::archive::ExtractLimits extractLimits{kMaxPackEntries, kMaxPackFileBytes, 256u << 20};
};
