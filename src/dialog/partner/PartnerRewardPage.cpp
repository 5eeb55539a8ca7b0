#include "dialog/partner/PartnerRewardPage.h"

#include "2DControl/controls/CtlLabel.h"
#include "avatar/view/CtlAvtShow.h"
#include "base/Format.h"
#include "data/partner/DiamondRanks.h"
#include "data/partner/PartnerTeamMgr.h"
#include "net/msg/Item.h"
#include "net/msg/Partner.h"
#include "system/InstanceMgr.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr std::string_view kGems = "Partner\\PartnerInfoDlg\\gems.an";
constexpr int kRequirementsShown = 3;
constexpr int kFirstLock = 18, kFirstNeedPicture = 21, kFirstNeedCount = 30, kFirstFrame = 40;
constexpr Color kMetColor = 0xFF000000, kLackColor = 0xFFFF0000;
constexpr float kEffectSize = 6.0f;

/// By position in the exchange list.
constexpr std::string_view kRewardNames[] = {"绿钻",   "双绿钻", "超绿钻", "红钻",   "双红钻", "超红钻", "银钻",
                                             "双银钻", "超银钻", "金钻",   "双金钻", "超金钻", "天使"};

std::string Label(int number) {
    return Format("lbl%d", number);
}

std::string TipPart(int entry, std::string_view part) {
    return Format("tip%d_%s", entry, part);
}

const std::vector<CPartnerPrize>& Prizes() {
    return CPartnerTeamMgr::Get().GetPrizeTable().GetPrizes();
}

/// The frame of the gem picture list that stands for a requirement's key; nothing for a key it has no frame for.
std::vector<PictureRecord> GemFrame(int32_t key) {
    PictureFrames frames;
    CUIPicMgr::Get().GetPic(kGems, &frames);
    if (key < 0 || key >= std::ssize(frames)) return {};
    return {frames[static_cast<size_t>(key)]};
}

}  // namespace

void CPartnerRewardPage::Bind() {
    for (int entry = 0; entry < kEntries; ++entry) {
        Find<CCtlAvtShow>(Format("eft%d", entry)).Hide().With([](CCtlAvtShow& view) { view.StopEffectPreview(); });
        OnClick(Format("btn_tip%d", entry), [this, entry] { OnRewardClick(entry); });
        const std::string tip = Format("tip%d", entry);
        HideCtrl(tip);
        OnHover(Format("btn_tip%d", entry), [this, tip](bool entered) { ShowCtrl(tip, entered); });
        Find<CCtlLabel>(TipPart(entry, "caption")).SetText("兑换需要拥有：");
        HideCtrl(Format("blackbg%d", entry));
    }
    OnClick("btn8", [this] { OnPageClick(-1); }).Disable();
    OnClick("btn9", [this] { OnPageClick(1); }).SetEnabled(m_nPageEnd < ListLength() - 1);
    OnClick("btn10", [this] { OnExchangeClick(); }).Disable();
    OnMessage(this, &CPartnerRewardPage::OnExchangeAck);
    OnMessage<BagListAck>([this] { ShowRewards(CPartnerTeamMgr::Get().GetOwnTeam()); });
}

int CPartnerRewardPage::ListLength() const {
    return static_cast<int>(Prizes().size());
}

void CPartnerRewardPage::ShowRewards(const PartnerTeamInfo& team) {
    m_canExchange = {};
    for (int entry = 0; entry < kEntries; ++entry) {
        // A short list leaves the entries past its end empty.
        const int position = GetFirstShown() + entry;
        if (position < ListLength()) ShowEntry(entry, position, team);
        else HideEntry(entry);
    }
}

void CPartnerRewardPage::ShowEntry(int entry, int position, const PartnerTeamInfo& team) {
    const CPartnerPrize& prize = Prizes()[static_cast<size_t>(position)];
    const int firstPicture = kFirstNeedPicture + kRequirementsShown * entry;
    const int firstCount = kFirstNeedCount + kRequirementsShown * entry;
    ShowCtrl(Format("btn_tip%d", entry));

    // The first requirement that is another reward is told of in the tooltip, not in the row.
    int needed = -1;
    int32_t neededKey = -1;
    for (int i = 0; i < kRequirementsShown; ++i) {
        const auto picture = Find(Label(firstPicture + i));
        const auto count = Find<CCtlLabel>(Label(firstCount + i));
        if (i >= std::ssize(prize.usedKeys)) {
            picture.Hide();
            count.Hide();
            continue;
        }
        const PrizeRequirement& need = prize.slots[static_cast<size_t>(prize.usedKeys[static_cast<size_t>(i)])];
        picture.SetBackgroundFrames(GemFrame(need.key)).Show();
        count.SetTextF("X %d", need.amount).Show();
        const bool isReward = IsPartnerCard(need.type);
        if (isReward && needed < 0) {
            needed = i;
            neededKey = need.key;
        }
        if (isReward || i == kRequirementsShown - 1) {
            picture.Hide();
            count.Hide();
        }
    }
    FillRewardTip(entry, prize.id - kFirstPartnerCard, needed, neededKey);

    CPartnerPrize::Missing missing;
    prize.CheckRequirements(team, &missing);
    auto colourOf = [&](int i) {
        if (i < 0 || i >= std::ssize(prize.usedKeys)) return kMetColor;
        const PrizeRequirement& need = prize.slots[static_cast<size_t>(prize.usedKeys[static_cast<size_t>(i)])];
        return CPartnerPrize::Lacks(missing, need.type) ? kLackColor : kMetColor;
    };
    Find<CCtlLabel>(TipPart(entry, "first")).SetTextColor(colourOf(0));
    Find<CCtlLabel>(TipPart(entry, "second")).SetTextColor(colourOf(1));
    Find<CCtlLabel>(TipPart(entry, "needs")).SetTextColor(colourOf(needed));

    const bool locked = CPartnerTeamMgr::Get().GetTeamLevel() < position;
    ShowCtrl(Label(kFirstLock + entry), locked);
    Find<CCtlAvtShow>(Format("eft%d", entry)).SetVisible(!locked).With([&](CCtlAvtShow& view) {
        view.StopEffectPreview();
        if (!locked && IsPartnerCard(prize.id)) view.ShowEffectPreview(DiamondRankEffect(prize.id), kEffectSize, false);
    });
    Find<CCtlLabel>(TipPart(entry, "level")).SetTextColor(locked ? kLackColor : kMetColor);
    ShowCtrl(Format("blackbg%d", entry), !locked);
    m_canExchange[static_cast<size_t>(entry)] = !locked;
}

void CPartnerRewardPage::HideEntry(int entry) {
    for (int i = 0; i < kRequirementsShown; ++i) {
        HideCtrl(Label(kFirstNeedPicture + kRequirementsShown * entry + i));
        HideCtrl(Label(kFirstNeedCount + kRequirementsShown * entry + i));
    }
    HideCtrl(Label(kFirstLock + entry));
    Find<CCtlAvtShow>(Format("eft%d", entry)).Hide().With([](CCtlAvtShow& view) { view.StopEffectPreview(); });
    HideCtrl(Format("blackbg%d", entry));
    HideCtrl(Format("btn_tip%d", entry));
    HideCtrl(Format("tip%d", entry));
}

void CPartnerRewardPage::FillRewardTip(int entry, int reward, int needed, int32_t neededKey) {
    const auto ranks = DiamondRanks();
    const DiamondRank rank =
        reward >= 0 && reward < std::ssize(ranks) ? ranks[static_cast<size_t>(reward)] : DiamondRank{};
    Find<CCtlLabel>(TipPart(entry, "name")).SetText(rank.name);
    Find<CCtlLabel>(TipPart(entry, "term")).SetText(rank.term);
    Find<CCtlLabel>(TipPart(entry, "level")).SetText(rank.teamLevel);
    Find<CCtlLabel>(TipPart(entry, "needs")).SetText(rank.needsFirst);
    Find<CCtlLabel>(TipPart(entry, "first")).SetText(rank.firstCount);
    Find<CCtlLabel>(TipPart(entry, "second")).SetText(rank.secondCount);
    const auto picture = Find(TipPart(entry, "pic")).SetVisible(needed >= 0);
    if (needed >= 0) picture.SetBackgroundFrames(GemFrame(neededKey));
}

void CPartnerRewardPage::OnRewardClick(int entry) {
    m_nSelection = entry;
    for (int other = 0; other < kEntries; ++other) ShowCtrl(Label(kFirstFrame + other), other == entry);
    FollowSelection();
}

void CPartnerRewardPage::FollowSelection() {
    if (m_nSelection >= 0) EnableCtrl("btn10", m_canExchange[static_cast<size_t>(m_nSelection)]);
}

void CPartnerRewardPage::OnPageClick(int step) {
    const int lastEnd = ListLength() - 1;
    if (step < 0 && m_nPageEnd > kEntries - 1) --m_nPageEnd;
    if (step > 0 && m_nPageEnd < lastEnd) ++m_nPageEnd;
    EnableCtrl("btn9", m_nPageEnd < lastEnd);
    EnableCtrl("btn8", m_nPageEnd > kEntries - 1);
    ShowRewards(CPartnerTeamMgr::Get().GetOwnTeam());
    FollowSelection();
}

void CPartnerRewardPage::OnExchangeClick() {
    if (m_nSelection < 0) return;
    // The entry stays selected: a second click asks for the same reward.
    const int position = GetFirstShown() + m_nSelection;
    if (position >= ListLength()) return;
    const std::string_view name = position < std::ssize(kRewardNames) ? kRewardNames[position] : "";
    Ask(MessageKind::OkCancel, Format("确定要兑换 %s 吗？", name), [this, position] { OnExchangeConfirm(position); });
}

void CPartnerRewardPage::OnExchangeConfirm(int position) const {
    if (position < ListLength()) CPartnerTeamMgr::RequestPrizeExchange(Prizes()[static_cast<size_t>(position)].id);
}

void CPartnerRewardPage::OnExchangeAck(const PartnerExchangeAck& ack) {
    CPartnerTeamMgr& partners = CPartnerTeamMgr::Get();
    if (partners.GetLastResult() != 0) return Notice(partners.GetNoticeText());
    Notice("恭喜！您已成功兑换心仪的道具！", [this] { OnExchangeNoticeClosed(); });
    Find<CCtlLabel>("lbl16").SetTextF("X %d", ack.exchangeCounters[0]);
    Find<CCtlLabel>("lbl17").SetTextF("X %d", ack.exchangeCounters[1]);
}

void CPartnerRewardPage::OnExchangeNoticeClosed() {
    Send(BagListReq{});
}
