/*
 * Moves the game's packed files into one archive and adds the resulting files to the installation
 * as loose ones. The keys that encrypt the archive are also written to the settings, from the same
 * variable, so the two cannot differ.
 */
#include "sample/ArchiveWriter.h"
#include "sample/Installation.h"
#include "sample/Keys.h"
#include "sample/Modules.h"

namespace {

/// Spreads the content so that every way of storing a member is in daily use.
MemberOptions PlaceOf(const std::string& name) {
    // Other names go unenciphered into data file 0.
    if (Gbk::EndsWithNoCase(name, ".xml")) return {.patch = 101};
    if (Gbk::EndsWithNoCase(name, ".txt")) return {.dataFile = 1, .enciphered = true};
    return {};
}

}  // namespace

void AddArchive(CInstallation& game) {
    const ArcKeys keys{kScrambleMultiplier, kArchiveKey, kMemberKey, kMemberHead, kMemberTail};
    game.AddSetting("content.archive_key", Format("0x%08X", keys.archiveKey));
    game.AddSetting("content.member_key", Format("0x%08X", keys.memberKey));
    game.AddSetting("content.member_head", Format("0x%08X", keys.memberHead));
    game.AddSetting("content.member_tail", Format("0x%08X", keys.memberTail));

    CArchiveWriter archive(keys);
    for (const auto& [pack, files] : game.PackedFiles()) {
        // The pack's name without its extension becomes a folder: Datas\Avatar.bin gives
        // Datas\Avatar\.
        const std::string folder = pack.substr(0, Gbk::FindLast(pack, '.')) + '\\';
        for (const auto& [name, bytes] : files) {
            // Add would silently replace the earlier member.
            if (archive.Contains(folder + name)) ThrowError("AddArchive", "%s%s is in two packs", folder, name);
            archive.Add(folder + name, bytes, PlaceOf(name));
        }
    }
    for (auto& [name, bytes] : archive.Build()) game.AddLoose(name, std::move(bytes));
}
