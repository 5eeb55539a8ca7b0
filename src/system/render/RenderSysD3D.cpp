/*
 * Turns drawing requests into calls on the device and edits of its RenderState, which later draws
 * use. Initialize must run first, since nearly everything here uses the device unchecked. A
 * recorded frame goes through SetRecordRenderTarget, the draws, FinishRecordFrame and then
 * ReadRecordFrame; the target is kept between frames.
 */
#include "system/render/RenderSysD3D.h"

#include <cstring>

#include "base/Error.h"
#include "base/Gbk.h"
#include "platform/FileSystem.h"
#include "system/render/TextureMgr.h"

CRenderSysD3D::CRenderSysD3D() = default;

CRenderSysD3D::~CRenderSysD3D() {
    Shutdown();
}

void CRenderSysD3D::Initialize() {
    m_pDevice = std::make_unique<CDevice>();
    m_pTextureMgr = std::make_unique<CTextureMgr>();
    SetDefaultStates();
}

// The record target and the textures go before the device. A second call, such as the destructor's
// after an explicit one, does nothing: with no record target the null device is not touched.
void CRenderSysD3D::Shutdown() {
    ReleaseRecordTarget();
    m_pTextureMgr.reset();
    m_pDevice.reset();
}

void CRenderSysD3D::SwapBuffers() {
    m_pDevice->Present();
}

void CRenderSysD3D::BeginScene() {
    Clear(ClearFlags::All);
}

void CRenderSysD3D::Clear(ClearFlags flags, Color color, float depth) {
    // All (3) differs from both Depth and Color, so it passes both tests.
    if (flags != ClearFlags::Depth) m_pDevice->ClearColor(color);
    if (flags != ClearFlags::Color) m_pDevice->ClearDepth(depth);
}

void CRenderSysD3D::Begin2D(float zNear, float zFar) {
    SetWorldMatrix({});
    SetViewMatrix({});
    SetProjMatrix(Matrix::OrthoOffCenter(0, kScreenWidth, kScreenHeight, 0, zNear, zFar));
    SetLighting(false);
}

void CRenderSysD3D::SetDefaultStates() {
    // The block restores neither ambient light nor filters, so these follow. SetTextureFilter
    // writes the mip filter too, so Point has to come after it.
    m_defaultBlock.Apply();
    SetAmbient(170, 170, 175);
    SetTextureFilter(EngineTextureFilter::Linear);
    State().mipFilter = EngineTextureFilter::Point;
}

void CRenderSysD3D::SetTexture(TextureHandle texture) {
    m_pDevice->SetTexture(m_pTextureMgr->GetD3DTexture(texture));
}

void CRenderSysD3D::SetBlendMode(BlendPair blend) {
    RenderState& state = State();
    state.blend = blend != kBlendNone;
    if (!state.blend) return;
    state.srcBlend = blend.source;
    state.destBlend = blend.destination;
}

void CRenderSysD3D::SetAlphaTest(EngineCompareFunc func, uint8_t reference) {
    State().alphaFunc = func;
    if (func != EngineCompareFunc::Always) State().alphaRef = reference;
}

void CRenderSysD3D::SetZState(bool test, bool write) {
    State().depthTest = test;
    State().depthWrite = write;
}

void CRenderSysD3D::SetTextureFilter(EngineTextureFilter filter) {
    RenderState& state = State();
    state.minFilter = state.magFilter = state.mipFilter = filter;
}

void CRenderSysD3D::SetClipPlane(int index, const Vec4& plane) {
    m_pDevice->SetClipPlane(index, plane.x, plane.y, plane.z, plane.w);
}

void CRenderSysD3D::WriteScreenToFile(std::string_view name) {
    constexpr const char* kSite = "CRenderSysD3D::WriteScreenToFile";
    const size_t dot = Gbk::FindLast(name, '.');
    if (dot == Gbk::npos) ThrowError(kSite, "Unable to determine image type for %s", name);
    // "shot.png" yields "png". An unknown type ends here, before the frame is read.
    const std::optional<ImageType> type = ImageTypeOf(name.substr(dot + 1));
    if (!type) ThrowError(kSite, "Unable to save image of this type");
    if (!FileSystem::Save(name, EncodeImage(m_pDevice->ReadFrame(), *type)))
        ThrowError(kSite, "Can't write screen to file!\n%s", name);
}

void CRenderSysD3D::CopyFrmBufToTexture(TextureHandle texture) {
    if (const TexturePtr target = m_pTextureMgr->GetD3DTexture(texture)) m_pDevice->CopyFrameToTexture(*target);
}

void CRenderSysD3D::SetRecordRenderTarget() {
    if (!m_pRecordTarget) m_pRecordTarget = CTexture::CreateBlank(kScreenWidth, kScreenHeight, false);
    m_pDevice->SetRenderTarget(m_pRecordTarget);
    // BeginScene cleared only the screen; without this, each recorded frame would show through the next.
    Clear(ClearFlags::All);
}

void CRenderSysD3D::FinishRecordFrame() {
    if (!m_pRecordTarget) return;
    m_pDevice->SetRenderTarget(nullptr);
    m_recordedFrame = m_pDevice->ReadTexture(*m_pRecordTarget);
    BeginScene();
}

Bytes CRenderSysD3D::ReadRecordFrame() const {
    constexpr size_t kRowSize = kScreenWidth * sizeof(Color);
    Bytes frame(kRowSize * kScreenHeight);
    // Turns the picture upside down: row 0 lands at row 599. With nothing recorded the loop does
    // not run and the zeroed buffer is returned.
    for (size_t row = 0; row < static_cast<size_t>(m_recordedFrame.height); ++row)
        std::memcpy(&frame[(kScreenHeight - 1 - row) * kRowSize], &m_recordedFrame.pixels[row * kScreenWidth],
                    kRowSize);
    return frame;
}

void CRenderSysD3D::ReleaseRecordTarget() {
    // Unbinds the target only if it is still the current one; another target in use stays bound.
    if (m_pRecordTarget && m_pDevice->GetRenderTarget() == m_pRecordTarget) m_pDevice->SetRenderTarget(nullptr);
    m_pRecordTarget.reset();
    m_recordedFrame = {};
}

// m_view is declared first, so it has saved the viewport before the target changes here.
CRenderTargetScope::CRenderTargetScope(TextureHandle target) : m_pPrevious(CDevice::Get().GetRenderTarget()) {
    const TexturePtr texture = CTextureMgr::Get().GetD3DTexture(target);
    m_bActive = texture != nullptr;
    if (m_bActive) CDevice::Get().SetRenderTarget(texture);
}

CRenderTargetScope::~CRenderTargetScope() {
    // m_view is destroyed after this body, so the saved viewport is set last, on the restored
    // target. m_pPrevious may be null, which means the screen; hence the separate flag.
    if (m_bActive) CDevice::Get().SetRenderTarget(m_pPrevious);
}
