/*
 * Implements the device as a set of current values plus a drawer that may hold draws back to merge
 * them. A setter whose value such draws have yet to read goes through Change, which flushes first;
 * clears, copies, reads and Present flush as well, so results follow the order of the calls. Draws
 * pass Admit, which counts them and turns away those that cannot show. Device methods that bind
 * another framebuffer finish with BindTarget, since clears rely on the current target being bound.
 * Present closes a frame and moves a requested capture on.
 */
#include "platform/Device.h"

#include <chrono>
#include <thread>

#include "platform/Letterbox.h"
#include "platform/Window.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/gl/Drawer.h"
#include "platform/gl/GlContext.h"
#include "platform/gl/TextureStorage.h"

namespace {

constexpr int kDefaultMaxFps = 100;

std::unique_ptr<IGlContext> CreateContext() {
    const CWindow* window = CWindow::TryGet();
    return window && window->Desktop() ? window->Desktop()->CreateContext() : CreateOffscreenContext();
}

/// Stretches all of one target over part of another. Leaves both bound.
void Blit(CTexture& from, GLuint to, const Rect& area) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.Storage().Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Nearest keeps texels sharp when each becomes a whole number of pixels: 800 x 600 to 1600 x
    // 1200 is such a case. To 1200 x 900 texels would come out uneven, so that is smoothed.
    const bool wholeMultiple = area.Width() % from.Width() == 0 && area.Height() % from.Height() == 0;
    glBlitFramebuffer(0, 0, from.Width(), from.Height(), area.left, area.top, area.right, area.bottom,
                      GL_COLOR_BUFFER_BIT, wholeMultiple ? GL_NEAREST : GL_LINEAR);
}

void ClearBoundTarget(Color color) {
    const ColorF value = ColorF::From(color);
    glClearColor(value.r, value.g, value.b, value.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

class CDevice::CImpl {
public:
    /// What the Presents have shown since KeepShownFrames.
    struct Shown {
        bool keeping = false;
        int count = 0;
        Image last;
    };

    CImpl(int width, int height) : frame(CTexture::CreateBlank(width, height, false)) {
        if (!frame) ThrowError("CDevice::CDevice", "Cannot draw frames of %d x %d", width, height);
    }
    // This body runs before the members are destroyed, so the context still exists for the fence's
    // deletion.
    ~CImpl() {
        if (framesFence) glDeleteSync(framesFence);
        CGlObject::ForgetAll();
    }

    CShading::Values& Values() { return drawer.Shading().Current(); }
    CTexture& Target() const { return target ? *target : *frame; }
    void BindTarget() const { glBindFramebuffer(GL_FRAMEBUFFER, Target().Storage().Framebuffer()); }
    // Only the frame's draws are dropped; with a texture as target everything is still drawn.
    bool IsDiscarding() const { return discardDraws && !target; }

    /// Changes a value that held-back draws have yet to read.
    template <class T>
    void Change(T& value, const T& to) {
        // An unchanged value must not flush, or setting the same state again before each draw
        // would keep draws from being merged.
        if (value == to) return;
        drawer.Flush();
        value = to;
    }

    /// Counts a draw and says whether it could show.
    bool Admit() {
        // Counted before the test, so the statistics include draws that are dropped or have an
        // empty viewport.
        ++drawer.Stats().draws;
        return !IsDiscarding() && Values().viewport.width > 0 && Values().viewport.height > 0;
    }

    /// A texture cannot be read while it is drawn into.
    const TexturePtr& SampledTexture() const {
        // Static because the result is a reference, which must outlive the call.
        static const TexturePtr kNone;
        return texture == target ? kNone : texture;
    }

    void ShowFrame(Size window) {
        const Rect area = Letterbox{{frame->Width(), frame->Height()}, window}.Area();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // Only bars need clearing: a frame of 800 x 600 in a window of 1920 x 1080 covers 1440 x
        // 1080 and leaves 480 columns that would show old content. If the area fills the window,
        // the blit overwrites every pixel.
        if (Size{area.Width(), area.Height()} != window) ClearBoundTarget(kBlack);
        // The window's rows count from the bottom.
        Blit(*frame, 0, {area.left, window.height - area.top, area.right, window.height - area.bottom});
        BindTarget();
    }

    /// Lets at most the frame just presented wait in the driver. A window's driver holds frames back by itself, but an
    /// offscreen one queues as many as it is given, with all their memory.
    void LimitQueuedFrames() {
        constexpr GLuint64 kPatienceNs = 10'000'000'000;
        if (framesFence) {
            // The fence still held is the one from the previous Present: presenting frame 5 waits
            // here for frame 4, then sets a fence behind frame 5. The wait gives up after ten
            // seconds, so a stuck driver cannot hold the thread forever.
            glClientWaitSync(framesFence, GL_SYNC_FLUSH_COMMANDS_BIT, kPatienceNs);
            glDeleteSync(framesFence);
        }
        framesFence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    }

    /// By real time even if the game's clock is stepped: this is for the eye.
    void WaitForTurn() {
        // If the turn has already passed, this returns at once. The next turn is counted from the
        // actual wake-up, so a late frame is not made up for by a burst of quick ones.
        std::this_thread::sleep_until(lastPresent + frameInterval);
        lastPresent = std::chrono::steady_clock::now();
    }

    // Declared first, so that the context exists before the drawer and the frame are created and
    // outlives them on destruction.
    std::unique_ptr<IGlContext> context = CreateContext();
    CDrawer drawer;
    RenderState state;
    TexturePtr frame;
    TexturePtr target;
    TexturePtr texture;
    DeviceStats lastFrameStats;
    bool discardDraws = false;
    std::chrono::microseconds frameInterval{};
    std::chrono::steady_clock::time_point lastPresent;
    GLsync framesFence = nullptr;  ///< Passed once the driver has drawn the frame before the current one.
    std::unique_ptr<CDrawCapture> capture;
    bool captureArmed = false;  ///< The capture begins with the next frame.
    Shown shown;
};

CDevice::CDevice(int width, int height) : m_pImpl(std::make_unique<CImpl>(width, height)) {
    SetMaxFps(kDefaultMaxFps);
    // The target is null already, so nothing is flushed; the call is needed to bind the frame,
    // tell the drawer its size and set the first viewport.
    SetRenderTarget(nullptr);
}

CDevice::~CDevice() = default;

int CDevice::Width() const {
    return m_pImpl->frame->Width();
}

int CDevice::Height() const {
    return m_pImpl->frame->Height();
}

RenderState& CDevice::State() {
    return m_pImpl->state;
}

void CDevice::SetWorld(const Matrix& world) {
    // Assigned without a flush, unlike the view and projection, so that draws differing only in
    // their world matrix can still be merged.
    m_pImpl->Values().world = world;
}

void CDevice::SetView(const Matrix& view) {
    m_pImpl->Change(m_pImpl->Values().view, view);
}

void CDevice::SetProjection(const Matrix& projection) {
    m_pImpl->Change(m_pImpl->Values().projection, projection);
}

const Matrix& CDevice::World() const {
    return m_pImpl->Values().world;
}

const Matrix& CDevice::View() const {
    return m_pImpl->Values().view;
}

const Matrix& CDevice::Projection() const {
    return m_pImpl->Values().projection;
}

void CDevice::SetPaletteMatrix(int slot, const Matrix& matrix) {
    m_pImpl->drawer.Shading().SetPaletteMatrix(slot, matrix);
}

void CDevice::SetUvTransform(const Matrix& transform) {
    m_pImpl->Change(m_pImpl->Values().uvTransform, transform);
}

void CDevice::SetTexture(const TexturePtr& texture) {
    // No flush is needed: each draw is handed its texture when it is made, so held-back ones keep
    // the earlier one.
    m_pImpl->texture = texture;
}

const TexturePtr& CDevice::GetTexture() const {
    return m_pImpl->texture;
}

void CDevice::SetMaterial(const Material& material) {
    m_pImpl->Values().material = material;
}

void CDevice::SetLight(int index, const DeviceLight* light) {
    if (index < 0 || index >= kMaxLights) return;
    // The light is copied, so the caller's may go away after the call.
    m_pImpl->Values().lights[index] = light ? std::optional(*light) : std::nullopt;
}

void CDevice::SetClipPlane(int index, float a, float b, float c, float d) {
    if (index < 0 || index >= kMaxClipPlanes) return;
    m_pImpl->Change(m_pImpl->Values().clipPlanes[index], {a, b, c, d});
}

void CDevice::SetViewport(const Viewport& viewport) {
    m_pImpl->Change(m_pImpl->Values().viewport, viewport);
}

const Viewport& CDevice::GetViewport() const {
    return m_pImpl->Values().viewport;
}

void CDevice::SetRenderTarget(const TexturePtr& target) {
    // Held-back draws belong to the old target, so they must be flushed before the new one is
    // bound. The viewport comes last because it takes its size from the new target; setting the
    // same target again also resets it.
    m_pImpl->Change(m_pImpl->target, target);
    m_pImpl->BindTarget();
    m_pImpl->drawer.SetTargetSize(m_pImpl->Target().Width(), m_pImpl->Target().Height());
    SetViewport({0, 0, m_pImpl->Target().Width(), m_pImpl->Target().Height()});
}

const TexturePtr& CDevice::GetRenderTarget() const {
    return m_pImpl->target;
}

void CDevice::ClearColor(Color color) {
    if (m_pImpl->IsDiscarding()) return;
    // A clear goes straight to the driver, so draws made earlier must go ahead of it or they would
    // land on top of the cleared picture.
    m_pImpl->drawer.Flush();
    ClearBoundTarget(color);
}

void CDevice::ClearDepth(float depth) {
    if (m_pImpl->IsDiscarding()) return;
    m_pImpl->drawer.Flush();
    // OpenGL ignores a depth clear while depth writes are off. Going through the cache keeps its
    // record of that switch true for the next draw.
    m_pImpl->drawer.Cache().SetDepthWrite(true);
    glClearBufferfv(GL_DEPTH, 0, &depth);
}

void CDevice::Draw(const BufferDraw& draw) {
    if (m_pImpl->Admit()) m_pImpl->drawer.Draw(m_pImpl->state, m_pImpl->SampledTexture(), draw);
}

void CDevice::Draw(Primitive primitive, uint32_t format, size_t stride, const void* vertices, size_t vertexCount,
                   std::span<const uint16_t> indices) {
    if (!m_pImpl->Admit()) return;
    // A format without a known layout draws nothing, though Admit has counted it by now.
    const auto layout = VertexLayout::Of(format);
    if (!layout) return;
    const VertexList vertexList{static_cast<const uint8_t*>(vertices), stride, vertexCount, format, *layout};
    // Without indices only the count is set, and the vertices are taken in order. With them, both
    // the data and the count are replaced by those of the span.
    IndexList indexList{.count = vertexCount};
    if (!indices.empty())
        indexList = {reinterpret_cast<const uint8_t*>(indices.data()), sizeof(uint16_t), indices.size()};
    m_pImpl->drawer.Draw(m_pImpl->state, m_pImpl->SampledTexture(), primitive, vertexList, indexList, 0);
}

void CDevice::UpdateTexture(CTexture& texture, int x, int y, int width, int height, std::span<const uint32_t> pixels) {
    // Comparing with the room left, and not adding x to the width, cannot overflow: x is known to
    // be 0 or more here, so an x near the largest int just leaves negative room and is refused.
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || width > texture.Width() - x || height > texture.Height() - y)
        return;
    if (pixels.size() < static_cast<size_t>(width) * height) return;
    // Held-back draws that read this texture must see its old pixels, and those drawing into it
    // must land before the new pixels do. Other textures can change without breaking up the batch.
    if (m_pImpl->drawer.HoldsBackDrawOf(texture) || &texture == &m_pImpl->Target()) m_pImpl->drawer.Flush();
    texture.Storage().Update(Rect::FromSize(x, y, width, height), pixels.data());
}

void CDevice::CopyFrameToTexture(CTexture& texture) {
    // The current target cannot be copied onto itself, so that case leaves it alone. While
    // discarding, the frame holds no picture worth copying.
    if (m_pImpl->IsDiscarding() || &texture == &m_pImpl->Target()) return;
    m_pImpl->drawer.Flush();
    Blit(m_pImpl->Target(), texture.Storage().Framebuffer(), {0, 0, texture.Width(), texture.Height()});
    m_pImpl->BindTarget();
}

Image CDevice::ReadFrame() {
    // Reads the frame even while a texture is the render target.
    return ReadTexture(*m_pImpl->frame);
}

Image CDevice::ReadTexture(CTexture& texture) {
    m_pImpl->drawer.Flush();
    return texture.Storage().Read();
}

void CDevice::Present() {
    CImpl& impl = *m_pImpl;
    // Everything below depends on this: the kept copy, the picture shown and the statistics must
    // all include the frame's last draws.
    impl.drawer.Flush();
    if (impl.shown.keeping) {
        impl.shown.last = impl.frame->Storage().Read();
        ++impl.shown.count;
    }
    // Offscreen there is no surface size, so showing and pacing are skipped, while the swap, the
    // fence and the bookkeeping still happen. The wait stands before the swap, so it delays the
    // moment at which the frame appears.
    if (const auto window = impl.context->SurfaceSize()) {
        impl.ShowFrame(*window);
        impl.WaitForTurn();
    }
    impl.context->Swap();
    impl.LimitQueuedFrames();
    // OpenGL may give a deleted object's name to a new one. If the cache still took that name for
    // bound, it could skip a bind that is needed.
    if (CGlObject::DeleteOrphans()) impl.drawer.Cache().ForgetBindings();
    // Taking the statistics after the flush puts the calls it made into this frame. The capture is
    // then switched: an armed one starts with the next draw, and one already running is ended,
    // because the flag was cleared when it began.
    impl.lastFrameStats = impl.drawer.TakeFrameStats();
    // A frame's draws come after the Present of the one before.
    impl.drawer.SetCapture(std::exchange(impl.captureArmed, false) ? impl.capture.get() : nullptr);
}

void CDevice::Finish() {
    m_pImpl->drawer.Flush();
    glFinish();
}

void CDevice::SetMaxFps(int framesPerSecond) {
    constexpr std::chrono::microseconds kSecond = std::chrono::seconds(1);
    // The division is whole: 60 frames per second give 16666 microseconds. With an interval of
    // zero the turn has always come, so Present does not wait.
    m_pImpl->frameInterval = framesPerSecond > 0 ? kSecond / framesPerSecond : std::chrono::microseconds::zero();
}

const DeviceStats& CDevice::LastFrameStats() const {
    return m_pImpl->lastFrameStats;
}

void CDevice::SetDiscardDraws(bool discard) {
    m_pImpl->discardDraws = discard;
}

void CDevice::KeepShownFrames() {
    // Replaces the whole record, so the count returns to 0 and the last picture is empty until the
    // next Present.
    m_pImpl->shown = {.keeping = true};
}

void CDevice::StopKeepingShownFrames() {
    m_pImpl->shown.keeping = false;
}

const Image& CDevice::GetLastShownFrame() const {
    return m_pImpl->shown.last;
}

int CDevice::CountShownFrames() const {
    return m_pImpl->shown.count;
}

void CDevice::CaptureNextFrame() {
    // The drawer holds a plain pointer to the capture, so it must let go before the old one is
    // destroyed by the assignment below. The new one is only armed here; Present hands it over.
    m_pImpl->drawer.SetCapture(nullptr);
    m_pImpl->capture = std::make_unique<CDrawCapture>();
    m_pImpl->captureArmed = true;
}

size_t CDevice::CapturedDrawCalls() const {
    return m_pImpl->capture ? m_pImpl->capture->DrawCalls() : 0;
}

void CDevice::ReplayCapture() {
    CImpl& impl = *m_pImpl;
    if (!impl.capture) return;
    impl.drawer.Flush();
    // Replays go into the frame even if a texture is the current target, which is bound again at
    // the end.
    glBindFramebuffer(GL_FRAMEBUFFER, impl.frame->Storage().Framebuffer());
    ClearBoundTarget(kBlack);
    impl.drawer.Cache().SetDepthWrite(true);
    // Depth runs from 0 to 1, so clearing to 1 lets anything in range pass the first test.
    constexpr float kFarthest = 1;
    glClearBufferfv(GL_DEPTH, 0, &kFarthest);
    impl.drawer.Replay(*impl.capture);
    impl.BindTarget();
}

std::vector<CapturedCallCost> CDevice::CostCapture(int rounds) {
    CImpl& impl = *m_pImpl;
    if (!impl.capture) return {};
    impl.drawer.Flush();
    glBindFramebuffer(GL_FRAMEBUFFER, impl.frame->Storage().Framebuffer());
    impl.drawer.Cache().SetDepthWrite(true);
    // The lambda is handed to the drawer as the way to clear the frame between its measurements.
    // It borrows locals by reference, so it may only be used during this call.
    std::vector<CapturedCallCost> costs = impl.drawer.Cost(*impl.capture, rounds, Width(), Height(), [&] {
        ClearBoundTarget(kBlack);
        // The calls drawn before set depth writes as they were, and a clear writes no depth without them.
        glDepthMask(GL_TRUE);
        constexpr float kFarthest = 1;
        glClearBufferfv(GL_DEPTH, 0, &kFarthest);
    });
    // The measuring leaves the frame bound, so the current target is restored before the costs are
    // returned.
    impl.BindTarget();
    return costs;
}

void CDevice::DropCapture() {
    // Released by the drawer first, then disarmed, then freed: in another order the drawer or the
    // next Present could be left with a capture that is gone.
    m_pImpl->drawer.SetCapture(nullptr);
    m_pImpl->captureArmed = false;
    m_pImpl->capture.reset();
}
