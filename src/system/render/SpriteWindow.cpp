/*
 * Keeps windows in a tree of linked siblings and passes updates, input, rendering, visibility and
 * depth down it. Link puts a new child at the front, so going from the first child means from
 * newest to oldest. Update and DispatchInput call handlers that may change the tree, and so step
 * with CChildWalk, which the destructor informs; rendering and the setters follow the links
 * directly. All windows share one focus holder and one lock, which the holder gives up when it is
 * hidden, disabled or deleted.
 */
#include "system/render/SpriteWindow.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "system/render/RenderSysD3D.h"

namespace {

// Atomic, because loader threads hide, disable and delete the windows that they build.
std::atomic<CSpriteWindow*> g_pFocusHolder = nullptr;
std::atomic<bool> g_bFocusLock = false;

int ScaleChannel(int channel, float factor) {
    return std::clamp(TruncToInt(static_cast<float>(channel) * factor), 0, 255);
}

}  // namespace

/// Steps through the children that a window has at the first step, while their handlers change the tree. Each is
/// visited once at most, and not after it has left. One that is added meanwhile waits for the next walk, so a window
/// never hears the event that opened it.
class CSpriteWindow::CChildWalk {
public:
    enum class Order { FirstToLast, LastToFirst };

    // The walk is built before the window's own handler runs, so that OnDelete can reach it if
    // that handler deletes the window.
    CChildWalk(CSpriteWindow& parent, Order order) : m_pParent(&parent), m_order(order) { s_pInnermost = this; }
    ~CChildWalk() {
        // Drops what an early end left unvisited. Walks must end in the reverse of the order in
        // which they began, as locals do.
        s_pending.resize(m_nBase);
        s_pInnermost = m_pOuter;
    }
    CChildWalk(const CChildWalk&) = delete;
    CChildWalk& operator=(const CChildWalk&) = delete;

    bool IsParentAlive() const { return m_pParent != nullptr; }

    CSpriteWindow* Next() {
        if (!m_pParent) return nullptr;
        if (!std::exchange(m_bStarted, true)) PushChildren();
        while (s_pending.size() > m_nBase) {
            CSpriteWindow* child = s_pending.back();
            s_pending.pop_back();
            // A deleted child has left a null here, and one that was unlinked or moved no longer
            // has this parent.
            if (child && child->m_pParent == m_pParent) return child;
        }
        return nullptr;
    }

    // Entries are set to null and not erased, because m_nBase of the nested walks counts on their
    // places in the shared vector.
    static void OnDelete(const CSpriteWindow& window) {
        if (!s_pInnermost) return;
        for (CChildWalk* walk = s_pInnermost; walk; walk = walk->m_pOuter)
            if (walk->m_pParent == &window) walk->m_pParent = nullptr;
        for (CSpriteWindow*& pending : s_pending)
            if (pending == &window) pending = nullptr;
    }

private:
    // Pushes in the reverse of the wanted order, since Next takes from the back: for A, B, C from
    // first to last it pushes C, B, A.
    void PushChildren() {
        const bool forwards = m_order == Order::FirstToLast;
        for (CSpriteWindow* child = forwards ? m_pParent->m_pLastChild : m_pParent->m_pFirstChild; child;
             child = forwards ? child->m_pPreviousSibling : child->m_pNextSibling)
            s_pending.push_back(child);
    }

    static inline thread_local CChildWalk* s_pInnermost = nullptr;
    /// The children that the thread's walks have yet to visit, the next one last. Shared, so a walk allocates nothing.
    static inline thread_local std::vector<CSpriteWindow*> s_pending;

    CSpriteWindow* m_pParent;
    Order m_order;
    bool m_bStarted = false;
    size_t m_nBase = s_pending.size();
    CChildWalk* m_pOuter = s_pInnermost;
};

CSpriteWindow::~CSpriteWindow() {
    CChildWalk::OnDelete(*this);
    // Not RemoveFromParent, which would hand an owned window to a unique_ptr and so delete it a
    // second time.
    Unlink();
    RemoveAllChildren();
    ReleaseFocusLock();
    CSpriteWindow* self = this;
    // Clears the holder only if it is still this window. A failed exchange overwrites its first
    // argument, hence the local.
    g_pFocusHolder.compare_exchange_strong(self, nullptr);
}

void CSpriteWindow::AddChild(CSpriteWindow& child) {
    // The flag is read before Link unlinks the child and clears it, so an owned child stays owned
    // under its new parent.
    Link(child, child.m_bOwnedByParent);
}

std::unique_ptr<CSpriteWindow> CSpriteWindow::RemoveFromParent() {
    // Must precede Unlink, which clears the flag. A caller that drops the result deletes an owned
    // window.
    std::unique_ptr<CSpriteWindow> self(m_bOwnedByParent ? this : nullptr);
    Unlink();
    return self;
}

void CSpriteWindow::RemoveAllChildren() {
    while (m_pFirstChild) m_pFirstChild->RemoveFromParent();
}

void CSpriteWindow::Link(CSpriteWindow& child, bool owned) {
    assert(!IsWithin(&child) && "a window cannot lie under itself");
    child.Unlink();
    child.m_pParent = this;
    child.m_bOwnedByParent = owned;
    child.m_pNextSibling = m_pFirstChild;
    (m_pFirstChild ? m_pFirstChild->m_pPreviousSibling : m_pLastChild) = &child;
    m_pFirstChild = &child;
}

// Where there is no sibling on one side, the window was at that end of the list, and the parent's
// pointer is changed instead.
void CSpriteWindow::Unlink() {
    if (!m_pParent) return;
    (m_pPreviousSibling ? m_pPreviousSibling->m_pNextSibling : m_pParent->m_pFirstChild) = m_pNextSibling;
    (m_pNextSibling ? m_pNextSibling->m_pPreviousSibling : m_pParent->m_pLastChild) = m_pPreviousSibling;
    m_pParent = m_pNextSibling = m_pPreviousSibling = nullptr;
    m_bOwnedByParent = false;
}

bool CSpriteWindow::IsWithin(const CSpriteWindow* window) const {
    return this == window || (m_pParent && m_pParent->IsWithin(window));
}

void CSpriteWindow::SetDepth(uint32_t depth) {
    CSprite2D::SetDepth(depth);
    for (CSpriteWindow* child = m_pFirstChild; child; child = child->m_pNextSibling) child->SetDepth(depth + 1);
}

// The lock is released down the tree too, since the focus holder may lie beneath the window that
// is hidden.
void CSpriteWindow::SetVisible(bool visible) {
    if (!visible) ReleaseFocusLock();
    m_bWasVisible = std::exchange(m_bVisible, visible);
    for (CSpriteWindow* child = m_pFirstChild; child; child = child->m_pNextSibling) child->SetParentVisible(visible);
}

void CSpriteWindow::SetParentVisible(bool shown) {
    if (!shown) ReleaseFocusLock();
    m_bShownByParent = shown;
    for (CSpriteWindow* child = m_pFirstChild; child; child = child->m_pNextSibling) child->SetParentVisible(shown);
}

void CSpriteWindow::SetEnabled(bool enabled) {
    if (!enabled) ReleaseFocusLock();
    m_bWasDisabled = std::exchange(m_bDisabled, !enabled);
    for (CSpriteWindow* child = m_pFirstChild; child; child = child->m_pNextSibling) child->SetParentEnabled(enabled);
}

void CSpriteWindow::SetParentEnabled(bool enabled) {
    if (!enabled) ReleaseFocusLock();
    m_bDisabledByParent = !enabled;
    for (CSpriteWindow* child = m_pFirstChild; child; child = child->m_pNextSibling) child->SetParentEnabled(enabled);
}

void CSpriteWindow::Update() {
    if (!m_bVisible) return;
    CChildWalk children(*this, CChildWalk::Order::FirstToLast);
    OnUpdate();
    // OnUpdate may have deleted this window, after which no member may be touched.
    if (!children.IsParentAlive()) return;
    UpdateEffects();
    while (CSpriteWindow* child = children.Next()) child->Update();
}

bool CSpriteWindow::DispatchInput(const UIEvent& event) {
    if (!m_bVisible || !m_bShownByParent || IsDisabled()) return false;
    CChildWalk children(*this, CChildWalk::Order::LastToFirst);
    // A window without a parent skips its own OnInput. Children get the event even when it has
    // been handled already.
    bool handled = m_pParent && OnInput(event);
    while (CSpriteWindow* child = children.Next()) handled |= child->DispatchInput(event);
    return handled;
}

bool CSpriteWindow::Render(const CSpriteWindow* parent) {
    if (!m_bVisible) return false;
    PrepareRender(parent);
    RenderPicture();
    RenderChildren();
    return true;
}

void CSpriteWindow::PrepareRender(const CSpriteWindow* parent) {
    UpdateTransform();
    if (!parent) return;
    // The own matrix acts first and then the parent's, so the parent must have been prepared
    // before its children are rendered.
    if (m_inherit.matrix) SetMatrix(GetMatrix() * parent->GetMatrix());

    const Color inherited = parent->GetPackedColor();
    const ColorF& own = GetColor();
    // Takes the parent's colour and multiplies just the alpha: 200 with an own alpha of 0.5 gives
    // 100. The rgb case does the reverse: it multiplies the colour and takes the parent's alpha.
    if (m_inherit.alpha) {
        SetPackedColor(WithAlpha(inherited, ScaleChannel(AlphaOf(inherited), own.a)));
    } else if (m_inherit.rgb) {
        SetPackedColor(Argb(AlphaOf(inherited), ScaleChannel(RedOf(inherited), own.r),
                            ScaleChannel(GreenOf(inherited), own.g), ScaleChannel(BlueOf(inherited), own.b)));
    }
}

void CSpriteWindow::RenderPicture() const {
    if (!GetTexture()) return;
    const bool ownBlend = m_blend != kBlendAlpha;
    if (ownBlend) CRenderSysD3D::Get().SetBlendMode(m_blend);
    if (GetClipRect()) DrawClipped(*GetClipRect());
    else DrawPicture(0, 0, GetTexture(), GetSourceRect(), GetPackedColor());
    if (ownBlend) CRenderSysD3D::Get().SetBlendMode(kBlendAlpha);
}

void CSpriteWindow::DrawClipped(const Rect& clip) const {
    // A picture 100 wide at x = 30, clipped to 50 to 110, sticks out by 20 on both sides. Its
    // source columns 20 to 80 are then drawn at local x = 20, which lands on the clip's left edge
    // at 50.
    const Vec3 at = GetMatrix().Position();
    const Rect& full = GetSourceRect();
    const auto width = static_cast<float>(full.Width());
    const auto height = static_cast<float>(full.Height());

    // How far the picture sticks out on each side.
    const float left = std::max(static_cast<float>(clip.left) - at.x, 0.0f);
    const float top = std::max(static_cast<float>(clip.top) - at.y, 0.0f);
    const float right = std::max(at.x + width - static_cast<float>(clip.right), 0.0f);
    const float bottom = std::max(at.y + height - static_cast<float>(clip.bottom), 0.0f);
    if (left + right >= width || top + bottom >= height) return;

    const Rect shown{full.left + TruncToInt(left), full.top + TruncToInt(top), full.right - TruncToInt(right),
                     full.bottom - TruncToInt(bottom)};
    DrawPicture(left, top, GetTexture(), shown, GetPackedColor());
}

void CSpriteWindow::RenderChildren() {
    // Follows the links without a walk, so rendering must not link, unlink or delete siblings.
    for (CSpriteWindow* child = m_pFirstChild; child; child = child->m_pNextSibling) child->Render(this);
}

Vec2 CSpriteWindow::LocalToScreen(Vec2 point) const {
    for (const CSpriteWindow* window = this; window; window = window->m_pParent) point += window->GetPosition();
    return point;
}

Vec2 CSpriteWindow::ScreenToLocal(Vec2 point) const {
    return point - LocalToScreen({});
}

Rect CSpriteWindow::LocalRectToScreen(const Rect& rect) const {
    // A window placed far off by bad data must not wrap its rectangle round: the sums stop at the ends of int.
    const auto add = [](int value, int by) {
        return static_cast<int>(
            std::clamp<int64_t>(int64_t{value} + by, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    // Each level truncates for itself: two nested windows at 10.6 and 5.6 shift by 15 here and by
    // 16.2 in LocalToScreen.
    const int x = TruncToInt(GetPosition().x);
    const int y = TruncToInt(GetPosition().y);
    const Rect inParent{add(rect.left, x), add(rect.top, y), add(rect.right, x), add(rect.bottom, y)};
    return m_pParent ? m_pParent->LocalRectToScreen(inParent) : inParent;
}

bool CSpriteWindow::HitTest(Vec2 screenPoint) const {
    const Vec2 point = ScreenToLocal(screenPoint);
    // The right and bottom edges are outside: a window 50 wide is hit at 49 but not at 50.
    return point.x >= 0 && point.x < static_cast<float>(GetWidth()) && point.y >= 0 &&
           point.y < static_cast<float>(GetHeight());
}

bool CSpriteWindow::HitTestTree(Vec2 screenPoint) const {
    if (!m_bVisible) return false;
    if (HitTest(screenPoint)) return true;
    // A child may lie outside its parent, so a miss on the parent does not settle the matter.
    for (const CSpriteWindow* child = m_pFirstChild; child; child = child->m_pNextSibling)
        if (child->HitTestTree(screenPoint)) return true;
    return false;
}

bool CSpriteWindow::SetFocus() {
    // Under the lock the holder stays, and the call succeeds just for the holder and the windows
    // beneath it.
    if (g_bFocusLock) return IsWithin(g_pFocusHolder);
    g_pFocusHolder = this;
    return true;
}

void CSpriteWindow::SetCaptureHolder(CSpriteWindow* holder) {
    if (!g_bFocusLock) g_pFocusHolder = holder;
}

CSpriteWindow* CSpriteWindow::GetFocusHolder() {
    return g_pFocusHolder;
}

void CSpriteWindow::SetFocusLock(bool locked) {
    g_bFocusLock = locked;
}

bool CSpriteWindow::IsFocusLocked() {
    return g_bFocusLock;
}

void CSpriteWindow::ReleaseFocusLock() const {
    if (g_pFocusHolder == this) g_bFocusLock = false;
}
