#pragma once

#include "2DControl/CtlHandle.h"
#include "2DControl/UiLayer.h"
#include "2DControl/dialog/DlgHost.h"
#include "2DControl/dialog/MessageKind.h"
#include "2DControl/dialog/Notices.h"
#include "net/MessageTable.h"

#include <functional>
#include <optional>

class CNoticeDlg;
class CUiComponent;

/// A parameter that takes a control by its name or by its handle.
struct CtlRef {
    CtlRef(const char* controlName) : name(controlName) {}
    CtlRef(std::string_view controlName) : name(controlName) {}
    CtlRef(const std::string& controlName) : name(controlName) {}
    template <class T>
    CtlRef(const CtlHandle<T>& control) : handle(control.Get()) {}

    std::string name;
    CtlHandle<> handle;
};

/// A dialog that has just been opened; not to be kept.
template <class Dialog>
class OpenedDlg {
public:
    OpenedDlg(Dialog& dialog, const CLifetime& opener) : m_dialog(dialog), m_opener(opener) {}

    Dialog* operator->() const { return &m_dialog; }

    /// Runs `report` when the dialog has closed, with the dialog to read the result from or with no argument.
    template <class Report>
    void Then(Report report) const {
        m_dialog.OnClosed.Add(m_opener, [dialog = &m_dialog, report = std::move(report)] {
            if constexpr (std::is_invocable_v<Report, Dialog&>) {
                report(*dialog);
            } else {
                (void)dialog;
                report();
            }
        });
    }

private:
    Dialog& m_dialog;
    const CLifetime& m_opener;
};

/// What screens, dialogs and their components have in common: finding controls, and subscribing to clicks, messages,
/// answers and timers. Every subscription ends with the scope, and a handler may close whatever called it.
/// Main thread; a screen's loader may find and subscribe.
class CUiScope {
public:
    using Action = std::function<void()>;

    CUiScope(const CUiScope&) = delete;
    CUiScope& operator=(const CUiScope&) = delete;

    // Names are looked up in the scope's own layout, the screen's and the pop-up menu, never in another dialog's.

    /// A control that is absent, or not a T, is reported as missing content and gives a handle that does nothing.
    template <class T = Ctl2D::CCtlBase>
    CtlHandle<T> Find(std::string_view name) const {
        return Checked(dynamic_cast<T*>(LookUpControl(name)), name);
    }
    /// For a control that a layout may leave out.
    template <class T = Ctl2D::CCtlBase>
    CtlHandle<T> FindOptional(std::string_view name) const {
        return dynamic_cast<T*>(LookUpControl(name));
    }
    /// `FindAll("room%d", 5)` is room0 to room4.
    template <class T = Ctl2D::CCtlBase>
    std::vector<CtlHandle<T>> FindAll(std::string_view format, int count, int first = 0) const {
        std::vector<CtlHandle<T>> handles;
        for (int i = 0; i < count; ++i) handles.push_back(Find<T>(Format(format, first + i)));
        return handles;
    }
    template <class T = Ctl2D::CCtlEffect>
    EffectRef<T> FindEffect(std::string_view name) const {
        return Checked(dynamic_cast<T*>(LookUpEffect(name)), name);
    }
    /// For an effect that a layout may leave out.
    template <class T = Ctl2D::CCtlEffect>
    EffectRef<T> FindOptionalEffect(std::string_view name) const {
        return dynamic_cast<T*>(LookUpEffect(name));
    }
    CtlHandle<> Resolve(const CtlRef& control) const;

    void ShowCtrl(std::string_view name, bool visible = true) const { Find(name).SetVisible(visible); }
    void HideCtrl(std::string_view name) const { ShowCtrl(name, false); }
    void EnableCtrl(std::string_view name, bool enabled = true) const { Find(name).SetEnabled(enabled); }
    void DisableCtrl(std::string_view name) const { EnableCtrl(name, false); }
    /// The controls named `prefix` and a number from `first` to `last`, both included.
    void ShowCtrlRange(std::string_view prefix, int first, int last, bool visible = true) const;
    void HideCtrlRange(std::string_view prefix, int first, int last) const {
        ShowCtrlRange(prefix, first, last, false);
    }
    void SetCtrlTip(std::string_view name, std::string_view text) const { Find(name).SetTipText(text); }

    // Events. Those of a control give its handle back: `OnClick("help", ...).SetTipText("...")`.

    CtlHandle<> OnClick(const CtlRef& control, Action action);
    /// `OnClickEach("slot%d", 8, [this](int slot) { ... })`; the handler gets the number in the name.
    void OnClickEach(std::string_view format, int count, const std::function<void(int)>& action, int first = 0);
    CtlHandle<> OnDoubleClick(const CtlRef& control, Action action);
    CtlHandle<> OnRightDown(const CtlRef& control, Action action);
    /// True when the pointer enters, false when it leaves.
    CtlHandle<> OnHover(const CtlRef& control, std::function<void(bool)> action);
    /// A sub-button of a combo button.
    CtlHandle<> OnItemClick(const CtlRef& control, std::function<void(int)> action);
    EffectRef<> OnEffectFinish(std::string_view effect, Action action);

    /// Any other event. The handler takes the event's arguments, or none.
    template <class... Args, class Handler>
    void Listen(CDelegateList<Args...>& event, Handler handler) {
        if constexpr (std::is_invocable_v<Handler, Args...>) event.Add(m_lifetime, std::move(handler));
        else event.Add(m_lifetime, [handler = std::move(handler)](Args...) { handler(); });
    }
    /// `Listen(m_list, &CCtlReportList::OnRowClick, [this](CCtlBase*, int row) { ... })`
    template <class T, class Event, class Handler>
    void Listen(const UiHandle<T>& sender, Event event, Handler handler) {
        if (T* object = sender.Get()) Listen(object->*event, std::move(handler));
    }

    /// `OnMessage<PetRenameAck>([this](const PetRenameAck& ack) { ... })`; the handler may take no argument.
    template <MsgRecord Record, class Handler>
    void OnMessage(Handler handler) {
        m_messages.On<Record>(std::move(handler));
    }
    /// `OnMessage(this, &CPetDlg::OnRenamed)`
    template <class T, MsgRecord Record>
    void OnMessage(T* receiver, void (T::*method)(const Record&)) {
        m_messages.On(receiver, method);
    }

    void After(uint32_t ms, Action action);
    /// First when `periodMs` has passed; periods missed in a long frame are not made up.
    void Every(uint32_t periodMs, Action action);

    // The message box. No handler runs if the box is replaced or closed by the program.

    /// A text with a Close button.
    void Notice(std::string_view text, Action closed = {});
    /// A question with Yes and No.
    void Ask(std::string_view text, Action yes, Action no = {}) { Ask(MessageKind::YesNo, text, yes, no); }
    /// A question with other buttons: `yes` is OK, Yes, Open, Create or Accept.
    void Ask(MessageKind kind, std::string_view text, Action yes, Action no = {});
    CNoticeDlg& ShowMsgBox(MessageKind kind, std::string_view text = {}, std::function<void(Answer)> answered = {});
    /// The box without buttons, which the program closes when the answer has come. If it gives up first, `gaveUp`
    /// puts the screen back as it was before the request, and sees to it that a late answer changes nothing.
    void WaitForServer(std::string_view text, Action gaveUp);

    /// `Open<CPasswordDlg>(room).Then([this](CPasswordDlg& dlg) { Join(dlg.GetPassword()); })`
    template <class Dialog, class... Args>
    OpenedDlg<Dialog> Open(Args&&... args) {
        return {Dialogs().Open<Dialog>(std::forward<Args>(args)...), m_lifetime};
    }
    /// A component shares the host of its screen or dialog.
    CDlgHost& Dialogs() { return m_pParent ? m_pParent->Dialogs() : m_dialogs; }

    /// For subscribing to what has no helper here.
    const CLifetime& Lifetime() const { return m_lifetime; }

protected:
    CUiScope() = default;
    virtual ~CUiScope();

    /// Whose names the scope may see; nothing once its own layout has gone.
    virtual std::optional<LayoutId> GetLayoutView() const;

    /// Runs the timers, then the components' frames, then the dialogs'.
    void TickScope();
    /// To the scope's own handlers, then its components, then its dialogs.
    void DeliverMessage(const CMsg& msg);
    bool HandlesMessage(MsgId id) const { return m_messages.Handles(id); }
    /// Ends every subscription, the components' too, and dismisses the dialogs. Safe from inside a handler.
    void EndScope();

private:
    friend class CUiComponent;

    struct Timer {
        uint32_t stamp;
        uint32_t period;
        bool repeats;
        Action action;
    };

    Ctl2D::CCtlBase* LookUpControl(std::string_view name) const;
    Ctl2D::CCtlEffect* LookUpEffect(std::string_view name) const;
    template <class T>
    T* Checked(T* found, std::string_view name) const {
        if (!found) NoteMissing(name);
        return found;
    }
    void NoteMissing(std::string_view name) const;
    void RunTimers();

    CLifetime m_lifetime;
    CMessageTable m_messages;
    std::vector<Timer> m_timers;
    CUiScope* m_pParent = nullptr;
    std::vector<CUiComponent*> m_components;  ///< Null where one has gone, until the next tick.
    CDlgHost m_dialogs;
    bool m_bEnded = false;
};

/// A feature that screens or dialogs hold as a member: a chat bar, a player list, a pager. It gets its owner's frames
/// and messages by itself, and its subscriptions end with it. It must not outlive its owner, nor be destroyed from one
/// of its own message handlers.
class CUiComponent : public CUiScope {
public:
    ~CUiComponent() override;

protected:
    explicit CUiComponent(CUiScope& owner);

    /// Once a frame, after the owner's own step.
    virtual void Update() {}

private:
    friend class CUiScope;
};
