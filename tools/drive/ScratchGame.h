#pragma once

#include <filesystem>

/// The sample installation of the build, which puts the programs in bin/ and the installation in game/.
std::filesystem::path BuiltGame();

/// A temporary installation that links to the files of a sample one, without anything that a player has saved there.
/// The client saves by renaming, which replaces a link and leaves its target alone.
class CScratchGame {
public:
    explicit CScratchGame(const std::filesystem::path& sample);
    ~CScratchGame();
    CScratchGame(const CScratchGame&) = delete;
    CScratchGame& operator=(const CScratchGame&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};
