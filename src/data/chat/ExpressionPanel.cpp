/*
 * Runs the expression picker: a pop-up window with pages of buttons and, on some screens, tabs for
 * the monkey and Pomelle sets. The kind and the page are the whole state; tabs and arrows change
 * them through Turn, which redraws the window. A click is turned into an expression by ChoiceAt at
 * that moment and handed to the owner through OnChosen.
 */
#include "data/chat/ExpressionPanel.h"

#include "2DControl/controls/CtlLabel.h"
#include "data/player/PlayerInfoMgr.h"
#include "system/Screens.h"

using Ctl2D::CCtlLabel;
using Ctl2D::CCtlPopMenu;

namespace {

constexpr int kNormalPages = 2;
// The count must divide evenly by the pages, or the last expressions would have no button.
constexpr int kPerNormalPage = kExpressionCount / kNormalPages;

struct ButtonSet {
    const char* format;
    int count;
};

ButtonSet ButtonsOf(ExpressionKind kind) {
    if (kind == ExpressionKind::Normal) return {"BtExpSel_%d", kPerNormalPage};
    return {kind == ExpressionKind::Monkey ? "BtMonkeyExpSel_%d" : "BtPomelleExpSel_%d", kExpressionsPerSet};
}

}  // namespace

CExpressionPanel::CExpressionPanel(CUiScope& owner, bool plain) : CUiComponent(owner) {
    m_window = Find<CCtlPopMenu>("expression").SetActive(false);
    const StateId screen = IScreens::Get().GetCurrentId();
    if (!plain && (screen == StateId::Room || screen == StateId::CohabitHouse)) {
        BindTabs(screen == StateId::Room);
    } else {
        // Screens can share a layout that has the tabs.
        for (const char* tab : {"MonkeyExp", "PomelleExp"}) FindOptional(tab).SetActive(false);
    }

    BindButtons(ExpressionKind::Normal);
    OnClick("preexp", [this] { Turn(-1); });
    OnClick("nextexp", [this] { Turn(1); });
    for (const char* label : {"CurrentPage", "TotalPage"})
        Find<CCtlLabel>(label).Call(&CCtlLabel::SetShadow, OutlineKind::Thin, 0xFFFAFFF2);
    ShowCurrentPage();
}

void CExpressionPanel::ShowAtCursor() {
    m_window.Call(&CCtlPopMenu::MoveToMouse);
    m_window.SetActive(true);
}

void CExpressionPanel::BindTabs(bool offerSpecialSets) {
    // In the love house there is no own player here, so the set list stays empty and only the
    // normal tab is left to see.
    const CPlayerInfo* own = offerSpecialSets ? OwnPlayer() : nullptr;
    for (int set = 0; own && set < kMonkeySets; ++set) {
        if (own->HasMonkeySet(static_cast<size_t>(set))) m_monkeySets.push_back(set);
    }
    m_bHasTabs = true;
    m_tabs.Bind({"NormalExp", "MonkeyExp", "PomelleExp"}, [this](int tab) {
        // The cast relies on ExpressionKind having the order of the tab names above. The kind is
        // set before Turn, which counts the pages of the new kind; turning by minus the current
        // page always lands on page 0.
        m_kind = static_cast<ExpressionKind>(tab);
        Turn(-m_nPage);
    });
    m_tabs.Select(0);
    // The tab must be hidden without sets: the page count would be 0, and Turn divides by it.
    Find("MonkeyExp").SetActive(!m_monkeySets.empty());
    Find("PomelleExp").SetActive(own && own->m_bExpressionCard);
    BindButtons(ExpressionKind::Monkey);
    BindButtons(ExpressionKind::Pomelle);
}

void CExpressionPanel::BindButtons(ExpressionKind kind) {
    const ButtonSet buttons = ButtonsOf(kind);
    OnClickEach(buttons.format, buttons.count, [this, kind](int button) {
        // Buttons of all the kinds stay bound, but ChoiceAt reads the current kind, so a button of
        // another kind must not answer.
        if (kind == m_kind) OnChosen.Invoke(ChoiceAt(button));
    });
}

void CExpressionPanel::Turn(int pages) {
    // The page count is added so that turning back from the first page does not go negative: with
    // 2 pages, (0 - 1 + 2) % 2 gives page 1.
    m_nPage = (m_nPage + pages + GetPageCount()) % GetPageCount();
    m_window.Call(&CCtlPopMenu::KeepOpenOnce);
    ShowCurrentPage();
}

void CExpressionPanel::ShowCurrentPage() {
    Find<CCtlLabel>("CurrentPage").SetNumber(m_nPage + 1);
    Find<CCtlLabel>("TotalPage").SetNumber(GetPageCount());
    for (int page = 0; page < kNormalPages; ++page)
        ShowCtrl(Format("ExpBg%d", page), m_kind == ExpressionKind::Normal && page == m_nPage);
    ShowButtons(ExpressionKind::Normal);
    // Without tabs the monkey and Pomelle controls are left alone, as the layout need not have
    // them.
    if (!m_bHasTabs) return;

    for (int set = 0; set < kMonkeySets; ++set)
        ShowCtrl(Format("MonkeyExpBg%d", set), m_kind == ExpressionKind::Monkey && set == ChoiceAt(0).set);
    ShowCtrl("PomelleExpBg", m_kind == ExpressionKind::Pomelle);
    ShowButtons(ExpressionKind::Monkey);
    ShowButtons(ExpressionKind::Pomelle);
}

void CExpressionPanel::ShowButtons(ExpressionKind kind) {
    const ButtonSet buttons = ButtonsOf(kind);
    for (int i = 0; i < buttons.count; ++i) {
        const auto button = Find(Format(buttons.format, i)).SetActive(kind == m_kind);
        // Tips change with the page, so they are set at each redraw, and only for the current
        // kind, which is the one ChoiceAt describes.
        if (kind == m_kind) button.SetTipText(ChoiceAt(i).Code());
    }
}

int CExpressionPanel::GetPageCount() const {
    if (m_kind == ExpressionKind::Normal) return kNormalPages;
    return m_kind == ExpressionKind::Monkey ? static_cast<int>(m_monkeySets.size()) : 1;
}

// Normal expressions are numbered on across the pages, so button 3 of the second page is
// kPerNormalPage + 3. For the other kinds the button is the item itself, and for monkeys the page
// picks the set. Valid only while the page is below GetPageCount.
ExpressionChoice CExpressionPanel::ChoiceAt(int button) const {
    if (m_kind == ExpressionKind::Normal) return {m_kind, m_nPage * kPerNormalPage + button};
    return {m_kind, button, m_kind == ExpressionKind::Monkey ? m_monkeySets[static_cast<size_t>(m_nPage)] : 0};
}
