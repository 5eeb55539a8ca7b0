/*
 * Reads a button's hit mask from the resource pack: three 32-bit header fields, the second being
 * the count of words, and then the words.
 */
#include "2DControl/controls/HitMask.h"

#include "base/Bytes.h"
#include "system/files/Pack.h"

namespace Ctl2D {

std::optional<CHitMask> CHitMask::Load(std::string_view path) {
    const auto bytes = PackFileExists(path) ? ReadPackFile(path) : std::nullopt;
    if (!bytes) return {};
    try {
        CByteReader reader(*bytes);
        reader.Skip(sizeof(int32_t));  // The count of bits, which the button's size implies.
        const int32_t wordCount = reader.I32();
        reader.Skip(sizeof(int32_t));
        CHitMask mask;
        mask.m_words = reader.ReadArray<uint32_t>(wordCount);
        return mask;
    } catch (const CBadInput& error) {
        // Damage is logged, whereas an absent file gives nothing without a word.
        LogWarning("Ctl2D::CHitMask::Load", "%s: %s", path, error.what());
        return {};
    }
}

}  // namespace Ctl2D
