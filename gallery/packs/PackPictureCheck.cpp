/*
 * Judges an unpacked pack from its picture headers: the first picture too large for its rule ends
 * the check, otherwise the decoded sizes are held against the budget. Resident pictures add up
 * over all characters, on-demand ones count only for the character that needs the most.
 */
#include "PackPictureCheck.h"

#include "PackFormat.h"
#include "PictureLoader.h"

#include <algorithm>

namespace {

std::string SizeText(const PictureHeader& header) {
    return std::to_string(header.width) + "x" + std::to_string(header.height);
}

// Rounds up, so that one byte over 300 MiB reads as 301 MiB and not as the limit itself.
std::string MiBText(std::size_t bytes) {
    return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MiB";
}

}  // namespace

std::optional<std::string> RefusalOfPack(const std::filesystem::path& packFolder, int characters,
                                         std::size_t budgetBytes) {
    std::size_t residentBytes = 0;
    std::size_t largestScreenBytes = 0;
    for (int character = 0; character < characters; ++character) {
        const std::filesystem::path folder = packFolder / CharacterFolderName(character + 1);
        std::size_t screenBytes = 0;
        for (std::size_t picture = 0; picture < PICTURE_FILES.size(); ++picture) {
            const PictureHeader header = ReadPictureHeader(folder / PICTURE_FILES[picture]);
            const PictureRule& rule = PICTURE_RULES[picture];
            // A file that is no picture at all leaves an empty entry, as a missing one does.
            if (!header.readable) continue;
            // The never shown picture must keep its rule too, though it adds nothing to the memory
            // counted below.
            if (!header.Fits(rule)) {
                return CharacterFolderName(character + 1) + "/" + PICTURE_FILES[picture] + " is " +
                       SizeText(header) + ", larger than the " + std::to_string(rule.maxWidth) + "x" +
                       std::to_string(rule.maxHeight) + " the game shows";
            }
            if (rule.use == PictureUse::Resident) residentBytes += header.DecodedBytes();
            // At 1280 pixels square a picture takes 6.25 MiB; with the cover counted twice a
            // character's screen needs 4 x 6.25 = 25 MiB.
            if (rule.use == PictureUse::OnDemand)
                screenBytes += header.DecodedBytes() * (picture == kCoverPicture ? 2 : 1);
        }
        largestScreenBytes = std::max(largestScreenBytes, screenBytes);
    }
    const std::size_t total = residentBytes + largestScreenBytes;
    if (total > budgetBytes) {
        return "its pictures take " + MiBText(total) + " decoded, more than the " + MiBText(budgetBytes) +
               " the game allows";
    }
    return std::nullopt;
}
