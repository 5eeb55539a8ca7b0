// The UI manager's life, layers and names. Its input and drawing are in QelUIMgrFrame.cpp, its dialogs in
// QelUIMgrDialogs.cpp.

#include "2DControl/QelUIMgr.h"

#include "2DControl/controls/ControlElements.h"
#include "2DControl/controls/CtlEdit.h"
#include "2DControl/controls/CtlStatic.h"
#include "2DControl/dialog/NoticeDlg.h"
#include "base/Error.h"
#include "system/files/Pack.h"
#include "system/render/SpriteBatch.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr Rect kFullScreen{0, 0, kScreenWidth, kScreenHeight};
constexpr int kFocusSinkSize = 50;

// Indexed by screen number. Entry 0 is a placeholder that LoadScreenById refuses, and the last two
// numbers share one layout.
constexpr const char* kScreenLayouts[] = {
    "",
    "Login\\QelLogin.xml",
    "LobbySel\\QelLobbySel.xml",
    "Lobby\\QelLobby.xml",
    "MatchLobby\\QelLobby.xml",
    "MatchLobbyStage\\QelLobby.xml",
    "Room\\QelRoom.xml",
    "Room\\QelRoom.xml",
};

constexpr size_t IndexOf(UiLayer layer) {
    return static_cast<size_t>(layer);
}

// Gives each layer a band of 1000 depths: a layer whose value is 3 starts at 3000.
constexpr uint32_t DepthOf(UiLayer layer) {
    return static_cast<uint32_t>(layer) * 1000;
}

[[noreturn]] void ThrowBadLayout(const LogSite& site, std::string_view path) {
    LogError(site, "cannot load the layout \"%s\"", path);
    ThrowErrorText(site, "解析xml文件错误！\n请安装IE6.0或以上版本,  或者安装微软XML Parser(MSXML) 3.0的最新版本。");
}

// Marks a whole tree as gone while its objects still exist, so that handles and name lookups stop
// finding them before DeleteDiscarded frees the memory.
void RetireTree(CSpriteWindow& window) {
    for (const auto& owned : window.GetEffects()) {
        if (auto* effect = dynamic_cast<CCtlEffect*>(owned.get())) effect->Retire();
    }
    if (auto* control = dynamic_cast<CCtlBase*>(&window)) {
        control->Retire();
        // A tip window is owned by its control and is not one of its children, so the loop below
        // would miss it.
        if (control->GetTipWindow()) RetireTree(*control->GetTipWindow());
    }
    for (CSpriteWindow* child = window.GetFirstChild(); child; child = child->GetNextSibling()) RetireTree(*child);
}

}  // namespace

CQelUIMgr::CQelUIMgr() {
    RegisterControlElements(m_reader);
}

CQelUIMgr::~CQelUIMgr() {
    Shutdown();
}

void CQelUIMgr::Initialize() {
    Shutdown();
    m_pBatch = std::make_unique<CSpriteBatch>();

    m_pFocusSink = std::make_unique<CCtlEdit>();
    m_pFocusSink->AddStyle(EditStyle::kSkipFocus);
    m_pFocusSink->SetTextLimit(kFocusSinkSize);
    m_pFocusSink->Create({}, Rect{0, 0, kFocusSinkSize, kFocusSinkSize});
    m_pFocusSink->SetEnabled(false);
    m_pFocusSink->SetVisible(false);

    for (Layer& layer : m_layers) layer.window = std::make_unique<CCtlStatic>();
    // The layer owns the sub-windows and the manager keeps mere handles. Replacing the Overlay1
    // tree therefore leaves the handles empty, and GetSubWindow then returns null.
    for (auto& subWindow : m_subWindows)
        subWindow = &GetLayer(UiLayer::Overlay1)->AddChild(std::make_unique<CCtlStatic>());
    for (UiLayer layer : {UiLayer::Dialog, UiLayer::PopMenu, UiLayer::Tooltip}) GetLayer(layer)->SetRect(kFullScreen);
}

// Also run by Initialize and the destructor, so it has to cope with a manager that has no layers
// yet.
void CQelUIMgr::Shutdown() {
    const Lock lock(m_mutex);
    Discard(std::move(m_pMessageBox));
    // The queue is emptied before the loop, so nothing that Discard sets off can find or open a
    // box that was waiting.
    for (auto& box : std::exchange(m_waitingBoxes, {})) Discard(std::move(box));
    CloseOwnedDialogs();
    HideTooltip();
    DeleteDiscarded();
    // Resets both window and layout id. From here on GetLayer returns null, which is how the other
    // methods recognise a manager that is not running.
    for (Layer& layer : m_layers) layer = {};
    m_pFocusSink.reset();
    m_pBatch.reset();
}

void CQelUIMgr::CloseOwnedDialogs() {
    const Lock lock(m_mutex);
    for (auto& dialog : m_ownedDialogs) Discard(std::move(dialog));
    DeleteDiscarded();
}

CCtlStatic* CQelUIMgr::GetLayer(UiLayer layer) const {
    return IndexOf(layer) < m_layers.size() ? m_layers[IndexOf(layer)].window.get() : nullptr;
}

bool CQelUIMgr::HasContent(UiLayer layer) const {
    const Lock lock(m_mutex);
    return GetLayer(layer) && GetLayer(layer)->GetFirstChild();
}

bool CQelUIMgr::IsLayoutLoaded(UiLayer layer, LayoutId layout) const {
    const Lock lock(m_mutex);
    // Shared is also the id of an empty layer, so it never counts as a loaded layout.
    return layout != LayoutId::Shared && m_layers[IndexOf(layer)].layout == layout;
}

void CQelUIMgr::EmptyLayer(UiLayer layer) {
    // The whole tree is set aside, since input or an update may be on its way through it.
    Layer& slot = m_layers[IndexOf(layer)];
    auto fresh = std::make_unique<CCtlStatic>();
    // The layer's settings outlast its content: a screen layer disabled under a dialog stays
    // disabled when its layout is replaced. They must be copied before the old window is hidden
    // and disabled below.
    fresh->SetRect(slot.window->GetRect());
    fresh->SetVisible(slot.window->IsVisible());
    fresh->SetEnabled(!slot.window->IsDisabledItself());

    slot.window->SetVisible(false);
    slot.window->SetEnabled(false);
    RetireTree(*slot.window);
    m_discardedLayers.push_back(std::exchange(slot.window, std::move(fresh)));
    slot.layout = LayoutId::Shared;
}

void CQelUIMgr::CreateScreenFromXml(UiLayer layer, std::string_view path) {
    EmptyLayer(layer);
    Layer& slot = m_layers[IndexOf(layer)];
    // Each loading of a dialog layout gets its own number, the first 1, the next 2, so a dialog
    // can tell its own layout from a later one in the same layer. Other layers keep the Shared id
    // that EmptyLayer has just set.
    if (IsDialogLayer(layer)) slot.layout = static_cast<LayoutId>(++m_nLayoutsLoaded);

    SetCurrentUIFolder(ExtractDirectory(path));
    // RegisterControl and RegisterEffect stamp this id on the names that the reader reports. It
    // must be reset after the reading, or controls built later in code would count as part of this
    // dialog.
    m_layoutBeingRead = slot.layout;
    const auto endReading = [this] { m_layoutBeingRead = LayoutId::Shared; };
    try {
        if (!m_reader.LoadScreen(*slot.window, path)) ThrowBadLayout("CQelUIMgr::CreateScreenFromXml", path);
    } catch (...) {
        endReading();
        // A reading that fails halfway may have registered names already. Emptying the layer again
        // retires those objects, so no lookup returns them.
        EmptyLayer(layer);
        throw;
    }
    endReading();
    slot.window->SetDepth(DepthOf(layer));
}

LayoutId CQelUIMgr::LoadLayout(UiLayer layer, std::string_view path, bool disableBelow) {
    // The mutex has to be recursive: HideTooltip, CloseLayout, SetLayerEnabled and the
    // registrations made during the reading lock it again on this thread.
    const Lock lock(m_mutex);
    if (path.empty() || !GetLayer(layer)) {
        CloseLayout(layer);
        return LayoutId::Shared;
    }
    // Replacing a layout does not touch the tooltip layer, so a tip on show would stay up over the
    // new dialog.
    if (IsDialogLayer(layer)) HideTooltip();
    CreateScreenFromXml(layer, path);

    if (layer == UiLayer::Dialog) {
        if (disableBelow) EnableScreenLayer(false);
        m_dialogBackdrop = AddBackdrop(layer);
    } else if (layer == UiLayer::Message || layer == UiLayer::Password) {
        // A dialog that waits for the box or the password must not be closed or used meanwhile.
        if (disableBelow) EnableDialogLayer(false);
        if (disableBelow) EnableScreenLayer(false);
        // Over a dialog the screen is dimmed already.
        if (layer == UiLayer::Message && !m_dialogBackdrop)
            m_messageBackdrop = AddBackdrop(layer).With([](CCtlBase& c) { c.SetName("Notice_BG"); });
    } else if (layer == UiLayer::Top) {
        AddBackdrop(layer);
    }
    return m_layers[IndexOf(layer)].layout;
}

void CQelUIMgr::CloseLayout(UiLayer layer) {
    const Lock lock(m_mutex);
    if (!GetLayer(layer)) return;
    EmptyLayer(layer);
    if (layer != UiLayer::Message && layer != UiLayer::Dialog && layer != UiLayer::Password) return;
    // Also after a dialog that had disabled its own layer, or the next one would be deaf; but never under what is
    // still open above.
    const bool password = HasContent(UiLayer::Password);
    if (!HasContent(UiLayer::Message) && !password) EnableDialogLayer(true);
    // With a message box over a dialog, closing the box enables the dialog layer, but the screen
    // stays disabled because the dialog still has content. Closing the dialog then enables the
    // screen too.
    if (!IsDialogOpen() && !password) EnableScreenLayer(true);
}

// The returned handle expires with the layer's tree. LoadLayout relies on that when it tests
// m_dialogBackdrop to learn whether a dialog already dims the screen.
CtlHandle<> CQelUIMgr::AddBackdrop(UiLayer layer) {
    const CUIFolderScope folder("LoginDlg\\");
    // Added after the layout, yet drawn beneath it: a child added later is drawn earlier, as
    // SetSubWindowOrder also relies on.
    CCtlStatic& backdrop = GetLayer(layer)->AddChild(std::make_unique<CCtlStatic>());
    backdrop.Create("bg.an", kFullScreen);
    backdrop.SetStretch(true);
    backdrop.SetDepth(DepthOf(layer));
    return &backdrop;
}

void CQelUIMgr::LoadScreenById(int index) {
    // Accepts 1 to 7. The signed std::ssize keeps the comparison right for a negative index.
    const bool listed = index > 0 && index < std::ssize(kScreenLayouts);
    if (!listed) ThrowBadLayout("CQelUIMgr::CreateScreenFromXml", Format("screen %d", index));
    LoadScreenLayout(kScreenLayouts[index]);
}

void CQelUIMgr::CreatePopMenu(std::string_view path) {
    const Lock lock(m_mutex);
    // HidePopMenu leaves the layer hidden, and EmptyLayer carries that state over to the new
    // window. Without this step the next menu would be loaded but never seen.
    if (CCtlStatic* window = GetLayer(UiLayer::PopMenu)) window->SetVisible(true);
    SetLayerEnabled(UiLayer::PopMenu, true);
    LoadLayout(UiLayer::PopMenu, path);
}

// Only hides: the layout stays loaded, so HasContent still reports the menu until CreatePopMenu or
// CloseLayout replaces it.
void CQelUIMgr::HidePopMenu() {
    if (CCtlStatic* window = GetLayer(UiLayer::PopMenu)) window->SetVisible(false);
}

void CQelUIMgr::CreateWindowFromXml(CCtlBase& window, std::string_view path) {
    if (path.empty()) return;
    const Lock lock(m_mutex);
    // Pictures named in the layout are looked up in the current UI folder, so it has to be set
    // before the reading. It is not set back afterwards.
    SetCurrentUIFolder(ExtractDirectory(path));
    if (!m_reader.LoadWindow(window, path)) ThrowBadLayout("CQelUIMgr::CreateWindowFromXml", path);
}

// The dialog layer is closed only if it has content, because CloseLayout enables the screen layer
// even when the dialog layer was already empty.
void CQelUIMgr::ResetForScreenChange() {
    HideTooltip();
    // A screen that has disabled itself for leaving stays so.
    if (HasContent(UiLayer::Dialog)) CloseDialogLayout();
    CreatePopMenu({});
    CloseSpeakerLayout();
    // The panel of a replay that is being recorded is drawn only while the recording runs, but would go on taking
    // presses on every screen after it.
    CloseLayout(UiLayer::Record);
}

CCtlStatic* CQelUIMgr::GetSubWindow(int index) const {
    return index >= 0 && index < kSubWindowCount ? m_subWindows[static_cast<size_t>(index)].Get() : nullptr;
}

void CQelUIMgr::SetSubWindowOrder(std::span<const int, kSubWindowCount> order) {
    // Runs backwards because the window added last is drawn first: for an order that begins 2, 0,
    // window 2 is added after 0 and so lies beneath it.
    for (auto index = order.rbegin(); index != order.rend(); ++index) {
        if (CCtlStatic* window = GetSubWindow(*index)) GetLayer(UiLayer::Overlay1)->AddChild(*window);
    }
}

// Takes ownership in any case: without such a layer, the window is deleted on return.
void CQelUIMgr::AddToLayer(UiLayer layer, std::unique_ptr<CCtlBase> window) {
    if (window && GetLayer(layer)) GetLayer(layer)->AddChild(std::move(window));
}

void CQelUIMgr::SetLayerEnabled(UiLayer layer, bool enabled) {
    const Lock lock(m_mutex);
    if (CCtlStatic* window = GetLayer(layer)) window->SetEnabled(enabled);
}

void CQelUIMgr::EnableScreenLayer(bool enabled) {
    SetLayerEnabled(UiLayer::Screen, enabled);
}

void CQelUIMgr::EnableDialogLayer(bool enabled) {
    SetLayerEnabled(UiLayer::Dialog, enabled);
}

void CQelUIMgr::ShowScreenLayer(bool visible) {
    if (CCtlStatic* window = GetLayer(UiLayer::Screen)) window->SetVisible(visible);
}

void CQelUIMgr::ShowTooltip(float x, float y, CCtlBase& window) {
    const Lock lock(m_mutex);
    CCtlStatic* layer = GetLayer(UiLayer::Tooltip);
    if (!layer) return;
    window.SetPosition({x, y});
    layer->AddChild(window);
    layer->SetDepth(DepthOf(UiLayer::Tooltip));
}

void CQelUIMgr::HideTooltip() {
    const Lock lock(m_mutex);
    if (CCtlStatic* layer = GetLayer(UiLayer::Tooltip)) layer->RemoveAllChildren();
}

void CQelUIMgr::MoveFocusToSink() {
    if (m_pFocusSink) CRichText::FocusSink();
}

CCtlBase* CQelUIMgr::FindControl(std::string_view name, std::optional<LayoutId> viewer) const {
    const Lock lock(m_mutex);
    return m_controls.Find(name, viewer);
}

CCtlEffect* CQelUIMgr::FindEffect(std::string_view name, std::optional<LayoutId> viewer) const {
    const Lock lock(m_mutex);
    return m_effects.Find(name, viewer);
}

// A control registered while no dialog layout is being read counts as Shared, so every dialog can
// find it and ClearNameMaps drops it.
void CQelUIMgr::RegisterControl(std::string_view name, CCtlBase& control) {
    const Lock lock(m_mutex);
    m_controls.Add(name, control, m_layoutBeingRead);
}

void CQelUIMgr::RegisterEffect(std::string_view name, CCtlEffect& effect) {
    const Lock lock(m_mutex);
    m_effects.Add(name, effect, m_layoutBeingRead);
}

// Drops every entry of the name, including older controls that Find would otherwise fall back to.
void CQelUIMgr::UnregisterControl(std::string_view name) {
    const Lock lock(m_mutex);
    m_controls.Remove(name);
}

// Goes by the layout id, not by lifetime: a Shared name is forgotten even if its control still
// exists, and has to be registered again to be found.
void CQelUIMgr::ClearNameMaps() {
    const Lock lock(m_mutex);
    m_controls.ClearShared();
    m_effects.ClearShared();
}
