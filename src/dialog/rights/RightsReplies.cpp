/*
 * Applies the server's answers to the panel's members and redraws what depends on them. The status
 * arrives in two steps: the summary sets the role and asks for the detail, which is then read and
 * shown according to that role. Answers to single actions show a refusal or adjust the counters in
 * place, without asking for the status again; an escape throws the attendants and own log away and
 * starts from the summary. Handlers with a pending queue take one entry for each answer, refused
 * or not, which keeps later answers matched.
 */
#include <algorithm>
#include <array>
#include <cstdint>

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlReportList.h"
#include "2DControl/controls/CtlTextList.h"
#include "base/Math.h"
#include "dialog/rights/RightsEvents.h"
#include "dialog/rights/RightsPanel.h"
#include "dialog/rights/RightsTexts.h"
#include "dialog/shop/BuyRefusals.h"
#include "net/msg/Shop.h"
#include "system/InstanceMgr.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

// The rights replies show nothing for a refusal that they do not list.
const CResultTexts kAttemptRefusals({{-1, "G币不足呀，无法添加"}}, kOtherResultsPassInSilence);
const CResultTexts kSlotRefusals({{-1, "M币不足呀，无法添加"}, {-2, "可拥有侍从人数超过上限"}},
                                 kOtherResultsPassInSilence);
// Shared by both tables below, as interactions and curses use up the same daily number.
constexpr std::string_view kNoMoreToday = "今天互动次数已达到6次，明天再来吧。";
const CResultTexts kInteractionRefusals({{-1, kNoMoreToday}, {-2, "侍从也是人啊，您稍微消停会儿吧。"}},
                                        kOtherResultsPassInSilence);
const CResultTexts kCurseRefusals({{-1, kNoMoreToday}, {-2, "诅咒也要有个限度，当心被主人发现，叫你吃不了兜着走哦"}},
                                  kOtherResultsPassInSilence);
const CResultTexts kRescueRefusals({}, RescueRefusals(), kOtherResultsPassInSilence);
/// -20 passes in silence.
const CResultTexts kBuyRefusals({{-20, ""}}, SharedBuyRefusals(), "未知错误");

// What a successful purchase changes on the panel: the notice's text and the row whose count is
// redrawn.
struct ItemBought {
    int32_t code;
    std::string_view text;
    int row;  ///< Of buynum1 to buynum3.
};
constexpr std::array<ItemBought, 3> kItemsBought{{
    {kShieldItem, "购买金刚罩成功", 1},
    {kConfusionPotionItem, "购买迷魂药成功", 3},
    {kSoberPotionItem, "购买清醒药成功", 2},
}};

/// The server's escape times are cut a little on arrival.
constexpr int32_t kLongEscape = 152'420, kEscapeCut = 60;
// A shield of 201 seconds becomes 161, while one of 200 stays 200.
constexpr int32_t kLongShield = 200, kShieldCut = 40;

/// Removes the entry named `name`, if there is one.
template <class T>
bool RemoveNamed(std::vector<T>& entries, const std::string& name) {
    // Compares through the `name` member and stops at the first match. The result lets a caller
    // adjust its counts only when an entry has really gone.
    const auto entry = std::ranges::find(entries, name, &T::name);
    if (entry == entries.end()) return false;
    entries.erase(entry);
    return true;
}

}  // namespace

// The rows are constexpr with static storage, so the span stays valid after the return and
// kRescueRefusals can read them while it is being initialised.
std::span<const CResultTexts::Row> RescueRefusals() {
    static constexpr std::array<CResultTexts::Row, 4> kRows{{
        {-1, "对方不是奴隶"},
        {-2, "今天已经被解救了3次，不能再被解救"},
        {-3, "清醒药个数不够"},
        {-5, "您今天的解救次数已用完"},
    }};
    return kRows;
}

void CRightsPanel::BindReplies() {
    OnMessage(this, &CRightsPanel::OnRightsInfo);
    OnMessage(this, &CRightsPanel::OnRightsDetail);
    OnMessage(this, &CRightsPanel::OnBuyCharmCountAck);
    OnMessage(this, &CRightsPanel::OnBuyRescueCountAck);
    OnMessage(this, &CRightsPanel::OnAddSlotAck);
    OnMessage(this, &CRightsPanel::OnTormentAck);
    OnMessage(this, &CRightsPanel::OnReleaseAck);
    OnMessage(this, &CRightsPanel::OnCurseAck);
    OnMessage(this, &CRightsPanel::OnFriendList);
    OnMessage(this, &CRightsPanel::OnRescueFriendAck);
    OnMessage(this, &CRightsPanel::OnRightsEvent);
    OnMessage(this, &CRightsPanel::OnFriendEvent);
    OnMessage(this, &CRightsPanel::OnEscaped);
    OnMessage(this, &CRightsPanel::OnServantEscaped);
    OnMessage(this, &CRightsPanel::OnExchangePoints);
    // A free function that needs no panel state, so the message type is spelled out instead of
    // being taken from a method.
    OnMessage<PointsExchangeAck>(ShowExchangeResult);
    OnMessage(this, &CRightsPanel::OnBuyItemAck);
}

// The detail is requested only after the summary has been applied, because OnRightsDetail reads it
// by the role set here.
void CRightsPanel::OnRightsInfo(const RightsSelfStatusAck& ack) {
    if (ack.result != 0) return;
    ShowSummary(ack);
    Send(RightsDetailReq{});
}

void CRightsPanel::ShowStatus(const RightsStatusNotice& status) {
    // The summary goes first: ShowHolding branches on the role that it sets.
    ShowSummary(status.summary);
    ShowHolding(status.holding);
}

void CRightsPanel::ShowSummary(const RightsSelfStatusAck& ack) {
    // Set ahead of everything else, as the crown, Curse and the attendant list below all depend on
    // it.
    m_role = ack.role;
    m_nConfusionsLeft = ack.confusionsLeft;
    m_nConfusionsBought = ack.confusionsBought;
    m_nRescuesLeft = ack.rescuesLeft;
    m_nRescuesBought = ack.rescuesBought;
    m_nConfusionPotions = ack.confusionPotions;
    m_nSoberPotions = ack.soberPotions;

    PictureFrames crown;
    // Bright for a slave, gray for a master and for a player with neither role.
    CUIPicMgr::Get().GetPic(IsSlave() ? "RightsGame\\CrownBright.an" : "RightsGame\\CrownGray.an", &crown);
    Find("Crown").SetBackgroundFrames(std::move(crown));
    ShowCurse();
    m_attendantList.SetEnabled(IsMaster());
    Find<CCtlLabel>("ConfuseNum").SetNumber(m_nConfusionsLeft);
    Find<CCtlLabel>("RescueNum").SetNumber(m_nRescuesLeft);
}

void CRightsPanel::OnRightsDetail(const RightsDetailAck& ack) {
    if (ack.result != 0) return;
    // Read whole before anything changes.
    RightsDetailAck::Detail detail = ack.ReadDetail(m_role);
    // Before the log is written, because this sets m_strMaster, which the curse lines name.
    ShowHolding(detail);
    m_nPoints = detail.points;
    ShowPoints();
    // Has to precede the assignment: it empties m_events as well as the control.
    ClearOwnLog();
    m_events = std::move(detail.events);
    for (const RightsEvent& event : m_events) AppendOwnLine(event);
    m_nShields = detail.shields;
    ShowItemCount(1, m_nShields);
    // The two potion counts came with the summary; only the shields and points are in the detail.
    ShowItemCount(2, m_nSoberPotions);
    ShowItemCount(3, m_nConfusionPotions);
}

void CRightsPanel::ShowHolding(const RightsDetailAck::Detail& detail) {
    // A second detail or status, as after the hall's own summary, replaces the attendants of the first.
    m_nInteractions = detail.interactions;
    m_nSlots = detail.attendantCapacity;
    m_nAttendantCount = detail.attendantCount;
    m_attendants = detail.attendants;
    // For other roles the master's name and escape time keep their old values, which the role
    // checks keep off the screen.
    if (IsSlave()) {
        m_strMaster = detail.master;
        // 152420 seconds become 152360; 152419 are kept as they are.
        m_nEscapeSeconds =
            detail.escapeSeconds >= kLongEscape ? detail.escapeSeconds - kEscapeCut : detail.escapeSeconds;
    }
    m_nShieldSeconds = detail.shieldSeconds > kLongShield ? detail.shieldSeconds - kShieldCut : detail.shieldSeconds;
    // Stays set from then on; the shield is ended by its seconds reaching 0, not by this flag.
    if (m_nShieldSeconds != 0) m_bShieldRunning = true;
    // Needs the role, the interactions, the count and the slots, all set by now.
    ShowRowButtons();
    Find<CCtlLabel>("InteractiveNum").SetNumber(m_nInteractions);
    ShowAttendantCount();
    RefillAttendantList();
    m_masterName.SetText(IsSlave() ? m_strMaster : "");

    if (IsMaster()) {
        for (RightsAttendant& attendant : m_attendants) {
            // An attendant whose time is already up is reported at once. This also serves a panel
            // that does not count down, and the stopped mark keeps Update from reporting the same
            // one again.
            if (attendant.escapeSeconds != 0) continue;
            attendant.escapeSeconds = kRightsCountdownStopped;
            Send(AttendantEscapeReq{attendant.name});
        }
        m_escapeCountdown.SetText("");
    } else if (IsSlave()) {
        // The same for the slave's own escape, before the label is drawn, so a time that is up
        // shows as empty and not as 00:00:00.
        if (m_nEscapeSeconds == 0) {
            m_nEscapeSeconds = kRightsCountdownStopped;
            Send(EscapeReq{});
        }
        ShowEscapeCountdown();
    } else {
        m_escapeCountdown.SetText("");
    }
}

void CRightsPanel::OnBuyCharmCountAck(const BuyConfusionAck& ack) {
    // The cast drops Show's result, which allows a refusal to be shown and the void method left in
    // one statement.
    if (ack.result != 0) return (void)kAttemptRefusals.Show(ack.result);
    // The answer carries no new totals, so they are counted on here; the saturating sum stops at
    // the type's limit instead of overflowing. The raised number of purchases also sets the next
    // price asked.
    m_nConfusionsLeft = SaturatingAdd(m_nConfusionsLeft, 1);
    m_nConfusionsBought = SaturatingAdd(m_nConfusionsBought, 1);
    Find<CCtlLabel>("ConfuseNum").SetNumber(m_nConfusionsLeft);
}

void CRightsPanel::OnBuyRescueCountAck(const BuyRescueAck& ack) {
    if (ack.result != 0) return (void)kAttemptRefusals.Show(ack.result);
    m_nRescuesLeft = SaturatingAdd(m_nRescuesLeft, 1);
    m_nRescuesBought = SaturatingAdd(m_nRescuesBought, 1);
    Find<CCtlLabel>("RescueNum").SetNumber(m_nRescuesLeft);
}

void CRightsPanel::OnAddSlotAck(const AddAttendantSlotAck& ack) {
    if (ack.result != 0) return (void)kSlotRefusals.Show(ack.result);
    m_nSlots = SaturatingAdd(m_nSlots, 1);
    // A slave's attendant counter is left alone.
    if (!IsSlave()) ShowAttendantCount();
    // Going from 6 slots to 7 disables the button.
    EnableCtrl("Attendantadd", m_nSlots < kMaxAttendantSlots);
}

void CRightsPanel::OnTormentAck(const InteractAck& ack) {
    // Taken before the result is tested. With codes 13 and 17 waiting and the first refused, the
    // second answer still finds 17; returning earlier would pair it with 13.
    const std::optional<PendingInteraction> sent = m_pendingInteractions.Take();
    if (ack.result != 0) return (void)kInteractionRefusals.Show(ack.result);
    m_nInteractions = SaturatingAdd(m_nInteractions, 1);
    Find<CCtlLabel>("InteractiveNum").SetNumber(m_nInteractions);
    // The raised number may have been the last for today, which disables all the rows.
    ShowRowButtons();
    if (sent) AppendOwnLine({sent->code, sent->name});
}

void CRightsPanel::OnReleaseAck(const ReleaseAttendantAck& ack) {
    const std::optional<std::string> released = m_pendingReleases.Take();
    if (ack.result != 0) return;
    Notice("你的奴隶已经释放了");
    // The fifth line of the own events, in which the player releases an attendant.
    constexpr int32_t kReleased = 5;
    if (released) AppendOwnLine({kReleased, *released});
    // By name: a list that has changed since the request, by a second release or an escape, loses the right one.
    if (released && RemoveNamed(m_attendants, *released)) m_nAttendantCount = std::max(m_nAttendantCount - 1, 0);
    // Redrawn even if no name was removed; the refill also scrolls the list back to the top.
    ShowRowButtons();
    ShowAttendantCount();
    RefillAttendantList();
}

void CRightsPanel::OnCurseAck(const CurseAck& ack) {
    const std::optional<int32_t> code = m_pendingCurses.Take();
    if (ack.result != 0) return (void)kCurseRefusals.Show(ack.result);
    m_nInteractions = SaturatingAdd(m_nInteractions, 1);
    Find<CCtlLabel>("InteractiveNum").SetNumber(m_nInteractions);
    // Disables Curse once the day's interactions are used up.
    ShowCurse();
    if (code) AppendOwnLine({*code, m_strMaster});
}

void CRightsPanel::OnFriendList(const RightsFriendsAck& ack) {
    if (ack.result != 0) return;
    // Replaced before the pager is told, because ShowFriendPage reads names from m_friends by the
    // pager's indices.
    m_friends = ack.friends;
    m_friendEvents = ack.events;
    m_friendPager.SetItemCount(m_friends.size());
    m_friendPager.SetPage(0);
    // These entries come from the friend list, so a rescue among them names the rescuer second.
    for (const FriendRightsEvent& event : m_friendEvents)
        AppendLine(m_friendLog, FormatFriendEvent(event, FriendEventSource::List));
}

void CRightsPanel::OnRescueFriendAck(const RescueFriendAck& ack) {
    const std::optional<std::string> rescued = m_pendingRescues.Take();
    if (ack.result != 0) return (void)kRescueRefusals.Show(ack.result);
    // A rescue uses up one attempt and, further down, one sober potion.
    m_nRescuesLeft = SaturatingAdd(m_nRescuesLeft, -1);
    Find<CCtlLabel>("RescueNum").SetNumber(m_nRescuesLeft);
    Notice("您成功解救了好友");
    // The pager gets a new count only if the friend was still listed, so its indices go on
    // matching the vector.
    if (rescued && RemoveNamed(m_friends, *rescued)) m_friendPager.SetItemCount(m_friends.size());
    // The third line of the own events, in which the player rescues someone.
    constexpr int32_t kRescued = 3;
    if (rescued) AppendOwnLine({kRescued, *rescued});
    m_nSoberPotions = SaturatingAdd(m_nSoberPotions, -1);
    ShowItemCount(2, m_nSoberPotions);
}

void CRightsPanel::OnRightsEvent(const RightsEventNotice& notice) {
    if (notice.result != 0) return;
    m_events.push_back(notice.value);
    // Added below the present lines; the log is not rebuilt for a single event.
    AppendOwnLine(notice.value);
}

void CRightsPanel::OnFriendEvent(const FriendRightsEventNotice& notice) {
    if (notice.result != 0) return;
    m_friendEvents.push_back(notice.value);
    AppendLine(m_friendLog, FormatFriendEvent(notice.value, FriendEventSource::Live));
}

void CRightsPanel::OnEscaped(const EscapeAck& ack) {
    if (ack.result != 0) return;
    Notice("你的成功脱离了贵族的掌控。");
    // The escape has ended the player's role as a slave, so the status must come afresh.
    StartAgain();
}

void CRightsPanel::OnServantEscaped(const AttendantEscapeAck& ack) {
    if (ack.result != 0) return;
    Notice(Format("你的侍从%s脱离了你的控制", ack.name));
    StartAgain();
}

// Empties the screen at once, and the request leads through OnRightsInfo to the detail, which
// fills it again. m_nAttendantCount keeps its old value until then, which is why the click
// handlers test the vector's size too.
void CRightsPanel::StartAgain() {
    m_attendants.clear();
    RefillAttendantList();
    ClearOwnLog();
    Send(RightsSelfStatusReq{});
}

void CRightsPanel::OnExchangePoints(const RightsPointsNotice& notice) {
    if (notice.result != 0) return;
    m_nPoints = notice.value;
    ShowPoints();
}

void CRightsPanel::OnBuyItemAck(const BuyAck& ack) {
    if (ack.result != 0) return (void)kBuyRefusals.Show(ack.result);
    // An answer without an item code is looked up as kNoItem.
    const auto item = std::ranges::find(kItemsBought, ack.itemCode.value_or(kNoItem), &ItemBought::code);
    // Another dialog's purchase.
    if (item == kItemsBought.end()) return;
    // A reference to the member itself, so the increment below changes the panel's own count. The
    // sober potion is what remains once the other two entries of kItemsBought are ruled out.
    int32_t& count = item->code == kShieldItem            ? m_nShields
                     : item->code == kConfusionPotionItem ? m_nConfusionPotions
                                                          : m_nSoberPotions;
    ++count;
    ShowItemCount(item->row, count);
    Notice(item->text);
}
