#include "platform/RleBitmap.h"

#include <algorithm>

#include "base/Error.h"

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr size_t kCompressionAt = kFileHeaderSize + 16;
constexpr uint32_t kRle8 = 1;
constexpr uint32_t kRle4 = 2;
constexpr uint32_t kOpaque = 0xFF000000;

/// Where runs put their pixels: the file's rows go bottom to top.
class CRunWriter {
public:
    explicit CRunWriter(Image& image) : m_image(image) {}

    bool Done() const { return m_nRow >= m_image.height; }
    void Put(uint32_t color) {
        if (Done() || m_nColumn >= m_image.width) return;
        m_image.At(m_nColumn, m_image.height - 1 - m_nRow) = color;
        ++m_nColumn;
    }
    void EndRow() { Move(-m_nColumn, 1); }
    /// Never past the right edge and the top, so that no count grows without end.
    void Move(int right, int up) {
        m_nColumn = std::min(m_nColumn + right, m_image.width);
        m_nRow = std::min(m_nRow + up, m_image.height);
    }
    void End() { m_nRow = m_image.height; }

private:
    Image& m_image;
    int m_nColumn = 0;
    int m_nRow = 0;
};

}  // namespace

bool IsRleBitmap(ByteView file) {
    if (!AsText(file).starts_with("BM") || file.size() < kCompressionAt + 4) return false;
    CByteReader reader(file);
    reader.Seek(kFileHeaderSize);
    // The small header of the oldest bitmaps has no compression.
    if (reader.U32() < 40) return false;
    reader.Seek(kCompressionAt);
    const uint32_t compression = reader.U32();
    return compression == kRle8 || compression == kRle4;
}

Image ReadRleBitmap(ByteView file) {
    CByteReader reader(file);
    reader.Seek(10);
    const uint32_t pixelsAt = reader.U32();
    const uint32_t headerSize = reader.U32();
    const int32_t width = reader.I32();
    const int32_t height = reader.I32();
    reader.Skip(2);
    const uint16_t bits = reader.U16();
    const uint32_t compression = reader.U32();
    reader.Skip(12);
    uint32_t colors = reader.U32();
    Require(headerSize >= 40 && headerSize <= file.size(), "damaged picture");
    Require(width > 0 && width <= kMaxImageSide, "senseless size");
    // Runs are only defined for pictures that are stored bottom row first.
    Require(height > 0 && height <= kMaxImageSide, "senseless size");
    const int depth = compression == kRle8 ? 8 : 4;
    Require(bits == depth, "damaged picture");
    if (colors == 0 || colors > 1u << depth) colors = 1u << depth;

    reader.Seek(kFileHeaderSize + headerSize);
    std::vector<uint32_t> palette(size_t{1} << depth, kOpaque);
    for (uint32_t i = 0; i < colors; ++i) palette[i] = kOpaque | (reader.U32() & 0xFFFFFF);

    Image image = Image::Filled(width, height, palette[0]);
    CRunWriter pixels(image);
    reader.Seek(pixelsAt);
    // Two pixels a byte in 4-bit runs, the high half first.
    const auto putByte = [&](uint8_t value, int count) {
        for (int i = 0; i < count; ++i)
            pixels.Put(palette[depth == 8 ? value : (i % 2 == 0 ? value >> 4 : value & 0xF)]);
    };
    // A file that ends before its end mark keeps what it had.
    while (!pixels.Done() && reader.Position() + 2 <= file.size()) {
        const uint8_t count = reader.U8();
        const uint8_t value = reader.U8();
        if (count != 0) {
            putByte(value, count);
            continue;
        }
        switch (value) {
        case 0: pixels.EndRow(); break;
        case 1: pixels.End(); break;
        case 2: {
            const uint8_t right = reader.U8();
            pixels.Move(right, reader.U8());
            break;
        }
        default: {
            // Pixels as they stand, in bytes padded to a whole 16-bit word.
            const size_t bytes = depth == 8 ? value : (value + 1) / 2;
            const ByteView literal = reader.ReadBytes(bytes);
            for (size_t i = 0; i < bytes; ++i)
                putByte(literal[i], depth == 8 ? 1 : std::min(2, value - static_cast<int>(i) * 2));
            if (bytes % 2 != 0) reader.Skip(1);
            break;
        }
        }
    }
    return image;
}
