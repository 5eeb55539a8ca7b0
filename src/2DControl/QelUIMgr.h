#pragma once

#include "2DControl/NameMap.h"
#include "2DControl/ScreenFade.h"
#include "2DControl/UiLayer.h"
#include "2DControl/dialog/MessageKind.h"
#include "2DControl/layout/LayoutReader.h"
#include "base/Math.h"
#include "base/Singleton.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>

class CDlgBase;
class CNoticeDlg;
class CSpriteBatch;
struct InputEvent;
namespace Ctl2D {
class CCtlEdit;
class CCtlStatic;
}  // namespace Ctl2D

/// The dialogs that outlast a screen, besides the message box. The UI manager holds at most one of each.
enum class OwnedDialog { PlayTimeNotice, LoudSpeaker, RankReward, SecurityPassword };

/// What the interface needs of higher folders; app/ plugs it in.
struct UiServices {
    std::function<bool()> isOwnPlayerMale;
    /// The big picture of an angel badge, counted from 0.
    std::function<std::optional<PictureRecord>(int index)> getBigBadge;
    std::function<std::unique_ptr<CDlgBase>()> makeLoudSpeakerDlg;
    std::function<std::unique_ptr<CDlgBase>()> makeRankRewardDlg;
    std::function<std::unique_ptr<CDlgBase>()> makeSecurityPasswordDlg;
};

/// Owns everything 2D on screen: the layers, their layouts, the message box, the fade and the tooltip.
///
/// Main thread. While a screen loads, its loader may also load and close layouts, look names up and use the message
/// box; the main thread then updates and draws only the background.
///
/// A layout that is closed or replaced is dead at once (no input, no names, no handles) but is deleted only by the
/// next Update, and so is a dialog. Any handler may therefore close the control, layout or box that called it.
class CQelUIMgr final : public CSingleton<CQelUIMgr>, public CScreenFade, private Ctl2D::INameRegistry {
public:
    static constexpr int kSubWindowCount = 16;

    CQelUIMgr();
    ~CQelUIMgr();

    /// After the UI pictures are loaded. Until then, and after Shutdown, there are no layers and nothing happens.
    void Initialize();
    void Shutdown();
    /// Deletes the dialogs that the manager owns, while the packs that they unload from are still open.
    void CloseOwnedDialogs();

    /// For registering the elements of controls that live in higher folders.
    Ctl2D::CXMLInterfacePharse& GetLayoutReader() { return m_reader; }
    UiServices& Services() { return m_services; }

    // The frame, in the order of the calls.

    /// Whether the last layer that was asked handled the event.
    bool OnInput(const UIEvent& event);
    /// Typed and composed text, and the keys that edit it.
    void OnTextInput(const InputEvent& event);
    void Update();
    void RenderBackground();
    void RenderOverlay1();
    /// The play screens call this themselves.
    void RenderOverlay2();
    void Render();
    void RenderFade();
    void RenderTopLayer();
    void RenderLayer10();
    const Matrix& GetProjectionMatrix() const { return m_projection; }

    /// Fired by Render after the layers, even while a screen loads: the tickers and the banner draw here.
    CDelegateList<> OnRenderStrips;

    // Layouts. Paths are opened through the thread's resource pack, and a layout that cannot be read is fatal.
    // Dialogs do not call these: they name their layout and layer in their DlgSetup.

    /// Replaces the layer's layout; an empty path only closes it. `disableBelow` counts for the dialog layer (the
    /// screen takes no input meanwhile) and the message layer (nor does the dialog).
    LayoutId LoadLayout(UiLayer layer, std::string_view path, bool disableBelow = false);
    void CloseLayout(UiLayer layer);
    /// Whether that loading of a dialog's layout is still in its layer.
    bool IsLayoutLoaded(UiLayer layer, LayoutId layout) const;

    void LoadScreenLayout(std::string_view path) { LoadLayout(UiLayer::Screen, path); }
    void LoadScreenById(int index);
    void LoadBackgroundLayout(std::string_view path) { LoadLayout(UiLayer::Background, path); }
    void LoadRecordLayout(std::string_view path) { LoadLayout(UiLayer::Record, path); }
    void CloseScreenLayout() { CloseLayout(UiLayer::Screen); }
    void CloseBackgroundLayout() { CloseLayout(UiLayer::Background); }
    void CloseOverlay2() { CloseLayout(UiLayer::Overlay2); }
    void CloseDialogLayout() { CloseLayout(UiLayer::Dialog); }
    /// Drops the loudspeaker composer too.
    void CloseSpeakerLayout();
    /// An empty path only closes the menu.
    void CreatePopMenu(std::string_view path);
    void HidePopMenu();
    /// Adds the content of a file rooted at "Window" to `window`.
    void CreateWindowFromXml(Ctl2D::CCtlBase& window, std::string_view path);
    /// What a request for another screen closes: the tooltip, the dialog layer, the menu, the composer and the
    /// recording's panel.
    void ResetForScreenChange();

    /// Valid until the layer's layout is next loaded or closed.
    Ctl2D::CCtlStatic* GetLayer(UiLayer layer) const;
    /// Null for an index out of range.
    Ctl2D::CCtlStatic* GetSubWindow(int index) const;
    /// The first index is drawn first.
    void SetSubWindowOrder(std::span<const int, kSubWindowCount> order);
    void AddToLayer(UiLayer layer, std::unique_ptr<Ctl2D::CCtlBase> window);

    void EnableScreenLayer(bool enabled);
    void EnableDialogLayer(bool enabled);
    void ShowScreenLayer(bool visible);
    void ShowDialogBackground(bool visible) { m_dialogBackdrop.SetVisible(visible); }
    void ShowMessageBackground(bool visible) { m_messageBackdrop.SetVisible(visible); }
    bool HasContent(UiLayer layer) const;
    bool IsDialogOpen() const { return HasContent(UiLayer::Dialog) || HasContent(UiLayer::Message); }
    UiLayer GetTopLayer() const { return HasContent(UiLayer::Dialog) ? UiLayer::Dialog : UiLayer::Screen; }

    // Names. Screens and dialogs use CUiScope::Find, which gives handles and keeps out of other dialogs' layouts.

    /// The newest control of that name, or null.
    Ctl2D::CCtlBase* FindControl(std::string_view name, std::optional<LayoutId> viewer = {}) const;
    Ctl2D::CCtlBase* FindControlIndexed(std::string_view name, int n) const { return FindControlF("%s%d", name, n); }
    template <class... Args>
    Ctl2D::CCtlBase* FindControlF(std::string_view format, const Args&... args) const {
        return FindControl(Format(format, args...));
    }
    Ctl2D::CCtlEffect* FindEffect(std::string_view name, std::optional<LayoutId> viewer = {}) const;
    Ctl2D::CCtlEffect* FindEffectIndexed(std::string_view name, int n) const {
        return FindEffect(Format("%s%d", name, n));
    }
    void RegisterControl(std::string_view name, Ctl2D::CCtlBase& control) override;
    void RegisterEffect(std::string_view name, Ctl2D::CCtlEffect& effect) override;
    void UnregisterControl(std::string_view name);
    /// For a screen that has gone. Dialogs that stay open keep their names.
    void ClearNameMaps();

    // The message box. Screens and dialogs use CUiScope::Notice and Ask. A reward panel is filled through the
    // box itself: `ShowMessageBox(MessageKind::Rebate).SetDiscount(level)`.

    /// A new box. It replaces the box on show, whose listeners never hear an answer; but a box that the server's
    /// message asks for (see ServerMessageScope) takes the place of no question that awaits the player's answer, and
    /// a question that it asks takes the place of no notice that the player has not closed: it waits behind it, and
    /// the boxes that wait open one after another, each once the one before has gone. `mainPanel` says whether a Wait
    /// box shows its text.
    CNoticeDlg& ShowMessageBox(MessageKind kind, bool mainPanel = false, bool silent = false);
    CNoticeDlg& ShowMessageBoxEx(MessageKind kind, int badge, bool mainPanel = false, bool silent = false);
    /// The box on show, at once and without an answer; the next that waits opens.
    void CloseMessageBox();
    /// That box, on show or waiting, at once and without an answer; nothing once it has gone.
    void CloseMessageBox(const CNoticeDlg& box);
    /// The box on show.
    CNoticeDlg* GetMessageBox() const { return m_pMessageBox.get(); }
    /// The boxes that wait behind it.
    size_t CountWaitingBoxes() const { return m_waitingBoxes.size(); }
    /// While a message of the server is handled. What the server tells or asks comes when it will, and must not take
    /// from the player the answer to a question or a result that is on show; what the program shows otherwise follows
    /// from what the player did and takes the box's place as it always has.
    class ServerMessageScope {
    public:
        ServerMessageScope() { ++Get().m_nServerMessages; }
        ~ServerMessageScope() { --Get().m_nServerMessages; }
        ServerMessageScope(const ServerMessageScope&) = delete;
        ServerMessageScope& operator=(const ServerMessageScope&) = delete;
    };
    /// To the box asked for last, which may wait behind the one on show. Does nothing without a box.
    void SetMessageText(std::string_view text);
    template <class... Args>
    void SetMessageTextF(std::string_view format, const Args&... args) {
        SetMessageText(Format(format, args...));
    }

    // The other dialogs that belong to no screen. Each replaces the one of its kind.

    void ShowPlayTimeNotice(std::string_view text);
    void OpenLoudSpeakerDlg();
    void OpenRankRewardDlg();
    void OpenSecurityPasswordDlg();
    CDlgBase* GetOwnedDialog(OwnedDialog kind) const { return m_ownedDialogs[static_cast<size_t>(kind)].get(); }
    /// The dialog that the escape key goes to now; null when it goes to the screen, a menu or nothing.
    CDlgBase* GetEscapeDialog() const { return FindEscapeDialog(FindEscapeLayer()); }

    // For controls and CDlgBase.

    /// The tooltip window stays its control's.
    void ShowTooltip(float x, float y, Ctl2D::CCtlBase& window);
    /// Hides every tooltip.
    void HideTooltip();
    /// Whether a pop-up menu is up that a click on `control` opened. The control shows no tip meanwhile, though the
    /// pointer stays on it: the tip would stand over the menu's entries.
    bool HasMenuOpenedBy(const Ctl2D::CCtlBase& control) const;
    /// Whether this thread is offering an event of the pointer to the layers, so that what opens meanwhile opens on a
    /// click.
    static bool IsRoutingPointer();
    /// The hidden edit box that has the keyboard focus when no other should.
    Ctl2D::CCtlEdit* GetFocusSink() const { return m_pFocusSink.get(); }
    void MoveFocusToSink();
    /// A control has taken the current press.
    void SetCapture(bool capture) { m_bCapture = capture; }
    bool HasCapture() const { return m_bCapture; }
    void PushDialog(CDlgBase& dialog);
    void PopDialog(const CDlgBase& dialog);

private:
    struct Layer {
        std::unique_ptr<Ctl2D::CCtlStatic> window;
        LayoutId layout = LayoutId::Shared;
    };
    using Lock = std::lock_guard<std::recursive_mutex>;

    void EmptyLayer(UiLayer layer);
    void CreateScreenFromXml(UiLayer layer, std::string_view path);
    CtlHandle<> AddBackdrop(UiLayer layer);
    void SetLayerEnabled(UiLayer layer, bool enabled);
    bool IsLayerActive(UiLayer layer) const;

    bool AllowsTyping() const;
    /// OnInput without the bookkeeping of the pointer's events.
    bool Deliver(const UIEvent& event);
    bool RouteInput(const UIEvent& event);
    bool Offer(UiLayer layer, const UIEvent& event);
    UiLayer FindEscapeLayer() const;
    /// The most recent dialog of that layer.
    CDlgBase* FindEscapeDialog(UiLayer layer) const;
    void OnEscapeKey(UiLayer layer);

    void OpenOwned(OwnedDialog kind, const std::function<std::unique_ptr<CDlgBase>()>& make, const char* feature);
    void Discard(std::unique_ptr<CDlgBase> dialog);
    void TickOwnedDialogs();
    /// The box on show has gone: the next that waits opens.
    void ShowNextWaitingBox();
    void DeleteDiscarded();

    void SetProjection(int level);
    void RenderPass(UiLayer layer, int level);
    void EndPass();

    mutable std::recursive_mutex m_mutex;  ///< Between a screen's loader and the main thread.
    Ctl2D::CXMLInterfacePharse m_reader{*this};
    UiServices m_services;
    std::unique_ptr<CSpriteBatch> m_pBatch;
    Matrix m_projection;
    CPicSprite m_fadeSprite;

    std::array<Layer, kUiLayerCount> m_layers;
    std::array<CtlHandle<Ctl2D::CCtlStatic>, kSubWindowCount> m_subWindows;
    std::unique_ptr<Ctl2D::CCtlEdit> m_pFocusSink;
    CtlHandle<> m_dialogBackdrop;
    CtlHandle<> m_messageBackdrop;
    uint32_t m_nLayoutsLoaded = 0;
    LayoutId m_layoutBeingRead = LayoutId::Shared;
    CNameMap<Ctl2D::CCtlBase> m_controls;
    CNameMap<Ctl2D::CCtlEffect> m_effects;
    bool m_bCapture = false;

    std::vector<CDlgBase*> m_dialogStack;
    std::unique_ptr<CNoticeDlg> m_pMessageBox;
    std::deque<std::unique_ptr<CNoticeDlg>> m_waitingBoxes;
    int m_nServerMessages = 0;
    std::array<std::unique_ptr<CDlgBase>, 4> m_ownedDialogs;
    std::vector<std::unique_ptr<CDlgBase>> m_discardedDialogs;
    std::vector<std::unique_ptr<Ctl2D::CCtlStatic>> m_discardedLayers;
};
