#include "note/chart/Container.h"

#include <algorithm>

#include "base/Cipher.h"
#include "note/chart/KeyBlockLayout.h"
#include "platform/FileSystem.h"
#include "platform/PlatformIni.h"

namespace {

/// The numbers are those of the error text.
enum class Damage { Head = 0, KeyBlock = 1, Payload = 2 };

/// Deciphers both arguments in place.
std::optional<Damage> Unseal(KeyBlockBytes& block, Bytes& payload) {
    CByteReader reader(block);
    const auto head = ReadRecord<KeyBlockHead>(reader);
    if (head.size != payload.size() + block.size()) return Damage::Head;
    if (head.magic != KeyBlockHead::kMagic || head.version != KeyBlockHead::kVersion) return Damage::Head;

    const auto sealed = std::span(block).subspan(reader.Position());
    if (Crc32Buffer(sealed.first(SealedKeys::kCheckedSize)) != head.headCrc) return Damage::KeyBlock;
    const uint32_t multiplier = PlatformIni::Number("content.scramble_multiplier");
    DecryptBuffer(head.headKey, multiplier, sealed);

    const auto keys = ReadRecord<SealedKeys>(reader);
    if (Crc32Buffer(payload) != keys.payloadCrc) return Damage::Payload;
    DecryptBuffer(keys.payloadKey, multiplier, payload);
    return std::nullopt;
}

}  // namespace

std::optional<Bytes> OpenGameContainer(std::string_view path, KeyBlockBytes& block, const LogSite& site) {
    auto file = FileSystem::Read(path);
    if (!file) return std::nullopt;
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
    auto file = FileSystem::Read(path);
    KeyBlockBytes block;
    if (!file || file->size() < block.size()) return std::nullopt;
    std::copy_n(file->begin(), block.size(), block.begin());
    file->erase(file->begin(), file->begin() + block.size());
    if (Unseal(block, *file)) return std::nullopt;
    return file;
}
