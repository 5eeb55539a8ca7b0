/*
 * Shows the special badges by the player's level and lets the player exchange a family badge. Load
 * prepares both windows, opens the special tab and asks for the family badges; OnBadges stores the
 * reply and ShowCounts lays it over the slots the picker currently shows. The picker calls
 * ShowCounts whenever it draws, so counts and covers follow the scrolling. An accepted exchange
 * asks for the list again instead of changing the stored counts.
 */
#include "dialog/family/BadgeExchangeDlg.h"

#include <algorithm>

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlStatic.h"
#include "2DControl/dialog/ResultTexts.h"
#include "data/player/PlayerInfoMgr.h"
#include "system/InstanceMgr.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr std::string_view kPictures = "BadgeExchange\\";
// This one picture stands for the whole folder: if it is present, the folder counts as loaded.
constexpr std::string_view kProbePicture = "BadgeExchange\\emblem_eft1.an";
constexpr Color kCountShadow = 0xFFFFFFFF;

// The exchange does nothing on the refusals that it does not list.
const CResultTexts kExchangeRefusals(
    {{1, "发送到服务器的数据出现错误！"}, {2, "没有记录!"}, {3, "个数不足"}, {-1, "数据库错误"}},
    kOtherResultsPassInSilence);

}  // namespace

// The probe has to run before LoadPics, because afterwards the picture would be there in both
// cases and the dialog could not tell whether the folder is its own.
CBadgeExchangeDlg::CBadgeExchangeDlg()
    : CDlgBase({.layout = "BadgeExchange\\BadgeExchange.xml"}),
      m_bOwnsPictures(!CUIPicMgr::Get().HasPic(kProbePicture)) {
    // The family room brings the folder with it; anywhere else the dialog does.
    if (m_bOwnsPictures) CUIPicMgr::Get().LoadPics(kPictures);
}

CBadgeExchangeDlg::~CBadgeExchangeDlg() {
    // Pictures that were there before the dialog stay loaded for whoever brought them.
    if (m_bOwnsPictures) CUIPicMgr::Get().UnloadPics(kPictures);
}

void CBadgeExchangeDlg::Load() {
    for (const char* name : {"closewin", "close", "closeFamilyexchange", "FamilyExchange"}) {
        Find<CCtlButton>(name).With([](CCtlButton& button) {
            button.EnableHoverSound(true);
            button.EnableClickSound(false);
        });
    }
    for (const char* name : {"closewin", "close", "closeFamilyexchange"}) OnClick(name, [this] { Close(); });

    for (int badge = 0; badge < kSpecialBadges; ++badge) {
        Find(Format("special%d", badge)).With([&](CCtlBase& window) {
            // Windows count from 0 and pictures from 1, so "special0" takes emblem_eft1.an.
            window.SetBackgroundPath(Format("%semblem_eft%d.an", kPictures, badge + 1));
            window.SetStretch(true);
            window.SetVisible(true);
        });
    }
    const CPlayerInfo* own = OwnPlayer();
    // Without player data the level is 0 and all five badges show as unreached.
    ShowSpecialBadges(own ? own->m_bySpecialBadge : 0);

    for (const char* name : {"emblemown", "emblemtotal"})
        Find<CCtlLabel>(name).Call(&CCtlLabel::SetShadow, OutlineKind::Thin, kCountShadow);
    Find<CCtlLabel>("emblemown").SetNumber(0);
    Find<CCtlLabel>("emblemtotal").SetNumber(kFamilyBadges);
    for (int slot = 0; slot < kSlots; ++slot)
        Find<CCtlLabel>(Format("num%d", slot)).Call(&CCtlLabel::SetShadow, OutlineKind::Thin, kCountShadow);
    Find<CCtlStatic>("FamilyExchangeWin").Call(&CCtlStatic::EnableWheelScroll, true);

    // The last position is 50 - 15 = 35, where the slots show badges 35 to 49, so no slot runs
    // past the last badge. Bind already draws once, which calls ShowCounts while m_badges is still
    // empty: the counts start at 0 with the covers on.
    m_picker.Bind({.slots = kSlots, .lastPosition = kFamilyBadges - kSlots, .folder = std::string(kPictures)},
                  [this](int position) { ShowCounts(position); });
    // Bind leaves nothing checked; this makes the first slot the choice from the start.
    m_picker.Check(0);
    OnClick("FamilyExchange", [this] {
        // At position 20 with slot 3 checked, badge 23 is sent. The held count is not tested here;
        // a shortage comes back as a refusal.
        if (const std::optional<int> badge = m_picker.GetBadge()) Send(BadgeExchangeReq{*badge});
    });

    m_tabs.Bind({"SpecialBadge", "FamilyBadge"}, [this](int tab) { OnTab(tab); });
    OnTab(kSpecialTab);

    OnMessage(this, &CBadgeExchangeDlg::OnBadges);
    OnMessage(this, &CBadgeExchangeDlg::OnExchanged);
    AskBadges();
}

// Level 3 marks badges 0 and 1 as reached, 2 as current, and 3 and 4 as unreached. The current
// badge shows two controls, the others one each.
void CBadgeExchangeDlg::ShowSpecialBadges(int level) const {
    for (int badge = 0; badge < kSpecialBadges; ++badge) {
        const SpecialBadgeMark mark = SpecialBadgeMarkOf(badge, level);
        ShowCtrl(Format("able%d", badge), mark == SpecialBadgeMark::Reached);
        ShowCtrl(Format("equiped%d", badge), mark == SpecialBadgeMark::Current);
        ShowCtrl(Format("enable%d", badge), mark == SpecialBadgeMark::Current);
        ShowCtrl(Format("unable%d", badge), mark == SpecialBadgeMark::Unreached);
    }
}

void CBadgeExchangeDlg::OnTab(int tab) {
    const bool family = tab == kFamilyTab;
    if (family) {
        // Every visit to the family badges starts at the first page with the first slot chosen.
        m_picker.Check(0);
        // Scrolling also draws the slots, and with them the counts of the list last received.
        m_picker.ScrollTo(0);
        // This is the number of entries in the list, not the sum of their counts.
        Find<CCtlLabel>("emblemown").SetNumber(static_cast<int>(m_badges.size()));
    }
    m_tabs.Select(tab);
    ShowCtrl("SpecialExchangeWin", !family);
    ShowCtrl("FamilyExchangeWin", family);
}

void CBadgeExchangeDlg::ShowCounts(int position) const {
    for (int slot = 0; slot < kSlots; ++slot) {
        const int badge = position + slot;
        // With several entries for one badge the last one counts.
        const auto entry = std::ranges::find(m_badges.rbegin(), m_badges.rend(), badge,
                                             [](const FamilyBadge& held) { return int{held.badge}; });
        const bool held = entry != m_badges.rend();
        Find<CCtlLabel>(Format("num%d", slot)).SetNumber(held ? entry->count : 0);
        // The cover depends on there being an entry: one with a count of 0 shows 0 but no cover.
        ShowCtrl(Format("BadgeShadow%d", slot), !held);
    }
}

void CBadgeExchangeDlg::OnBadges(const FamilyBadgesAck& ack) {
    if (ack.result == -1) return Notice("数据库错误");
    // Other failures pass without a notice, and the earlier list stays in place.
    if (ack.result != 0) return;
    m_badges = ack.badges;
    // Drawn at the present scroll position, so a list arriving after an exchange does not move the
    // player's view.
    ShowCounts(m_picker.GetPosition());
}

void CBadgeExchangeDlg::OnExchanged(const BadgeExchangeAck& ack) {
    if (ack.result != 0) {
        kExchangeRefusals.Show(ack.result);
        return;
    }
    AskBadges();
    CQelUIMgr::Get().ShowMessageBoxEx(MessageKind::Badge, ack.value);
}

void CBadgeExchangeDlg::AskBadges() {
    Send(FamilyBadgesReq{std::string(OwnName())});
}
