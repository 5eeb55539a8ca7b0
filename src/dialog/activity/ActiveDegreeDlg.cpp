/*
 * Builds the activity box and fills its summary from two server answers that arrive separately.
 * The constructor asks for the summary, and Load binds the controls and handlers before it asks
 * for the materials and the sale. OnSummary only stores its answer; OnMaterials counts the
 * makeable recipes and calls Refresh, which works out the level and redraws the reminder rows and
 * the match list. A click on a reminder goes nowhere by itself: it sets a flag in m_requests that
 * stays until TakeRequest collects it.
 */
#include "dialog/activity/ActiveDegreeDlg.h"

#include "2DControl/controls/CtlScrollBar.h"
#include "base/Format.h"
#include "data/item/RefineRecipes.h"
#include "data/player/Levels.h"
#include "net/msg/ServerList.h"
#include "system/InstanceMgr.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr std::string_view kPictures = "ActiveDegree\\";
constexpr Color kLevelShadow = 0xFF382084;

struct ReminderRow {
    std::string_view target;
    std::string_view text;  ///< With the count.
};

// The order must stay that of the first eight ActivityRequest values and of kCountOfRow, because a
// row's index picks its text, its count and its request alike. Each text holds exactly one %d,
// which ShowReminders fills.
constexpr std::array<ReminderRow, kReminderRows> kReminders = {{
    {"玩家列表", "您有%d位好友在线"},
    {"活动界面", "您有%d个时限活可以参与"},
    {"储物柜", "您的%d件时装到期"},
    {"道具包", "您的%d件道具已到期"},
    {"伙伴信息", "您的%d伙伴已到期"},
    {"Tarvio社区", "您的%d个每日任务未完成"},
    {"炼金手册", "您有%d件物品可以进行合成"},
    {"培育种植", "您有%d个果实可以收获"},
}};

/// Where each row's count comes from in 62136; the alchemy row counts recipes instead.
constexpr size_t kAlchemyRow = 6;
// The 0 in the alchemy place only keeps the later entries aligned; ShowReminders takes
// m_nAlchemyCount for that row and doesn't read this entry.
constexpr std::array<size_t, kReminderRows> kCountOfRow = {
    ReminderCount::kFriendsOnline,
    ReminderCount::kTimedActivities,
    ReminderCount::kFashionExpired,
    ReminderCount::kItemsExpired,
    ReminderCount::kPartnersExpired,
    ReminderCount::kDailyTasks,
    0,
    ReminderCount::kFruit,
};

using Request = ActivityRequest;

ActivityButtons Enable(std::initializer_list<Request> requests) {
    ActivityButtons buttons;
    for (const Request request : requests) buttons.enabled[static_cast<size_t>(request)] = true;
    return buttons;
}

/// The hall's dance place, where the room list is.
constexpr int32_t kDancePlaceArea = 4;

}  // namespace

// A screen that isn't listed, or a hall area other than the dance place, gets all buttons off.
ActivityButtons ActivityButtonsFor(StateId screen, int32_t hallArea) {
    switch (screen) {
    case StateId::Room: return Enable({Request::Locker, Request::ItemBag, Request::Community, Request::Alchemy});
    case StateId::CommunityHall:
        if (hallArea != kDancePlaceArea) return {};
        return Enable({Request::PlayerList, Request::ActivityScreen, Request::ItemBag, Request::PartnerInfo,
                       Request::Community, Request::Alchemy, Request::Shopping});
    case StateId::MyHouse:
    case StateId::CohabitHouse:
        return Enable({Request::Locker, Request::ItemBag, Request::PartnerInfo, Request::Community, Request::Shopping});
    default: return {};
    }
}

// The server's index counts from 0, so 4 means level 5; the clamp keeps a negative or oversized
// index between 1 and kTopLevel. If the experience already reaches level 7, the result is 7 and
// the experience still needed is counted from the threshold of level 7, not of 5.
ActivityLevel ActivityLevelOf(int32_t exp, int16_t levelIndex) {
    const auto fromServer = static_cast<uint16_t>(std::clamp<int>(levelIndex + 1, 1, kTopLevel));
    const uint16_t level = std::max(fromServer, std::min(LevelOfExp(exp), kTopLevel));
    if (level >= kTopLevel) return {level, 0};
    return {level, std::max(LevelThreshold(level) - exp, 0)};
}

// Each recipe is checked against the full stock, and nothing is used up between recipes: with 3
// pieces of a material, two recipes that need 2 of it each both count. The result is therefore not
// how many can be made one after another.
int MakeableRecipeCount(std::span<const RefineStockPair> stock) {
    std::array<uint8_t, kMaterialKindCount> owned{};
    for (const RefineStockPair& pair : stock) {
        // Kinds beyond the table are skipped to keep the write in bounds. If a kind comes twice,
        // the later count replaces the earlier one.
        if (pair.kind < kMaterialKindCount) owned[pair.kind] = pair.count;
    }
    int count = 0;
    for (int index = 0; index < kRefineRecipeCount; ++index) {
        const auto needs = RefineRecipe(index).Needs();
        if (std::ranges::all_of(needs, [&](const RefineNeed& need) { return owned[need.kind] >= need.count; })) ++count;
    }
    return count;
}

// Starting the carousel's clock here gives the first page its full period before TurnCarousel
// moves on.
CActiveDegreeDlg::CActiveDegreeDlg() : CDlgBase({.closeOnEscape = true}) {
    m_nLastRotation = LocalTime().Now();
    Send(ActiveDegreeReq{});
}

// Reads and clears in one step, so a click is acted on once; several clicks before the read count
// as one.
bool CActiveDegreeDlg::TakeRequest(ActivityRequest request) {
    return std::exchange(m_requests[Index(request)], false);
}

void CActiveDegreeDlg::Load() {
    // The hall and the channel selection preload the folder; elsewhere its one picture stays once loaded, since a
    // box that replaces another loads before the old one is gone.
    CUIPicMgr::Get().LoadPics(kPictures);
    // The layout comes first, since all the binding below looks its controls up by name.
    LoadDlgLayout("ActiveDegree\\ActiveDegree.xml");
    BindSummary();
    BindSale();
    m_carousel = {};
    for (int button = 1; button <= kCarouselButtons; ++button) {
        const std::string name = Format("Btn%d", button);
        OnClick(name, [this, button] { OnCarousel(button); });
        m_carousel[static_cast<size_t>(button - 1)] = Find<CCtlButton>(name);
    }
    // Button 3 stands for the sale and stays off until TurnCarousel finds one active.
    for (int button = 3; button <= kCarouselButtons; ++button) DisableCtrl(Format("Btn%d", button));
    m_explanation = Find<CCtlEdit>("EdtActExplanation").Hide();
    for (std::string_view hidden : {"LabAction1", "LabAction2"}) HideCtrl(hidden);
    m_ball = CUIPicMgr::Get().GetPic("ActiveDegree\\OrangeBall.an");
    // The explanation shows until the carousel first turns.
    ShowCarouselPage(1);

    Send(RefineDataReq{});
    Send(SaleListReq{});
    PollSale();

    // The screen and hall area are read once, at loading. This has to follow BindSummary, which
    // leaves these buttons disabled.
    const ActivityButtons buttons = ActivityButtonsFor(IScreens::Get().GetCurrentId(), IScreens::Get().GetHallArea());
    // Rows count from 1 and requests from 0: "MsgBoxBtn3" takes the flag at index 2, Locker.
    for (int row = 1; row <= kReminderRows; ++row)
        EnableCtrl(Format("MsgBoxBtn%d", row), buttons.enabled[static_cast<size_t>(row - 1)]);
    EnableCtrl("GoShopping", buttons.enabled[Index(Request::Shopping)]);
    EnableCtrl("MatchReq", buttons.enabled[Index(Request::Event)]);
}

void CActiveDegreeDlg::BindSummary() {
    OnClick("Close", [this] { SetClosed(); });
    OnClick("ComeBack", [this] { SetClosed(); });
    OnClick("ExitGame", [] { IScreens::Get().Quit(); });
    OnClick("PkStar", [this] {
        SetClosed();
        Send(LeaveChannelReq{});
    }).Hide();
    for (std::string_view name : {"EXP", "Level"}) {
        Find<CCtlLabel>(name).With([](CCtlLabel& label) { label.SetShadow(OutlineKind::Thin, kLevelShadow); });
    }
    for (int row = 1; row <= kReminderRows; ++row) {
        const auto request = static_cast<Request>(row - 1);
        OnClick(Format("MsgBoxBtn%d", row), [this, request] { OnGoTo(request); }).Disable();
    }
    OnClick("GoShopping", [this] { OnGoTo(Request::Shopping); }).Hide().Disable();
    OnClick("MatchReq", [this] { OnGoTo(Request::Event); }).Hide().Disable();
    m_matchList = Find<CCtlReportList>("MatchList").Hide();
    const auto scroll = Find<CCtlScrollBar>("MsgInfoScroll").Hide();
    // The scroll position itself serves as the lock: back at 0 the rows are redrawn, and at any
    // other position OnGoTo ignores clicks.
    Listen(scroll, &CCtlScrollBar::OnPosChanged, [this](CCtlBase*, int lock) { Refresh(lock); });
    OnMessage(this, &CActiveDegreeDlg::OnSummary);
    OnMessage(this, &CActiveDegreeDlg::OnMaterials);
}

void CActiveDegreeDlg::OnGoTo(ActivityRequest request) {
    if (m_nLock != 0) return;
    m_requests[Index(request)] = true;
}

// A refused answer leaves the summary held so far untouched.
void CActiveDegreeDlg::OnSummary(const ActiveDegreeAck& ack) {
    // Shown at the next refresh, which the materials bring.
    if (ack.result == 0) m_summary = ack;
}

// Passing 0 also lifts a lock that scrolling had set. The rows show whatever summary has been
// stored by now.
void CActiveDegreeDlg::OnMaterials(const RefineDataAck& ack) {
    m_nAlchemyCount = MakeableRecipeCount(ack.stock);
    Refresh(0);
}

void CActiveDegreeDlg::Refresh(int lock) {
    m_nLock = lock;
    // Worked out before the lock is tested, so GetLevel stays current even while the rows aren't
    // redrawn.
    m_level = ActivityLevelOf(m_summary.exp, m_summary.levelIndex);
    if (m_nLock != 0) return;
    ShowReminders();
    ShowNextMatches();
}

void CActiveDegreeDlg::ShowReminders() const {
    Find<CCtlLabel>("EXP").SetText(Format("%d", m_level.expToNext));
    Find<CCtlLabel>("Level").SetText(LevelText(m_level.level));
    for (int row = 0; row < kReminderRows; ++row) {
        const auto index = static_cast<size_t>(row);
        const int count = index == kAlchemyRow ? m_nAlchemyCount : m_summary.counts[kCountOfRow[index]];
        Find<CCtlLabel>(Format("MsgBtnName%d", row + 1)).SetText(kReminders[index].target);
        Find<CCtlLabel>(Format("MsgBoxInfo%d", row + 1)).SetText(Format(kReminders[index].text, count));
    }
}
