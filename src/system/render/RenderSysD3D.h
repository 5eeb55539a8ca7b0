#pragma once

#include <memory>
#include <string_view>

#include "base/Bytes.h"
#include "base/Singleton.h"
#include "platform/Device.h"
#include "system/render/Handle.h"
#include "system/render/RenderStateBlockD3D.h"
#include "system/render/Renderable.h"

class CTextureMgr;

/// As numbers: 1 colour, 2 depth, 3 both.
enum class ClearFlags { Color = 1, Depth = 2, All = 3 };

/// The renderer: it owns the device and the texture manager, brackets each frame and sets the states of the draws that
/// follow. There is one texture stage, so nothing takes a stage number. Main thread only.
///
/// Geometry that changes every frame is drawn straight from memory, `GetDevice().Draw(primitive, vertices)`: the device
/// appends it to a buffer that everyone shares. Geometry that lasts goes in the buffers of HwBuffers.h.
class CRenderSysD3D final : public CSingleton<CRenderSysD3D> {
public:
    CRenderSysD3D();
    ~CRenderSysD3D();

    /// Creates the device (for the window, or offscreen if there is none) and the texture manager.
    void Initialize();
    void Shutdown();
    CDevice& GetDevice() { return *m_pDevice; }

    // The frame.

    /// Shows the frame that was drawn last.
    void SwapBuffers();
    /// Clears the target to black, and its depth. A scene needs no end: SwapBuffers finishes it.
    void BeginScene();
    /// All of the target, whatever the viewport.
    void Clear(ClearFlags flags, Color color = 0, float depth = 1);

    // Transforms.

    void SetWorldMatrix(const Matrix& world) { m_pDevice->SetWorld(world); }
    void SetViewMatrix(const Matrix& view) { m_pDevice->SetView(view); }
    void SetProjMatrix(const Matrix& projection) { m_pDevice->SetProjection(projection); }
    void SetViewport(const Viewport& viewport) { m_pDevice->SetViewport(viewport); }
    /// Coordinates become pixels of the 800 x 600 screen, y downwards, and lighting is switched off.
    void Begin2D(float zNear = -150, float zFar = 150);

    // States. The numbers that content and tables hold are the values of the enumerations of RenderState.h.

    void SetDefaultStates();
    /// Opaque, lit, depth-tested, back faces culled, textures wrapping.
    const CRenderStateBlockD3D& GetDefaultBlock() const { return m_defaultBlock; }
    /// No handle, or a stale one, means no texture.
    void SetTexture(TextureHandle texture);
    /// kBlendNone switches blending off and leaves the factors alone.
    void SetBlendMode(BlendPair blend);
    void SetBlendOp(EngineBlendOp op) { State().blendOp = op; }
    /// Always (1) switches the test off.
    void SetAlphaTest(EngineCompareFunc func, uint8_t reference = 0);
    void SetZState(bool test, bool write);
    void SetDepthBias(float bias) { State().depthBias = bias; }
    void SetCullMode(EngineCullMode mode) { State().cull = mode; }
    void SetLighting(bool on) { State().lighting = on; }
    void SetNormalizeNormals(bool on) { State().normalizeNormals = on; }
    void SetAmbient(uint8_t red, uint8_t green, uint8_t blue) { State().ambient = Argb(255, red, green, blue); }
    /// Null switches the light off; an index that the device does not have is ignored.
    void SetLight(int index, const DeviceLight* light) { m_pDevice->SetLight(index, light); }
    /// For magnification, minification and mip levels alike. Where the three are given as one number, 0 is Point,
    /// 1 Linear and 2 Anisotropic.
    void SetTextureFilter(EngineTextureFilter filter);
    void SetTextureAddress(EngineTextureAddress mode) { State().address = mode; }
    void SetClipPlane(int index, const Vec4& plane);
    /// Bit i switches plane i on.
    void SetClipPlaneEnable(uint8_t mask) { State().clipPlaneMask = mask; }

    // Pictures of the frame. To draw into a texture, see CRenderTargetScope.

    /// Saves the frame under the installation folder as bmp, jpg or png, by the name's extension. Fatal if it cannot.
    void WriteScreenToFile(std::string_view name);
    /// Stretches what has been drawn so far over the texture.
    void CopyFrmBufToTexture(TextureHandle texture);

    /// What follows is drawn into an 800 x 600 target for the video recorder, and not on the screen.
    void SetRecordRenderTarget();
    /// Keeps that picture for ReadRecordFrame, and begins the scene again on the screen.
    void FinishRecordFrame();
    /// 800 x 600 pixels of B, G, R, A bytes, bottom row first; black if nothing was recorded.
    Bytes ReadRecordFrame() const;
    void ReleaseRecordTarget();

private:
    RenderState& State() { return m_pDevice->State(); }

    std::unique_ptr<CDevice> m_pDevice;
    std::unique_ptr<CTextureMgr> m_pTextureMgr;
    CRenderStateBlockD3D m_defaultBlock;
    TexturePtr m_pRecordTarget;
    Image m_recordedFrame;
};

/// Draws into a texture, over all of it, until the end of the scope; then the earlier target, view, projection and
/// viewport are back. Main thread.
class CRenderTargetScope {
public:
    explicit CRenderTargetScope(TextureHandle target);
    ~CRenderTargetScope();
    CRenderTargetScope(const CRenderTargetScope&) = delete;
    CRenderTargetScope& operator=(const CRenderTargetScope&) = delete;

    /// False for a stale handle: the target has not changed, so draw nothing.
    explicit operator bool() const { return m_bActive; }

private:
    CViewScope m_view;
    TexturePtr m_pPrevious;
    bool m_bActive = false;
};
