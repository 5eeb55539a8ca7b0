/*
 * Draws a texture's picture as a flat quad in screen coordinates, either within a frame that is
 * already open or as a complete frame. The public Present methods only work out the rectangle; the
 * private one opens the scene, has DrawScreenQuad draw and swaps the buffers.
 */
#include "state/common/ScreenPicture.h"

#include "system/render/RenderSysD3D.h"

namespace {

/// Both alignments run from the near edge over the middle to the far one.
template <class Align>
int Place(Align align, int size, int screenSize) {
    // The alignment counts halves of the free space: a picture 200 wide on a screen of 800 lands
    // at 0, 300 or 600. A picture larger than the screen gets a negative offset and, when centred,
    // loses both edges alike.
    return (screenSize - size) * static_cast<int>(align) / 2;
}

}  // namespace

CScreenPicture::CScreenPicture(std::string_view file) : m_texture(CTextureMgr::Get().LoadTexture(file)) {}

void CScreenPicture::Present(HAlign horizontal, VAlign vertical) const {
    const Size size = CTextureMgr::Get().GetSizes(m_texture).picture;
    Present(Rect::FromSize(Place(horizontal, size.width, kScreenWidth), Place(vertical, size.height, kScreenHeight),
                           size.width, size.height));
}

void CScreenPicture::PresentFullScreen() const {
    Present({0, 0, kScreenWidth, kScreenHeight});
}

void DrawScreenQuad(TextureHandle texture, const Rect& place) {
    const CTextureMgr::Sizes sizes = CTextureMgr::Get().GetSizes(texture);
    // Guards the divisions below; a texture without a size draws nothing.
    if (sizes.texture.width <= 0 || sizes.texture.height <= 0) return;
    // The texture may be larger than the picture in it: 800 texels of 1024 give u = 0.78125, which
    // keeps the unused margin off the screen.
    const float u = static_cast<float>(sizes.picture.width) / static_cast<float>(sizes.texture.width);
    const float v = static_cast<float>(sizes.picture.height) / static_cast<float>(sizes.texture.height);
    const auto corner = [](int x, int y, float cornerU, float cornerV) {
        // The shift of half a pixel puts texel centres on pixel centres; without it, filtering
        // would blur a picture shown at its own size.
        return VertexScreen{static_cast<float>(x) - 0.5f, static_cast<float>(y) - 0.5f, 0, 1, kWhite, cornerU, cornerV};
    };
    const VertexScreen quad[] = {corner(place.left, place.top, 0, 0), corner(place.right, place.top, u, 0),
                                 corner(place.left, place.bottom, 0, v), corner(place.right, place.bottom, u, v)};

    CRenderSysD3D& renderer = CRenderSysD3D::Get();
    const CRenderStateScope states;
    renderer.SetLighting(false);
    renderer.SetZState(false, false);
    renderer.SetBlendMode(kBlendAlpha);
    renderer.SetTextureAddress(EngineTextureAddress::Clamp);
    renderer.SetTexture(texture);
    renderer.GetDevice().Draw(Primitive::TriangleStrip, quad);
}

void CScreenPicture::Present(const Rect& place) const {
    CRenderSysD3D& renderer = CRenderSysD3D::Get();
    renderer.BeginScene();
    DrawScreenQuad(m_texture, place);
    renderer.SwapBuffers();
}
