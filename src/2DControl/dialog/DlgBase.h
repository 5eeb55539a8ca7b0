#pragma once

#include "2DControl/dialog/UiScope.h"

/// How a dialog's "WinMainEffect" window opens and closes; they combine with `|`.
enum class DlgEffect : uint8_t { None = 0, Fade = 1, Rotate = 2, Scale = 4, All = 7 };

constexpr DlgEffect operator|(DlgEffect a, DlgEffect b) {
    return static_cast<DlgEffect>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}

/// The settings of the open and close effects.
struct DlgMotion {
    uint32_t fadeMs = 200;
    float closedAlpha = 0.2f;
    uint32_t rotationMs = 200;
    float startAngle = 270.0f;
    uint32_t scaleMs = 200;
    Vec2 startScale{0.5f, 0.5f};
    Vec2 centre{400.0f, 300.0f};
};

enum class DlgSound { Normal, Warning, Silent };

struct DlgSetup {
    /// In the UI pack; loaded before Load. Empty for a dialog that calls LoadDlgLayout itself.
    std::string layout = {};
    DlgEffect effects = DlgEffect::None;
    /// A control whose click closes the dialog, and which the escape key clicks.
    std::string closeButton = {};
    /// The escape key closes the dialog, whatever its close control does.
    bool closeOnEscape = false;
    bool disableScreen = true;
    UiLayer layer = UiLayer::Dialog;
    DlgSound sound = DlgSound::Normal;
    DlgMotion motion = {};
};

/// A dialog: one small class and one layout. A CDlgHost owns it and takes it through its life: constructed, loaded on
/// the first tick, opening, open, closing, closed, deleted. Main thread.
///
/// A layer holds one layout. When another takes its place the dialog's handles go dead, and it closes as soon as it
/// has no dialogs of its own left.
class CDlgBase : public CUiScope {
public:
    explicit CDlgBase(DlgSetup setup = {});
    ~CDlgBase() override;

    /// The owner's call for each frame; the first one loads.
    void Tick();
    /// Runs the handlers given to OnMessage. An override that wants them, or has components, calls this too.
    virtual void OnNetMsg(const CMsg& msg) { DeliverMessage(msg); }
    /// Clicks the close control, or closes the dialog if it has none. A dialog that the key leaves open overrides it.
    virtual void OnEscape();

    /// With the close effects and sound.
    void Close();
    /// At once, without effect or sound.
    void SetClosed() { m_bClosed = true; }
    /// Closed, and the owner is not told: the layout, the subscriptions and the dialog's own dialogs go now.
    void Dismiss();

    bool IsLoaded() const { return m_bLoaded; }
    /// Close has been called, whether or not its effects have ended.
    bool IsClosing() const { return m_bClosing || m_bClosed; }
    bool IsClosed() const { return m_bClosed; }
    bool IsDismissed() const { return m_bDismissed; }
    UiLayer GetLayer() const { return m_setup.layer; }
    /// A request of this dialog is out and its answer has not come, nor been given up on. Whatever would take the
    /// dialog's layer waits meanwhile, or the answer would find no dialog.
    virtual bool IsAwaitingReply() const { return false; }

    /// Fired by the host once the dialog has closed and its layout has gone, before it is deleted.
    CDelegateList<> OnClosed;

protected:
    /// Finds the controls and subscribes.
    virtual void Load() {}
    /// Every frame after the first.
    virtual void Update() {}
    /// The open effects have ended. A dialog without effects never hears it.
    virtual void OnShow() {}
    /// Right after Load, and when the close effects begin: hide 3D views, which the effects cannot move.
    virtual void OnHide() {}

    /// Selects the UI pack and replaces the layout in the dialog's layer.
    void LoadDlgLayout(std::string_view path);
    /// Before the end of Load.
    void SetEffects(DlgEffect effects) { m_setup.effects = effects; }
    /// The control that the escape key clicks, for a close button with a handler of its own.
    void SetCloseControl(const CtlRef& control) { m_closeControl = Resolve(control); }
    /// Whether the host of this dialog holds one of these beside it, which hears the same messages.
    template <class... Dialogs>
    bool IsOpenBeside() const {
        return m_pHost && m_pHost->IsOpen<Dialogs...>();
    }

    /// Closes this dialog, which reports as usual, and opens the next in the same host.
    template <class Dialog, class... Args>
    void ReplaceWith(Args&&... args) {
        SetClosed();
        if (m_pHost) m_pHost->Open<Dialog>(std::forward<Args>(args)...);
    }

private:
    friend class CDlgHost;

    std::optional<LayoutId> GetLayoutView() const final;
    bool HasLostLayout() const;
    void PlayOpenEffect();
    template <class Effect>
    void AddEffectPair(const typename Effect::Params& opening, const typename Effect::Params& closing);
    void OnEffectEnd();
    void PlaySound() const;

    DlgSetup m_setup;
    CDlgHost* m_pHost = nullptr;
    LayoutId m_layout = LayoutId::Shared;
    CtlHandle<> m_mainWindow;
    CtlHandle<> m_closeControl;
    std::vector<EffectRef<>> m_closeEffects;
    size_t m_nEffectsRunning = 0;
    bool m_bLoaded = false;
    bool m_bClosing = false;
    bool m_bClosed = false;
    bool m_bDismissed = false;
};
