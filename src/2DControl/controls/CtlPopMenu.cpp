#include "2DControl/controls/CtlPopMenu.h"

#include <algorithm>
#include <utility>

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlButton.h"
#include "system/input/InputMgrDInput.h"

namespace Ctl2D {
namespace {

constexpr Vec2 kStartPosition{665, 30};

float KeepOnScreen(int pointer, int size, int screenSize) {
    return static_cast<float>(pointer + size >= screenSize ? pointer - size : pointer);
}

}  // namespace

bool CCtlPopMenu::OnInput(const UIEvent& event) {
    if (!std::exchange(m_bButtonsBound, true)) BindButtons();

    const bool inside = event.HasPoint() && HitTestTree(ScreenPoint(event));
    SetHover(event, inside);
    // A press outside only closes the menu: what lies under the pointer does not take it, so a press on the button
    // that opened the menu closes it and leaves it closed.
    if (!inside && event.kind == EventKind::LeftDown) {
        Close();
        return true;
    }
    // A menu opens under the pointer, often on a press; whoever took that press must still hear the release.
    return inside && SetFocus();
}

void CCtlPopMenu::SetVisible(bool visible) {
    const bool wasOpen = IsOpen();
    CCtlStatic::SetVisible(visible);
    OnStateChanged(wasOpen);
}

void CCtlPopMenu::SetEnabled(bool enabled) {
    const bool wasOpen = IsOpen();
    CCtlStatic::SetEnabled(enabled);
    OnStateChanged(wasOpen);
}

void CCtlPopMenu::OnStateChanged(bool wasOpen) {
    if (!wasOpen && IsOpen()) TakeOpener();
}

void CCtlPopMenu::TakeOpener() {
    // The control that took the pointer last is the one whose click handler is opening the menu. A menu that opens
    // otherwise, on a key, a message or a timer, has no opener.
    auto* holder = CQelUIMgr::IsRoutingPointer() ? dynamic_cast<CCtlBase*>(GetFocusHolder()) : nullptr;
    m_opener = holder && !holder->IsWithin(this) ? holder : nullptr;
}

void CCtlPopMenu::MoveToMouse() {
    const Point mouse = CInputMgrDInput::Get().GetMousePos();
    SetPosition({KeepOnScreen(mouse.x, GetWidth(), kScreenWidth), KeepOnScreen(mouse.y, GetHeight(), kScreenHeight)});
}

void CCtlPopMenu::ResetPosition() {
    SetPosition(kStartPosition);
}

void CCtlPopMenu::MoveBeside(const CSpriteWindow& anchor) {
    const Rect button = anchor.LocalRectToScreen({0, 0, anchor.GetWidth(), anchor.GetHeight()});
    const int left = button.left >= GetWidth() ? button.left - GetWidth()
                                               : std::min(button.right, std::max(0, kScreenWidth - GetWidth()));
    const int top = std::clamp(button.top, 0, std::max(0, kScreenHeight - GetHeight()));
    SetPosition({static_cast<float>(left), static_cast<float>(top)});
}

void CCtlPopMenu::BindButtons() {
    for (CSpriteWindow* child = GetFirstChild(); child; child = child->GetNextSibling()) {
        auto* button = dynamic_cast<CCtlButton*>(child);
        if (!button) continue;
        button->OnClick.Add(m_lifetime, [this](int, CCtlBase*, int) { OnButtonClick(); });
        button->SetHoverSound(Se::kMenuHover);
        button->EnableHoverSound(true);
    }
}

void CCtlPopMenu::OnButtonClick() {
    if (std::exchange(m_bKeepOpen, false)) return;
    Close();
    CQelUIMgr::Get().HideTooltip();
}

void CCtlPopMenu::Close() {
    SetVisible(false);
    SetEnabled(false);
}

}  // namespace Ctl2D
