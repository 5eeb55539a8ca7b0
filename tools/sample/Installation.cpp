/*
 * Holds the files and settings that modules add from several threads, and writes the loose ones to
 * disk at the end. The Add methods take the mutex and end in maps that ignore case; WriteTo takes
 * no lock, so it must wait until the adding is over. It does not write the packs: what shall reach
 * the disk has to be among the loose files by then.
 */
#include "sample/Installation.h"

#include <fstream>
#include <sstream>

#include "base/Gbk.h"

namespace fs = std::filesystem;

namespace {

// The maps compare without case, so `A.dat` after `a.dat` counts as a duplicate too.
void Insert(CInstallation::Files& files, const std::string& name, Bytes bytes) {
    if (!files.emplace(name, std::move(bytes)).second) ThrowError("CInstallation", "%s is written twice", name);
}

void WriteFile(const fs::path& path, ByteView bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // The flush makes a late write error, such as a full disk, show here; the stream's destructor
    // would swallow it.
    if (!(file << AsText(bytes)).flush()) ThrowError("CInstallation::WriteTo", "cannot write %s", path.native());
}

/// Modules may spell one folder in different cases; the first spelling is the one on disk.
class CDiskNames {
public:
    fs::path For(const std::string& name) {
        fs::path path;
        for (const std::string_view component : Gbk::Split(name, '\\')) {
            // Builds on the spelling already chosen for the parent: after `Datas\a.txt`, the name
            // `DATAS\b.txt` gives `Datas/b.txt`.
            const fs::path spelled = path / Gbk::ToUtf8(component);
            path = m_spellings.try_emplace(Gbk::FromUtf8(spelled.native()), spelled).first->second;
        }
        return path;
    }

private:
    std::map<std::string, fs::path, CInstallation::NoCase> m_spellings;
};

}  // namespace

bool CInstallation::NoCase::operator()(const std::string& a, const std::string& b) const {
    return Gbk::ToLower(a) < Gbk::ToLower(b);
}

void CInstallation::AddLoose(const std::string& name, Bytes bytes) {
    const std::lock_guard lock(m_mutex);
    Insert(m_loose, name, std::move(bytes));
}

void CInstallation::AddToPack(const std::string& pack, const std::string& name, Bytes bytes) {
    const std::lock_guard lock(m_mutex);
    Insert(m_packs[pack], name, std::move(bytes));
}

void CInstallation::AddSetting(const std::string& name, const std::string& value) {
    const std::lock_guard lock(m_mutex);
    // The first dot divides, so `a.b.c` is the key `b.c` in section `a`. Adding a setting again
    // replaces its value, where a file would raise an error.
    const size_t dot = name.find('.');
    m_settings[name.substr(0, dot)][name.substr(dot + 1)] = value;
}

bool CInstallation::IsInPack(const std::string& pack, const std::string& name) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_packs.find(pack);
    return found != m_packs.end() && found->second.contains(name);
}

void CInstallation::WriteTo(const fs::path& folder) const {
    CDiskNames names;
    // Named by hand because it is made from the settings and is not among the loose files.
    std::string contents = "platform.ini\n";
    for (const auto& [name, bytes] : m_loose) {
        WriteFile(folder / names.For(name), bytes);
        contents += names.For(name).native() + '\n';
    }
    // Tells the installation's own files from those that a player has saved beside them.
    WriteFile(folder / "contents.txt", AsBytes(contents));
    WriteFile(folder / "platform.ini", SettingsFile());
}

Bytes CInstallation::SettingsFile() const {
    constexpr size_t kBytesPerLine = 96;  // The reader takes lines of up to 200 bytes, and joins indented ones.
    std::string text = "; Settings of the sample installation. See docs/formats/platform-ini.md.\n";
    for (const auto& [section, settings] : m_settings) {
        text += Format("\n[%s]\n", section);
        for (const auto& [key, value] : settings) {
            text += Format("%s = %s\n", key, value.substr(0, kBytesPerLine));
            // A value of 200 bytes takes three lines, of 96, 96 and 8 bytes; the indent marks the
            // second and third as continuations.
            for (size_t pos = kBytesPerLine; pos < value.size(); pos += kBytesPerLine) {
                text += Format("    %s\n", value.substr(pos, kBytesPerLine));
            }
        }
    }
    return ToBytes(text);
}

std::string ReadSourceFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) ThrowError("ReadSourceFile", "cannot read %s", path.native());
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string ReadSourceText(const fs::path& path) {
    // Expects bare LF in the source: a CR LF there would come out as CR CR LF.
    return Gbk::Replace(Gbk::FromUtf8(ReadSourceFile(path)), "\n", "\r\n");
}
