#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "base/Bytes.h"

/// Collects the files of an installation, which its modules add side by side. Names are the game's: GBK, with `\`.
/// A name can be added only once.
class CInstallation {
public:
    struct NoCase {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    using Files = std::map<std::string, Bytes, NoCase>;
    /// By resource pack, such as "Datas\UI.bin".
    using Packs = std::map<std::string, Files, NoCase>;

    explicit CInstallation(std::filesystem::path sources) : m_sources(std::move(sources)) {}

    /// The repository's sample/ folder.
    const std::filesystem::path& Sources() const { return m_sources; }

    /// A plain file under the installation folder. Those in "standin\" are for the stand-in server.
    void AddLoose(const std::string& name, Bytes bytes);
    /// A member of the archive.
    void AddToPack(const std::string& pack, const std::string& name, Bytes bytes);
    /// A line of platform.ini, named "section.key".
    void AddSetting(const std::string& name, const std::string& value);

    bool IsInPack(const std::string& pack, const std::string& name) const;

    /// Not while modules are still adding.
    const Files& LooseFiles() const { return m_loose; }
    const Packs& PackedFiles() const { return m_packs; }

    /// Writes the loose files and platform.ini. Files that the player saved in `folder` stay.
    void WriteTo(const std::filesystem::path& folder) const;

private:
    Bytes SettingsFile() const;

    std::filesystem::path m_sources;
    mutable std::mutex m_mutex;
    Files m_loose;
    Packs m_packs;
    std::map<std::string, std::map<std::string, std::string>> m_settings;
};

/// The pack of the game's tables.
inline const std::string kTablePack = "Datas.bin";

inline Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

/// A hand-written file as it is: UTF-8.
std::string ReadSourceFile(const std::filesystem::path& path);
/// A hand-written file as the game reads it: GBK with CR LF line ends.
std::string ReadSourceText(const std::filesystem::path& path);
