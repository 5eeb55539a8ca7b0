/*
 * Gives a screen, dialog or component its controls, listeners, timers, message boxes and nested
 * parts. Controls are looked up by name in the layout of the outermost scope. Each frame TickScope
 * runs the timers, then the components, then the dialogs, and DeliverMessage passes a message on
 * in a similar order. Actions may add or destroy parts while these loops run, so the loops go by
 * index and a destroyed component leaves a null behind. EndScope stops all this and ends the
 * lifetime that questions are tied to.
 */
#include "2DControl/dialog/UiScope.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/dialog/NoticeDlg.h"
#include "system/InstanceMgr.h"
#include "system/files/MissingContent.h"

#include <algorithm>

using Ctl2D::CCtlBase;

CUiScope::~CUiScope() = default;

// A component asks its parent, and so on up to a scope without one, which gives Shared unless it
// overrides this. Empty means that the layout has been replaced, and lookups then find nothing.
std::optional<LayoutId> CUiScope::GetLayoutView() const {
    return m_pParent ? m_pParent->GetLayoutView() : LayoutId::Shared;
}

CCtlBase* CUiScope::LookUpControl(std::string_view name) const {
    const auto view = GetLayoutView();
    return view ? CQelUIMgr::Get().FindControl(name, view) : nullptr;
}

Ctl2D::CCtlEffect* CUiScope::LookUpEffect(std::string_view name) const {
    const auto view = GetLayoutView();
    return view ? CQelUIMgr::Get().FindEffect(name, view) : nullptr;
}

void CUiScope::NoteMissing(std::string_view name) const {
    // A layout that has been replaced lacks nothing.
    if (GetLayoutView()) ReportMissing(Content::Control, name);
}

// A name takes precedence; the handle counts only when the name is empty.
CtlHandle<> CUiScope::Resolve(const CtlRef& control) const {
    return control.name.empty() ? control.handle : Find(control.name);
}

void CUiScope::ShowCtrlRange(std::string_view prefix, int first, int last, bool visible) const {
    for (int i = first; i <= last; ++i) ShowCtrl(Format("%s%d", prefix, i), visible);
}

CtlHandle<> CUiScope::OnClick(const CtlRef& control, Action action) {
    return Resolve(control).With([&](CCtlBase& sender) { Listen(sender.OnClick, std::move(action)); });
}

// The action gets the number in the control's name, not its position: with count 3 and first 1,
// "tab%d" binds tab1 to tab3 and passes 1 to 3.
void CUiScope::OnClickEach(std::string_view format, int count, const std::function<void(int)>& action, int first) {
    for (int n = first; n < first + count; ++n) OnClick(Format(format, n), [action, n] { action(n); });
}

CtlHandle<> CUiScope::OnDoubleClick(const CtlRef& control, Action action) {
    return Resolve(control).With([&](CCtlBase& sender) { Listen(sender.OnDoubleClick, std::move(action)); });
}

CtlHandle<> CUiScope::OnRightDown(const CtlRef& control, Action action) {
    return Resolve(control).With([&](CCtlBase& sender) { Listen(sender.OnRightDown, std::move(action)); });
}

CtlHandle<> CUiScope::OnHover(const CtlRef& control, std::function<void(bool)> action) {
    return Resolve(control).With([&](CCtlBase& sender) {
        // Any state other than entering is reported as false.
        Listen(sender.OnHover, [action](CCtlBase*, int state) { action(state == Ctl2D::kHoverEnter); });
    });
}

CtlHandle<> CUiScope::OnItemClick(const CtlRef& control, std::function<void(int)> action) {
    return Resolve(control).With(
        [&](CCtlBase& sender) { Listen(sender.OnItemClick, [action](CCtlBase*, int index) { action(index); }); });
}

EffectRef<> CUiScope::OnEffectFinish(std::string_view effect, Action action) {
    const EffectRef<> sender = FindEffect(effect);
    Listen(sender, &Ctl2D::CCtlEffect::OnFinish, std::move(action));
    return sender;
}

void CUiScope::After(uint32_t ms, Action action) {
    m_timers.push_back({LocalTime().Now(), ms, false, std::move(action)});
}

void CUiScope::Every(uint32_t periodMs, Action action) {
    m_timers.push_back({LocalTime().Now(), periodMs, true, std::move(action)});
}

void CUiScope::RunTimers() {
    // Those that an action adds wait for the next frame.
    const size_t count = m_timers.size();
    for (size_t i = 0; i < count && !m_bEnded; ++i) {
        Timer& timer = m_timers[i];
        if (!LocalTime().CheckElapsed(timer.stamp, timer.period, true)) continue;
        // The action is taken out of the list before it runs, because it may add a timer, and the
        // vector may then move its elements. A repeating timer keeps its action; one that fires
        // once is left with a null one, which marks it for removal below.
        const Action action = timer.repeats ? timer.action : std::exchange(timer.action, nullptr);
        action();
    }
    std::erase_if(m_timers, [](const Timer& timer) { return !timer.action; });
}

void CUiScope::Notice(std::string_view text, Action closed) {
    // Whatever the answer, the notice has been closed.
    ShowMsgBox(MessageKind::Close, text, [closed = std::move(closed)](Answer) {
        if (closed) closed();
    });
}

void CUiScope::Ask(MessageKind kind, std::string_view text, Action yes, Action no) {
    ShowMsgBox(kind, text, [yes = std::move(yes), no = std::move(no)](Answer answer) {
        // Either action may be empty, and that answer then has no effect beyond closing the box.
        if (const Action& chosen = IsAffirmative(answer) ? yes : no) chosen();
    });
}

CNoticeDlg& CUiScope::ShowMsgBox(MessageKind kind, std::string_view text, std::function<void(Answer)> answered) {
    CNoticeDlg& box = CQelUIMgr::Get().ShowMessageBox(kind, !text.empty());
    box.SetText(text);
    if (answered) {
        Listen(box.OnAnswer, std::move(answered));
        // EndScope resets this lifetime, after which a question still waiting reports that it has
        // lost its listener. A box without a listener is tied to no one.
        box.AnswerTo(m_lifetime);
    }
    return box;
}

// The box has no buttons, so `gaveUp` is how the caller learns that no answer came; it has to give
// back there whatever it locked.
void CUiScope::WaitForServer(std::string_view text, Action gaveUp) {
    Listen(ShowWaiting(text).OnGaveUp, std::move(gaveUp));
}

void CUiScope::TickScope() {
    RunTimers();
    // Removes the slots of destroyed components here, before the loop, where no index of this pass
    // is in use yet.
    std::erase(m_components, nullptr);
    for (size_t i = 0; i < m_components.size() && !m_bEnded; ++i) {
        if (m_components[i]) m_components[i]->Update();
        // Update may have destroyed the component, so the slot is read again.
        if (m_components[i]) m_components[i]->TickScope();
    }
    m_dialogs.Tick();
}

void CUiScope::DeliverMessage(const CMsg& msg) {
    if (m_bEnded) return;
    m_messages.Dispatch(msg);
    // The size is read anew on each pass, so a component that a handler has just added gets the
    // message too.
    for (size_t i = 0; i < m_components.size(); ++i) {
        if (m_components[i]) m_components[i]->DeliverMessage(msg);
    }
    m_dialogs.OnNetMsg(msg);
}

void CUiScope::EndScope() {
    // Set first, so that a timer or component loop still running further up the stack stops after
    // the current step, and later messages are dropped.
    m_bEnded = true;
    m_lifetime.Reset();
    for (CUiComponent* component : m_components) {
        if (component) component->EndScope();
    }
    m_dialogs.DismissAll();
}

// The owner keeps a bare pointer to the component, and the destructor writes to the owner's list,
// so the owner has to outlive it.
CUiComponent::CUiComponent(CUiScope& owner) {
    m_pParent = &owner;
    owner.m_components.push_back(this);
}

CUiComponent::~CUiComponent() {
    // The slot is nulled and not erased, so that the indexes of a loop in progress over the
    // components stay right.
    std::ranges::replace(m_pParent->m_components, this, nullptr);
}
