/*
 * Builds textures from files, images or nothing, without touching the device. All the factories
 * end in MakeTexture, which fills a TextureStorage and wraps it in a CTexture. A dds file is read
 * at once, while other formats are only checked and keep their file in the storage.
 */
#include "platform/Texture.h"

#include <algorithm>
#include <bit>

#include "platform/gl/TextureStorage.h"

namespace {

bool IsTextureSize(int width, int height) {
    return width >= 1 && width <= kMaxImageSide && height >= 1 && height <= kMaxImageSide;
}

TexturePtr MakeTexture(DdsPicture picture, int mipLevels, bool hasAlpha) {
    const auto longestSide = static_cast<uint32_t>(std::max(picture.image.width, picture.image.height));
    // Stored levels set the limit if there are any; otherwise it is the full chain down to one
    // pixel. A 256 x 64 picture has bit_width(256) = 9 levels. Must be worked out before the
    // picture is moved away.
    const auto available =
        static_cast<int>(picture.levels.empty() ? std::bit_width(longestSide) : picture.levels.size());
    auto storage = std::make_unique<TextureStorage>();
    storage->picture = std::move(picture);
    storage->levels = mipLevels <= 0 ? available : std::min(mipLevels, available);
    storage->hasAlpha = hasAlpha;
    return std::make_shared<CTexture>(std::move(storage));
}

/// Throws CBadInput.
TexturePtr MakeFromFile(Bytes file, std::string_view name, int mipLevels) {
    if (IsDds(file)) return MakeTexture(ReadDds(file), mipLevels, true);
    // Checked here all the same, so that a damaged file gives no texture, as it always did.
    const Size size = CheckImage(file);
    // An unsuitable size gives null rather than an exception, so even FromFile can return null.
    if (!IsTextureSize(size.width, size.height)) return nullptr;
    TexturePtr texture = MakeTexture({.image = {size.width, size.height}}, mipLevels, true);
    texture->Storage().KeepFileOnly(std::move(file), name);
    return texture;
}

}  // namespace

TexturePtr CTexture::FromFile(Bytes file, std::string_view name, int mipLevels) {
    try {
        return MakeFromFile(std::move(file), name, mipLevels);
    } catch (const CBadInput& error) {
        ThrowError("CTexture::FromFile", "%s: %s", name, error.what());
    }
}

TexturePtr CTexture::TryFromFile(Bytes file, std::string_view name, int mipLevels) {
    try {
        return MakeFromFile(std::move(file), name, mipLevels);
    } catch (const CBadInput&) {
        // Only CBadInput becomes null; other exceptions still reach the caller.
        return nullptr;
    }
}

TexturePtr CTexture::FromImage(Image image, int mipLevels) {
    if (!IsTextureSize(image.width, image.height)) return nullptr;
    return MakeTexture({.image = std::move(image)}, mipLevels, true);
}

TexturePtr CTexture::CreateBlank(int width, int height, bool hasAlpha) {
    if (!IsTextureSize(width, height)) return nullptr;
    return MakeTexture({.image = {width, height}}, 1, hasAlpha);
}

// The sizes are read through m_pStorage, so it must stay declared before them in the class.
CTexture::CTexture(std::unique_ptr<TextureStorage> storage)
    : m_pStorage(std::move(storage)),
      m_nWidth(m_pStorage->picture.image.width),
      m_nHeight(m_pStorage->picture.image.height) {}

// Defined here because the header only declares TextureStorage, and unique_ptr needs the complete
// type to delete it.
CTexture::~CTexture() = default;
