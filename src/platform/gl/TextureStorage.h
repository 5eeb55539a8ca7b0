#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/Geometry.h"
#include "platform/Dds.h"
#include "platform/gl/GlObject.h"

/// The driver's side of a CTexture. Row 0 is the top row, also when it is drawn into. For the device's thread.
struct TextureStorage {
    DdsPicture picture;  ///< The content until it is uploaded; the size and format stay.
    Bytes file;          ///< In place of the pixels: the picture file, decoded when it is uploaded.
    std::string name;    ///< The file's, for what the decoder says of it.
    int levels = 1;
    bool hasAlpha = true;

    /// Frees the pixels; the upload decodes `file` again.
    void KeepFileOnly(Bytes file, std::string_view name);
    /// Uploads the content if that has not been done.
    GLuint Name();
    /// The texture with a depth buffer, as a target. Changes the framebuffer binding.
    GLuint Framebuffer();
    void Update(const Rect& area, const uint32_t* pixels);
    Image Read();

private:
    void Upload();
    void UploadPixels(const uint32_t* pixels);
    /// Only an uncompressed texture of one level can be changed.
    void MakeWritable();

    CGlObject m_texture{CGlObject::Kind::Texture};
    CGlObject m_depth{CGlObject::Kind::Renderbuffer};
    CGlObject m_framebuffer{CGlObject::Kind::Framebuffer};
};
