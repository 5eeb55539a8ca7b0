#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/Image.h"

class CTexture;
struct TextureStorage;
using TexturePtr = std::shared_ptr<CTexture>;

/// A picture that the device can draw with or draw into. Any thread may create and release one, with or without a
/// device; it is uploaded when the device first uses it. Sizes are kept as they are, never rounded up.
///
/// A picture from a png, bmp, tga or jpg file keeps only its file until then, and is decoded on the upload: many
/// pictures of the interface are loaded with their folder and never drawn, and their pixels would take several times
/// the memory of their files. It is checked when it is made, by a decoding that keeps no pixels.
class CTexture {
public:
    /// From a dds, png, bmp, tga or jpg file; throws, with `name` and the reason, if it is damaged.
    /// `mipLevels` 0 asks for all levels.
    static TexturePtr FromFile(std::vector<uint8_t> file, std::string_view name, int mipLevels = 1);
    /// As FromFile, but a damaged file gives null and nothing is logged.
    static TexturePtr TryFromFile(std::vector<uint8_t> file, std::string_view name, int mipLevels = 1);
    static TexturePtr FromImage(Image image, int mipLevels = 1);
    /// Transparent black, to be filled by CDevice::UpdateTexture or drawn into; without alpha, opaque black for good.
    /// Null if a side is not within 1..kMaxImageSide.
    static TexturePtr CreateBlank(int width, int height, bool hasAlpha = true);

    explicit CTexture(std::unique_ptr<TextureStorage> storage);
    ~CTexture();

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }

    /// For the device.
    TextureStorage& Storage() { return *m_pStorage; }

private:
    std::unique_ptr<TextureStorage> m_pStorage;
    int m_nWidth;
    int m_nHeight;
};
