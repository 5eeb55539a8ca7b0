/*
 * Switches the renderer between the flat note plane and the tilted view of it. SetNote2DProjection
 * sets the states for the whole note pass and ends in the flat view; SetTiltCamera replaces only
 * viewport, matrices and texture filter, so blending and depth states carry over. EndTiltCamera
 * must follow it before anything flat is drawn.
 */
#include "note/field/NoteCamera.h"

#include "note/NoteSetup.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/SpriteBatch.h"

namespace {

constexpr Viewport kFullViewport{0, 0, kScreenWidth, kScreenHeight};
constexpr Viewport kTiltViewport{135, 0, 550, kScreenHeight};

}  // namespace

void SetNote2DProjection() {
    CRenderSysD3D& renderer = CRenderSysD3D::Get();
    renderer.SetDefaultStates();
    renderer.SetZState(false, false);
    renderer.SetCullMode(EngineCullMode::None);
    renderer.SetBlendMode(kBlendAlpha);
    renderer.SetTextureAddress(EngineTextureAddress::Clamp);
    GetSpriteBatch().SetBatching(false);
    EndTiltCamera();
}

void SetTiltCamera(const NoteSetup& setup) {
    const bool wide = setup.specialMode == RoomSpecialMode::Colour;
    Matrix projection = Matrix::PerspectiveFov(2 * kPi / 3, wide ? 0.74f : 0.5f, 1, 20240);
    projection.m[1][1] *= -1;  // y grows downwards, as on the screen

    CRenderSysD3D& renderer = CRenderSysD3D::Get();
    renderer.SetViewport(wide ? kFullViewport : kTiltViewport);
    // Eye and target share x 155, so the view runs straight along the board without leaning to a
    // side.
    renderer.SetViewMatrix(Matrix::LookAt({155, 564.5f, -450}, {155, -217, 0}, {0, 1, 0}));
    renderer.SetProjMatrix(projection);
    renderer.SetTextureFilter(EngineTextureFilter::Anisotropic);
}

void EndTiltCamera() {
    CRenderSysD3D& renderer = CRenderSysD3D::Get();
    renderer.SetViewport(kFullViewport);
    renderer.Begin2D(-1024, 1024);
    renderer.SetTextureFilter(EngineTextureFilter::Linear);
}
