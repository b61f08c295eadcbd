#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Replaces the installed pack folder Resources/Characters by a pack unpacked
// beside it, renaming whole folders, so that a crash at any point leaves the
// next start either the whole old pack or the whole new one:
//  1. the new pack is unpacked into Characters.staging;
//  2. Begin: the marker file Characters.swap records the new version;
//  3. MoveIn: Characters becomes Characters.old, Characters.staging becomes Characters;
//  4. the caller records the new version in its preferences: from then on the new pack stands;
//  5. Finish: Characters.old goes, then the marker.
// Recover, before anything is counted at start, finishes a swap whose version
// the preferences hold and undoes any other (every one while they hold none).
class PackSwap {
  public:
    explicit PackSwap(std::filesystem::path resourcesFolder) : m_resources(std::move(resourcesFolder)) {}

    std::filesystem::path PackFolder() const { return m_resources / "Characters"; }
    std::filesystem::path StagingFolder() const { return m_resources / "Characters.staging"; }
    std::filesystem::path OldFolder() const { return m_resources / "Characters.old"; }
    std::filesystem::path MarkerFile() const { return m_resources / "Characters.swap"; }

    // The resources folder or the first of the paths above that is a symbolic
    // link: deleting or writing through it could reach outside the data folder.
    std::optional<std::filesystem::path> FirstLink() const;

    void Recover(std::optional<int> recordedVersion);
    // False with `error` set when the step could not be done; RollBack then.
    bool Begin(int newVersion, std::string& error);
    bool MoveIn(std::string& error);
    void Finish();
    // Puts the old pack back and discards the new one, whichever steps were done.
    void RollBack();
    void RemoveStaging() const;

  private:
    std::optional<int> MarkedVersion() const;

    std::filesystem::path m_resources;
};
