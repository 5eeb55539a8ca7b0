#pragma once

#include <filesystem>

/// The sample installation that the build wrote. Tests only read it.
std::filesystem::path SampleGameDir();
/// The root of the repository.
std::filesystem::path SourceDir();
/// Where a test may leave pictures for a person to look at.
std::filesystem::path ShotDir();

/// An empty folder that is removed with its contents when this object goes.
class CTempDir {
public:
    CTempDir();
    ~CTempDir();
    CTempDir(const CTempDir&) = delete;
    CTempDir& operator=(const CTempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};
