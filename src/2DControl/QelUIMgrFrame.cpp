#include "2DControl/QelUIMgr.h"

#include <utility>

#include "2DControl/controls/CtlPopMenu.h"
#include "2DControl/controls/CtlStatic.h"
#include "2DControl/dialog/DlgBase.h"
#include "2DControl/text/RichText.h"
#include "platform/InputEvent.h"
#include "system/Screens.h"
#include "system/input/UIEvent.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/SpriteBatch.h"

namespace {

constexpr float kProjectionDepth = 2048;

/// The layers that get input after the three topmost, in order.
constexpr UiLayer kInputOrder[] = {
    UiLayer::Password, UiLayer::Layer13,  UiLayer::SuperCall, UiLayer::Notice, UiLayer::Record,
    UiLayer::PopMenu,  UiLayer::Message,  UiLayer::Dialog,    UiLayer::Reward, UiLayer::Speaker,
    UiLayer::Screen,   UiLayer::Overlay2, UiLayer::Overlay1,
};

constexpr UiLayer LayerAt(int index) {
    return static_cast<UiLayer>(index);
}

bool IsScreenLoading() {
    return IScreens::Get().IsLoading();
}

/// Calls `visit` on each pop-up menu under `window` that is up; gives their number.
template <class Visit>
int VisitOpenPopMenus(CSpriteWindow& window, const Visit& visit) {
    int count = 0;
    for (CSpriteWindow* child = window.GetFirstChild(); child; child = child->GetNextSibling()) {
        if (auto* menu = dynamic_cast<Ctl2D::CCtlPopMenu*>(child)) {
            if (!menu->IsOpen()) continue;
            ++count;
            visit(*menu);
        } else {
            count += VisitOpenPopMenus(*child, visit);
        }
    }
    return count;
}

/// Set while the thread offers an event of the pointer to the layers. A loader thread never does.
thread_local bool t_bRoutingPointer = false;

class CPointerRouting {
public:
    CPointerRouting() : m_bOuter(std::exchange(t_bRoutingPointer, true)) {}
    ~CPointerRouting() { t_bRoutingPointer = m_bOuter; }
    CPointerRouting(const CPointerRouting&) = delete;
    CPointerRouting& operator=(const CPointerRouting&) = delete;

private:
    bool m_bOuter;
};

}  // namespace

bool CQelUIMgr::Offer(UiLayer layer, const UIEvent& event) {
    return GetLayer(layer) && GetLayer(layer)->DispatchInput(event);
}

bool CQelUIMgr::OnInput(const UIEvent& event) {
    if (event.kind == EventKind::LeftUp) SetCapture(false);
    if (!event.HasPoint()) return Deliver(event);
    Ctl2D::CCtlBase::CountPointerEvent();
    const CPointerRouting routing;
    return Deliver(event);
}

bool CQelUIMgr::IsRoutingPointer() {
    return t_bRoutingPointer;
}

bool CQelUIMgr::Deliver(const UIEvent& event) {
    const bool modal = HasContent(UiLayer::Top);
    // A control that held the mouse when the modal layout came will never hear the release.
    const CSpriteWindow* holder = CSpriteWindow::GetFocusHolder();
    if (modal && holder && !holder->IsWithin(GetLayer(UiLayer::Top))) CSpriteWindow::SetFocusLock(false);
    Offer(UiLayer::Top, event);
    if (modal) return false;

    if (IScreens::Get().IsQuitDialogOpen() || IsScreenLoading()) {
        Offer(UiLayer::Layer13, event);
        Offer(UiLayer::SuperCall, event);
        return false;
    }

    // Who hears Escape is settled first, so that a key which closes one thing does not reach the next as well.
    const bool escape = event.kind == EventKind::KeyUp && event.Code() == kKeyEscape;
    const UiLayer escapeLayer = escape ? FindEscapeLayer() : UiLayer::Background;
    const bool handled = RouteInput(event);
    if (escape) OnEscapeKey(escapeLayer);
    return handled;
}

bool CQelUIMgr::AllowsTyping() const {
    return !IsScreenLoading() && !HasContent(UiLayer::Top);
}

void CQelUIMgr::OnTextInput(const InputEvent& event) {
    if (AllowsTyping()) Ctl2D::CRichText::OnTextInput(event);
}

bool CQelUIMgr::RouteInput(const UIEvent& event) {
    bool handled = false;
    for (UiLayer layer : kInputOrder) {
        handled = Offer(layer, event);
        // The overlays lie in the 3D scene behind the screen's windows, which would otherwise always hide them.
        if (handled && layer != UiLayer::Screen) break;
    }
    return handled;
}

bool CQelUIMgr::IsLayerActive(UiLayer layer) const {
    return HasContent(layer) && GetLayer(layer)->IsVisible() && !GetLayer(layer)->IsDisabled();
}

UiLayer CQelUIMgr::FindEscapeLayer() const {
    // A menu beside a dialog leaves the key to the dialog; over the screen alone it takes it.
    for (UiLayer layer :
         {UiLayer::Password, UiLayer::Message, UiLayer::Dialog, UiLayer::Reward, UiLayer::PopMenu, UiLayer::Screen}) {
        if (!IsLayerActive(layer)) continue;
        // The pop-up layer keeps its closed menus; it counts only while one of them is up.
        if (layer != UiLayer::PopMenu || VisitOpenPopMenus(*GetLayer(layer), [](Ctl2D::CCtlPopMenu&) {}) > 0) {
            return layer;
        }
    }
    return UiLayer::Background;
}

bool CQelUIMgr::HasMenuOpenedBy(const Ctl2D::CCtlBase& control) const {
    if (!IsLayerActive(UiLayer::PopMenu)) return false;
    bool opened = false;
    VisitOpenPopMenus(*GetLayer(UiLayer::PopMenu),
                      [&](const Ctl2D::CCtlPopMenu& menu) { opened = opened || menu.WasOpenedBy(control); });
    return opened;
}

void CQelUIMgr::OnEscapeKey(UiLayer layer) {
    if (layer == UiLayer::Screen) return IScreens::Get().OnEscape();
    // An open menu closes as a click beside it would close it, and the screen under it stays.
    if (layer == UiLayer::PopMenu) {
        VisitOpenPopMenus(*GetLayer(layer), [](Ctl2D::CCtlPopMenu& menu) { menu.Close(); });
        return HideTooltip();
    }
    CDlgBase* dialog = FindEscapeDialog(layer);
    if (!dialog) return;
    // A screen may hear the key over one of its dialogs; it hands the key on to that dialog itself.
    if (IScreens::Get().TakesEscapeOver(*dialog)) return IScreens::Get().OnEscape();
    dialog->OnEscape();
}

CDlgBase* CQelUIMgr::FindEscapeDialog(UiLayer layer) const {
    if (layer == UiLayer::Screen || layer == UiLayer::PopMenu) return nullptr;
    // The message box is not on the stack: its buttons listen for the key themselves.
    for (auto dialog = m_dialogStack.rbegin(); dialog != m_dialogStack.rend(); ++dialog) {
        if ((*dialog)->GetLayer() == layer) return *dialog;
    }
    return nullptr;
}

void CQelUIMgr::Update() {
    if (!m_pBatch) return;
    Ctl2D::CRichText::SyncTextInput(AllowsTyping());
    GetLayer(UiLayer::Background)->Update();
    if (IsScreenLoading()) return;

    for (int index = 1; index < kUiLayerCount; ++index) GetLayer(LayerAt(index))->Update();
    TickOwnedDialogs();
    DeleteDiscarded();
}

void CQelUIMgr::SetProjection(int level) {
    const float zNear = -kProjectionDepth * static_cast<float>(level);
    m_projection = Matrix::OrthoOffCenter(0, kScreenWidth, kScreenHeight, 0, zNear, zNear + kProjectionDepth);

    CRenderSysD3D& renderer = CRenderSysD3D::Get();
    renderer.SetViewMatrix({});
    renderer.SetProjMatrix(m_projection);
    renderer.SetLighting(false);
    renderer.SetZState(false, false);
    renderer.SetAlphaTest(EngineCompareFunc::Always, 0);
    renderer.SetBlendMode(kBlendAlpha);
    renderer.SetTextureFilter(EngineTextureFilter::Linear);
    renderer.SetTextureAddress(EngineTextureAddress::Clamp);
    m_pBatch->SetBatching(false);
    m_pBatch->Clear();
}

void CQelUIMgr::EndPass() {
    m_pBatch->Flush();
    CRenderSysD3D::Get().SetTextureAddress(EngineTextureAddress::Wrap);
}

void CQelUIMgr::RenderPass(UiLayer layer, int level) {
    if (!GetLayer(layer)) return;
    SetProjection(level);
    GetLayer(layer)->Render(nullptr);
    EndPass();
}

void CQelUIMgr::RenderBackground() {
    RenderPass(UiLayer::Background, 0);
}

void CQelUIMgr::RenderOverlay1() {
    if (!IsScreenLoading()) RenderPass(UiLayer::Overlay1, 1);
}

void CQelUIMgr::RenderOverlay2() {
    if (!IsScreenLoading()) RenderPass(UiLayer::Overlay2, 1);
}

void CQelUIMgr::RenderLayer10() {
    if (!IsScreenLoading()) RenderPass(UiLayer::Record, 0);
}

void CQelUIMgr::RenderTopLayer() {
    if (HasContent(UiLayer::Top)) RenderPass(UiLayer::Top, 0);
}

void CQelUIMgr::Render() {
    if (!m_pBatch) return;
    SetProjection(0);
    for (int index = static_cast<int>(UiLayer::Screen); LayerAt(index) < UiLayer::Top && !IsScreenLoading(); ++index) {
        if (LayerAt(index) != UiLayer::Record) GetLayer(LayerAt(index))->Render(nullptr);
    }
    OnRenderStrips.Invoke();
    EndPass();
}

void CQelUIMgr::RenderFade() {
    if (!m_pBatch || !IsFading()) return;
    SetProjection(0);
    constexpr Rect kScreen{0, 0, kScreenWidth, kScreenHeight};
    m_fadeSprite.FillRect(kScreen, WithAlpha(kBlack, GetFadeAlpha()));
    if (StepFade()) m_fadeSprite.FillRect(kScreen, kBlack);
    EndPass();
}
