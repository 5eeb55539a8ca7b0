/*
 * Keeps a texture's content in memory until its GL name is first asked for, then uploads it and
 * frees that copy. Name() is the gate: the other methods that touch the texture go through it, so
 * pending content reaches the driver before it is read, changed or drawn into. Update and
 * Framebuffer also pass through MakeWritable, which leaves one uncompressed level. Editing binds
 * the texture to unit 1 and leaves that unit active.
 */
#include "platform/gl/TextureStorage.h"

#include <algorithm>

#include "base/Error.h"
#include "platform/gl/Uploads.h"

namespace {

// The casts come before the products, so a large picture cannot overflow int; 256 by 128 gives
// 131072.
size_t PixelBytes(int width, int height) {
    return sizeof(uint32_t) * static_cast<size_t>(width) * static_cast<size_t>(height);
}

/// Textures are worked on through a unit that no shader samples, so that what is bound for drawing stays.
void BindForEditing(GLuint texture) {
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, texture);
}

GLenum GlFormatOf(BlockFormat format) {
    if (format == BlockFormat::Dxt1) return GL_COMPRESSED_RGBA_S3TC_DXT1_EXT;
    return format == BlockFormat::Dxt3 ? GL_COMPRESSED_RGBA_S3TC_DXT3_EXT : GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
}

}  // namespace

void TextureStorage::KeepFileOnly(Bytes encoded, std::string_view fileName) {
    // Assigning a new vector gives the memory back, where clear() would keep it. Width and height
    // stay, since Upload needs them.
    picture.image.pixels = std::vector<uint32_t>();
    file = std::move(encoded);
    name = fileName;
}

GLuint TextureStorage::Name() {
    // The existence of the GL name stands for "uploaded", so Upload runs once.
    if (!m_texture.Exists()) Upload();
    return m_texture.Name();
}

void TextureStorage::Upload() {
    Image& image = picture.image;
    if (!file.empty()) {
        // The file was checked when it was read, but not unpacked; should that fail now (the error is logged), the
        // picture is left clear.
        try {
            image.pixels = DecodeImage(file, name).pixels;
        } catch (const CQelException&) {
        }
        file = Bytes();
    }
    BindForEditing(m_texture.Name());
    // Levels beyond the last one supplied must not count, or a mipmapping filter would find the
    // texture incomplete. It also tells glGenerateMipmap where to stop: with 4 levels, at level 3.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    if (picture.levels.empty()) {
        // The driver reads width times height pixels, so a missing or failed picture is filled up
        // with zeros.
        image.pixels.resize(static_cast<size_t>(image.width) * image.height);
        UploadPixels(image.pixels.data());
        if (levels > 1) glGenerateMipmap(GL_TEXTURE_2D);
    } else {
        for (int level = 0; level < levels; ++level) {
            const Bytes& blocks = picture.levels[level];
            // Each level halves the size but never below 1: level 5 of a 64 by 16 picture is 2 by
            // 1.
            glCompressedTexImage2D(GL_TEXTURE_2D, level, GlFormatOf(picture.format), std::max(image.width >> level, 1),
                                   std::max(image.height >> level, 1), 0, static_cast<GLsizei>(blocks.size()),
                                   blocks.data());
            Uploads::Count(Uploads::Kind::Texture, blocks.size());
        }
    }
    image.pixels = std::vector<uint32_t>();
    picture.levels.clear();
}

void TextureStorage::UploadPixels(const uint32_t* pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, hasAlpha ? GL_RGBA8 : GL_RGB8, picture.image.width, picture.image.height, 0, GL_BGRA,
                 GL_UNSIGNED_BYTE, pixels);
    Uploads::Count(Uploads::Kind::Texture, PixelBytes(picture.image.width, picture.image.height));
    // From here on MakeWritable has nothing left to convert.
    picture.format = BlockFormat::None;
}

void TextureStorage::MakeWritable() {
    BindForEditing(Name());
    // Read has the driver unpack the blocks, and its result lives until the upload that replaces
    // them is done.
    if (picture.format != BlockFormat::None) UploadPixels(Read().pixels.data());
    // The smaller levels still hold the old picture, so they are shut out of sampling.
    if (levels > 1) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    levels = 1;
}

GLuint TextureStorage::Framebuffer() {
    if (m_framebuffer.Exists()) return m_framebuffer.Name();
    MakeWritable();
    glBindRenderbuffer(GL_RENDERBUFFER, m_depth.Name());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, picture.image.width, picture.image.height);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Name(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth.Name());

    GLboolean depthWrite = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrite);
    // Clearing depth obeys the write mask, so the mask is opened for it and then put back as the
    // driver had it.
    glDepthMask(GL_TRUE);
    const float farthest = 1;
    glClearBufferfv(GL_DEPTH, 0, &farthest);
    glDepthMask(depthWrite);
    return m_framebuffer.Name();
}

void TextureStorage::Update(const Rect& area, const uint32_t* pixels) {
    MakeWritable();
    // Relies on MakeWritable having left this texture bound to the active unit.
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.left, area.top, area.Width(), area.Height(), GL_BGRA, GL_UNSIGNED_BYTE,
                    pixels);
    Uploads::Count(Uploads::Kind::Texture, PixelBytes(area.Width(), area.Height()));
}

Image TextureStorage::Read() {
    BindForEditing(Name());
    Image image = Image::Filled(picture.image.width, picture.image.height, 0);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}
