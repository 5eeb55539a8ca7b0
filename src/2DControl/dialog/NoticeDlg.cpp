/*
 * Shows one message box whose kind decides its buttons, panel and sound. Load binds the standard
 * buttons, lets LoadPanels add a panel, shows the parts that fit and runs the steps queued by
 * Dress. A click goes through OnButtonClick, which closes the box and passes the answer to the
 * listeners of OnAnswer. A waiting box takes no answer and can end in GiveUp instead.
 */
#include "2DControl/dialog/NoticeDlg.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlButton.h"
#include "base/Log.h"
#include "platform/InputEvent.h"
#include "system/Screens.h"

#include <algorithm>

using namespace Ctl2D;

namespace {

constexpr uint32_t kEffectMs = 140;
/// Answering the notice that a place in the hall is closed sends the player back to its plain view.
constexpr std::string_view kUnderConstruction = "装修中!";
constexpr int32_t kBackFromPlayZone = 15;

struct StandardButton {
    const char* name;
    Answer answer;
    bool takesEscape;
    std::vector<MessageKind> shownIn;
};

// Maps each button to its answer and to the kinds that show it. OkCancel, for example, shows
// Dialog-OK and Dialog-Cancel, while a kind in no row, such as Badge, gets none of them.
const std::vector<StandardButton>& StandardButtons() {
    using Kind = MessageKind;
    static const std::vector<StandardButton> buttons = {
        {"Dialog-OK", Answer::Ok, false, {Kind::Ok, Kind::OkCancel, Kind::AsLoaded}},
        {"Dialog-Cancel", Answer::Cancel, true, {Kind::OkCancel, Kind::CreateCancel, Kind::AsLoaded}},
        {"Dialog-Yes", Answer::Yes, false, {Kind::YesNo, Kind::AsLoaded}},
        {"Dialog-No", Answer::No, true, {Kind::YesNo, Kind::No, Kind::AsLoaded}},
        {"Dialog-Close", Answer::Close, true, {Kind::Close, Kind::AsLoaded}},
        {"Dialog-Accept", Answer::Accept, false, {Kind::AcceptRefuse, Kind::AsLoaded}},
        {"Dialog-Refuse", Answer::Refuse, false, {Kind::AcceptRefuse, Kind::AsLoaded}},
        {"Dialog-Open", Answer::Yes, false, {Kind::OpenClose}},
        {"Dialog-Create", Answer::Yes, false, {Kind::CreateCancel}},
        {"Dialog-Close1", Answer::No, false, {Kind::OpenClose}},
    };
    return buttons;
}

DlgSetup SetupFor(MessageKind kind, bool silent) {
    DlgSound sound = kind == MessageKind::Degree ? DlgSound::Normal : DlgSound::Warning;
    if (silent || kind == MessageKind::Wait) sound = DlgSound::Silent;
    // The box opens at full width and grows from 60 percent of its height.
    return {.layout = "logindlg\\NoticeDlg.xml",
            .effects = DlgEffect::Fade | DlgEffect::Scale,
            .layer = UiLayer::Message,
            .sound = sound,
            .motion = {.fadeMs = kEffectMs, .scaleMs = kEffectMs, .startScale = {1.0f, 0.6f}}};
}

}  // namespace

// A kind outside the enum's range, such as 21, is stored as Wait.
CNoticeDlg::CNoticeDlg(MessageKind kind, int badge, bool mainPanel, bool silent)
    : CDlgBase(SetupFor(kind, silent)),
      m_kind(kind >= MessageKind::Wait && kind <= MessageKind::AsLoaded ? kind : MessageKind::Wait),
      m_nBadge(badge),
      m_bMainPanel(mainPanel) {
    // Undoes the PushDialog that the base constructor has just made.
    CQelUIMgr::Get().PopDialog(*this);
}

void CNoticeDlg::Load() {
    Find<CCtlLabel>("State-Label").Call(&CCtlLabel::SetSingleLine, false);
    HideCtrl("connect_time");
    LoadButtons();
    const bool hasPanel = LoadPanels();

    const bool waiting = m_kind == MessageKind::Wait;
    ShowCtrl("NoticeDlg", waiting ? m_bMainPanel : !hasPanel);
    ShowCtrl("Button_NULL", waiting);
    if (waiting) HideCtrl("Button");
    // The queue is emptied before it is walked. IsLoaded is already true here, so a step that
    // calls Dress runs its own step at once instead of adding to the queue.
    for (const auto& step : std::exchange(m_dressing, {})) step();
}

// Lets a caller set up controls right after opening the box, when the layout does not exist yet;
// queued steps run in the order given.
void CNoticeDlg::Dress(std::function<void()> step) {
    if (IsLoaded()) step();
    else m_dressing.push_back(std::move(step));
}

void CNoticeDlg::WaitAtMost(uint32_t ms) {
    After(ms, [this] { GiveUp(); });
}

void CNoticeDlg::GiveUp() {
    LogWarning("CNoticeDlg::GiveUp", "the waiting box \"%s\" has waited in vain and closes", m_strText);
    // This replaces the box, which stays until the end of the frame, so its listeners may still be told.
    CQelUIMgr::Get().ShowMessageBox(MessageKind::Close).SetText(kNoAnswerText);
    OnGaveUp.Invoke();
}

void CNoticeDlg::LoadButtons() {
    for (const StandardButton& standard : StandardButtons()) {
        const auto button = Find<CCtlButton>(standard.name);
        // Every button gets its handlers, shown or not; the kind decides only which are active.
        button.SetActive(std::ranges::find(standard.shownIn, m_kind) != standard.shownIn.end());
        button.Call(&CCtlButton::EnableClickSound, false);

        const Answer answer = standard.answer;
        OnClick(button, [this, answer] { OnButtonClick(answer); });
        if (!standard.takesEscape) continue;
        Listen(button, &CCtlBase::OnKeyUp, [this, answer](int key, int, CCtlBase*) {
            if (key == kKeyEscape) OnButtonClick(answer);
        });
    }
}

void CNoticeDlg::OnButtonClick(Answer answer) {
    // The closing effects take a moment, and this keeps a second click during them from sending a
    // second answer.
    if (m_kind == MessageKind::Wait || IsClosing()) return;
    Close();
    OnAnswer.Invoke(answer);
    // Applies to whichever answer was given, and only if the whole text matches.
    if (m_strText == kUnderConstruction) IScreens::Get().HandOver().hallDestination = kBackFromPlayZone;
}

// Only stores the text, so it may be called before the label exists. The first Tick loads without
// calling Update, so the label gets the text on the second tick at the earliest, and several
// changes before then cost one write.
void CNoticeDlg::SetText(std::string_view text) {
    m_strText = text;
    m_bTextChanged = true;
}

void CNoticeDlg::Update() {
    if (std::exchange(m_bTextChanged, false)) SetLabel("State-Label", m_strText);
}

void CNoticeDlg::SetLabel(std::string_view label, std::string_view text) const {
    Find<CCtlLabel>(label).SetText(text);
}

void CNoticeDlg::OnShow() {
    // Hidden since Load, the view returns only when the opening effects have ended.
    FindOptional("Gaming-ItemAvt").Show();
}

void CNoticeDlg::OnHide() {
    FindOptional("Gaming-ItemAvt").Hide();
}
