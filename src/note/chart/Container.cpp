/*
 * Opens enciphered containers by reading the whole file, splitting off what precedes the payload
 * and deciphering the rest in the same buffer. Both kinds go through Unseal and differ in where
 * the key block comes from, the caller or the file's own start, and in whether damage is fatal or
 * logged.
 */
#include "note/chart/Container.h"

#include <algorithm>

#include "base/Cipher.h"
#include "note/chart/KeyBlockLayout.h"
#include "platform/FileSystem.h"
#include "platform/PlatformIni.h"

namespace {

/// The numbers are those of the error text, and of kDamageTexts.
enum class Damage { Head = 0, KeyBlock = 1, Payload = 2 };
// Indexed by Damage, so the order must follow the enumerators.
constexpr const char* kDamageTexts[] = {"its size, mark or version is wrong", "its key block fails its checksum",
                                        "its chart fails its checksum"};

/// Deciphers both arguments in place.
std::optional<Damage> Unseal(KeyBlockBytes& block, Bytes& payload) {
    // Each checksum covers bytes as stored and must be taken before those bytes are deciphered.
    // The block is changed in place, so after a success or payload damage it no longer holds what
    // headCrc was taken over and cannot be opened again.
    CByteReader reader(block);
    const auto head = ReadRecord<KeyBlockHead>(reader);
    if (head.size != payload.size() + block.size()) return Damage::Head;
    if (head.magic != KeyBlockHead::kMagic || head.version != KeyBlockHead::kVersion) return Damage::Head;

    const auto sealed = std::span(block).subspan(reader.Position());
    if (Crc32Buffer(sealed.first(SealedKeys::kCheckedSize)) != head.headCrc) return Damage::KeyBlock;
    const uint32_t multiplier = PlatformIni::Number("content.scramble_multiplier");
    DecryptBuffer(head.headKey, multiplier, sealed);

    // The reader still stands just behind the head and now meets the deciphered keys.
    const auto keys = ReadRecord<SealedKeys>(reader);
    if (Crc32Buffer(payload) != keys.payloadCrc) return Damage::Payload;
    DecryptBuffer(keys.payloadKey, multiplier, payload);
    return std::nullopt;
}

}  // namespace

std::optional<Bytes> OpenGameContainer(std::string_view path, KeyBlockBytes& block, const LogSite& site) {
    auto file = FileSystem::Read(path);
    if (!file) return std::nullopt;
    // Starting with Head makes a file too short for its leading part report damage 0, the same as
    // a wrong size.
    std::optional<Damage> damage = Damage::Head;
    if (file->size() >= kGameContainerHeadSize) {
        file->erase(file->begin(), file->begin() + kGameContainerHeadSize);
        damage = Unseal(block, *file);
    }
    if (damage) ThrowError(site, "Note文件破损[%d]!", static_cast<int>(*damage));
    return file;
}

std::optional<Bytes> DecodeKPN(std::string_view path, KeyBlockBytes& block) {
    return OpenGameContainer(path, block, "CNewNote::DecodeKPN");
}

std::optional<Bytes> DecodeKPM(std::string_view path, KeyBlockBytes& block) {
    return OpenGameContainer(path, block, "CNewNote::DecodeKPM");
}

std::optional<Bytes> OpenTutorialContainer(std::string_view path) {
    constexpr const char* kSite = "CNewNote::LoadNote";
    auto file = FileSystem::Read(path);
    KeyBlockBytes block;
    if (!file) return std::nullopt;
    // Without this, the copy below would read past the file's end.
    if (file->size() < block.size()) {
        LogError(kSite, "%s: it is shorter than its key block", path);
        return std::nullopt;
    }
    std::copy_n(file->begin(), block.size(), block.begin());
    // With the block cut off, payload and block sizes add up to the file's full length, which is
    // what Unseal compares with the stated size.
    file->erase(file->begin(), file->begin() + block.size());
    if (const auto damage = Unseal(block, *file)) {
        LogError(kSite, "%s: %s", path, kDamageTexts[static_cast<size_t>(*damage)]);
        return std::nullopt;
    }
    return file;
}
