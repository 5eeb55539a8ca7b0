#pragma once

#include <span>

#include "base/Geometry.h"
#include "platform/Dds.h"
#include "platform/gl/GlObject.h"

/// The driver's side of a CTexture. Row 0 is the top row, also when it is drawn into. For the device's thread.
struct TextureStorage {
    DdsPicture picture;  ///< The content until it is uploaded; the size and format stay.
    int levels = 1;
    bool hasAlpha = true;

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
