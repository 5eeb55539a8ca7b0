/*
 * Draws two pages from CBabyMgr's records, one for breeding and naming, one for a born baby's
 * state, model and items. Load binds the controls, registers the reply handlers, asks the server
 * for the lists and then draws what is already held. Later changes go round the same way: a click
 * sends a request, a successful answer asks for the lists again, and their arrival redraws the
 * pages. m_nBreedSlot picks the record being bred, while m_nBornCount limits which records the
 * baby page may show. Update works beside this on the model's motion, the status request and the
 * speech bubble.
 */
#include "dialog/baby/BabyInfoDlg.h"

#include <algorithm>

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "2DControl/dialog/ResultTexts.h"
#include "avatar/AvatarPacks.h"
#include "avatar/CompanionBuilder.h"
#include "avatar/motion/MotionLists.h"
#include "data/item/BabyLevels.h"
#include "data/item/BabyMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/msg/Baby.h"
#include "sound/PlaySE.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

// Serves both as the born count at which breeding ends and as the m_nBreedSlot value that stands
// for no record.
constexpr int kBothBorn = 2;
constexpr std::string_view kBreedingPictures = "Baby\\", kClothesPictures = "BabyAvatar\\";
// Also the picture of the "FeedMale" control. Whether it is already loaded tells the constructor
// if the breeding folder is there.
constexpr std::string_view kProbePicture = "Baby\\FeedMale.an";
constexpr int32_t kBoy = 1100000;
constexpr int kBoyVoice = 330, kGirlVoice = 329;
constexpr uint32_t kStatusPeriodMs = 300000, kBubbleStepMs = 2000;
/// Below this a baby is tired: it rests in the view and says so in its bubble.
constexpr uint8_t kTiredBelow = 40;

struct BarLook {
    std::string_view bar;
    Color shadow;
};
// The bars whose text stays readable. "breedMale" and "breedFemale" are left out because BindBars
// makes their text transparent.
constexpr BarLook kTextBars[] = {
    {"breedTotal", 0xFF045C99}, {"exper", 0xFF99042B}, {"charm", 0xFF045C99}, {"thew", 0xFFB65100}};
constexpr Color kHiddenText = 0x00FFFFFF;
constexpr Color kCountShadow = 0xFF252525;

constexpr std::string_view kCharmTip = "携带宝宝游戏胜利增加1点宝宝魅力值，游戏失败扣除1点宝宝魅力值";

// The baby's replies show nothing for a code that they do not list.
const CResultTexts kFeedRefusals({{1, "对不起，宝宝的培育值已满"},
                                  {2, "对不起，宝宝当天的培育值已满"},
                                  {3, "对不起，您没有该道具"},
                                  {4, "对不起，宝宝信息错误"}},
                                 kOtherResultsPassInSilence);
const CResultTexts kNameRefusals({{1, "对不起，该宝宝已被领养"},
                                  {2, "对不起，该宝宝名称已存在"},
                                  {3, "对不起，存在非法字符"},
                                  {4, "对不起，您输入的宝宝名称长度有误"}},
                                 kOtherResultsPassInSilence);
const CResultTexts kCarryRefusals({{1, "对不起，该宝宝已被您的同居室友携带"},
                                   {2, "对不起，该宝宝不存在"},
                                   {3, "对不起，您的宝宝正处于昏迷状态，请至商店购买神奇大力丸"},
                                   {4, "对不起，您的宠物正在探险，无法携带宝宝"}},
                                  kOtherResultsPassInSilence);
const CResultTexts kLeaveRefusals({{1, "对不起，该宝宝已经被您的同居室友携带，无法进行操作"}},
                                  kOtherResultsPassInSilence);

// Zero has to be tested first, since it would also pass the next test. 1 to 40 reads as tired, 41
// to 90 as fresh, 91 and above as full of energy.
std::string_view StaminaTip(uint8_t stamina) {
    if (stamina == 0) return "昏迷中";
    if (stamina <= 40) return "很疲劳";
    if (stamina <= 90) return "神清气爽";
    return "精力旺盛";
}

// Shares kTiredBelow with Update, so the bubble complains exactly when the model shows its weak
// motion: 39 is tired, 40 is not.
std::string_view StaminaWords(uint8_t stamina) {
    if (stamina < kTiredBelow) return "我好累啊！";
    if (stamina <= 90) return "舞技不错继续加油~";
    return "我是超人，体力充沛～";
}

/// Empty where the stamina phrase is to stay.
std::string_view CharmWords(uint8_t charm, uint8_t stamina) {
    if (charm < 30) return "别惹我，我不爽了！";
    if (charm <= 70) return "心情不错，带我去跳舞吧~";
    // Charm 80 with stamina 71 gets the praise. With stamina 70 the result is empty, and
    // StepBubble leaves the earlier words standing.
    return stamina > 70 ? "光彩照人,魅力四射" : "";
}

// Clamps to the range that BindBars sets, because callers may pass more: parents' values of 80 and
// 70 add up to 150 and fill the bar at 100.
void SetBar(const CtlHandle<CCtlProgressBar>& bar, int position) {
    bar.Call(&CCtlProgressBar::SetPos, std::clamp(position, 0, 100));
}

// A current index within the baby count is taken as the sign that a list has arrived. The
// constructor uses it to decide whether its born count can stand.
bool HasBabyList() {
    return CBabyMgr::Get().GetCurrentIndex() < CBabyMgr::kBabyCount;
}

}  // namespace

// m_nBornCount is copied from m_nBreedSlot, which relies on the header declaring m_nBreedSlot
// first, as members are initialised in that order. The picture probe likewise has to run before
// the body loads the folder, or it would find the dialog's own pictures and the destructor would
// not release them.
CBabyInfoDlg::CBabyInfoDlg()
    : CDlgBase({.layout = "Baby\\BabyInfoDlg.xml", .closeButton = "close", .closeOnEscape = true}),
      m_nBreedSlot(CBabyMgr::Get().CountBorn()),
      m_nBornCount(m_nBreedSlot),
      m_bOwnsPictures(!CUIPicMgr::Get().HasPic(kProbePicture)),
      m_bCounted(HasBabyList()) {
    // The hall keeps the breeding page's folder; elsewhere the dialog brings it, and the clothes' pictures always.
    if (m_bOwnsPictures) CUIPicMgr::Get().LoadPics(kBreedingPictures);
    CUIPicMgr::Get().LoadPics(kClothesPictures);
}

// Mirrors the constructor: the breeding folder is unloaded only if this dialog loaded it, as
// another screen may still be drawing from it.
CBabyInfoDlg::~CBabyInfoDlg() {
    CUIPicMgr::Get().UnloadPics(kClothesPictures);
    if (m_bOwnsPictures) CUIPicMgr::Get().UnloadPics(kBreedingPictures);
}

// "MyBaby" starts disabled and is enabled by Refresh once a baby is born. The handlers are in
// place before the requests go out, so no answer can find them missing.
void CBabyInfoDlg::Load() {
    OnClick("OKclose", [this] { Close(); });
    Find<CCtlButton>("GetBaby").SetChecked(true);
    Find<CCtlButton>("MyBaby").SetChecked(false).Disable();
    OnClick("GetBaby", [this] { OnTab(false); });
    OnClick("MyBaby", [this] { OnTab(true); });
    BindBars();
    BindBreeding();
    BindBabyPage();
    ListenForReplies();

    Send(BabyListReq{});
    Send(BabyItemsReq{});
    // Draws from the records at hand without waiting for the answers, whose handlers repeat these
    // steps with the new data.
    ShowModel();
    Refresh();
    FillGrid();
}

void CBabyInfoDlg::BindBars() {
    for (const char* name : {"breedTotal", "breedMale", "breedFemale", "exper", "thew", "charm"}) {
        Find<CCtlProgressBar>(name).With([](CCtlProgressBar& bar) {
            bar.SetRange(0, 100);
            bar.SetPos(100);
        });
    }
    for (const BarLook& look : kTextBars) {
        Find<CCtlProgressBar>(look.bar).With([&](CCtlProgressBar& bar) {
            bar.GetLabel().SetTextColor(0xFFFFFFFF);
            bar.GetLabel().SetShadow(OutlineKind::Shadow, look.shadow);
        });
    }
    // The parents' figures are given in the tip of "breedTotal" instead.
    for (const char* name : {"breedMale", "breedFemale"})
        Find<CCtlProgressBar>(name).Call(&CCtlProgressBar::SetTextColor, kHiddenText);
    for (const char* name : {"Male", "Female"})
        Find<CCtlLabel>(name).Call(&CCtlLabel::SetShadow, OutlineKind::Shadow, kCountShadow);
    SetCtrlTip("breedTotal", "男: 0%  &  女: 0%");
    SetCtrlTip("charm", kCharmTip);
}

void CBabyInfoDlg::BindBreeding() {
    ShowCtrl("winGetbaby");
    Find("FeedMale").SetPicture(kProbePicture);
    Find("FeedFemale").SetPicture("Baby\\FeedFemale.an");
    OnClick("UseMale", [] { Send(BabyFeedReq{BabyFeedReq::kFatherItem}); });
    OnClick("UseFemale", [] { Send(BabyFeedReq{BabyFeedReq::kMotherItem}); });
    // Opening the naming window disables the page behind it, and CloseNaming enables it again. Any
    // way out of naming therefore has to pass through CloseNaming.
    OnClick("HaveBaby", [this] {
        DisableCtrl("winGetbaby");
        Find("wineditname").SetActive(true);
    });

    HideCtrl("wineditname");
    m_editName = Find<CCtlEdit>("Petname");
    m_editName.SetText("");
    OnClick("Changenameok", [this] { OnNameOk(); });
    OnClick("Changenamecancel", [this] { CloseNaming(); });
}

void CBabyInfoDlg::BindBabyPage() {
    HideCtrl("winBaby");
    Find<CCtlStatic>("winBaby").Call(&CCtlStatic::EnableWheelScroll, true);
    HideCtrl("Bubble");
    m_babyView = Find<CCtlAvtShow>("babyavt").With([](CCtlAvtShow& view) {
        view.SetLayoutMode(ShowLayout::Companion);
        view.SetViewScale(7);
        view.SetViewOffset(5, 112, 0);
        view.SetVisible(true);
    });
    OnClick("Pre", [this] { StepBaby(-1); });
    OnClick("Next", [this] { StepBaby(1); });
    // The baby is looked up at the click rather than captured, because paging and new lists change
    // which record is shown.
    OnClick("take", [this] {
        if (const CBabyInfo* baby = ShownBaby()) Send(BabyCarryReq{baby->m_nCode});
    });
    OnClick("untake", [this] {
        if (const CBabyInfo* baby = ShownBaby()) Send(BabyLeaveReq{baby->m_nCode});
    });
    // The grid gets a lookup instead of a pointer, so it follows m_nCurBaby and does not hold on
    // to a record.
    m_grid.Bind([this] { return ShownBaby(); });
}

// Each handler with a result code hands a nonzero one to its refusal table and stops there. On
// success the records are not edited here: the lists are requested again and OnBabyList or the
// items handler redraws.
void CBabyInfoDlg::ListenForReplies() {
    OnMessage(this, &CBabyInfoDlg::OnBabyList);
    OnMessage<BabyItemsAck>([this] {
        Refresh();
        FillGrid();
    });
    // Feeding changes both the parents' values and the number of breeding items left, hence both
    // requests.
    OnMessage<BabyFeedAck>([](const BabyFeedAck& ack) {
        if (ack.result != 0) return (void)kFeedRefusals.Show(ack.result);
        Send(BabyListReq{});
        Send(BabyItemsReq{});
    });
    OnMessage<BabyNameAck>([this](const BabyNameAck& ack) {
        if (ack.result != 0) return (void)kNameRefusals.Show(ack.result);
        // An answer that no naming asked for cannot count a third baby.
        m_nBreedSlot = std::min(m_nBreedSlot + 1, kBothBorn);
        // Both counts have to move here, since OnBabyList recounts only when no earlier list had
        // been counted. After a first naming they go from 0 to 1, so the next record is bred and
        // the new baby can be shown.
        m_nBornCount = std::min(m_nBornCount + 1, kBothBorn);
        Send(BabyListReq{});
    });
    OnMessage<BabyCarryAck>([this](const BabyCarryAck& ack) {
        if (ack.result != 0) return (void)kCarryRefusals.Show(ack.result);
        // Switches the buttons at once; the list requested next then confirms the state from the
        // record.
        ShowCarried(true);
        Send(BabyListReq{});
    });
    OnMessage<BabyLeaveAck>([this](const BabyLeaveAck& ack) {
        if (ack.result != 0) return (void)kLeaveRefusals.Show(ack.result);
        ShowCarried(false);
        Send(BabyListReq{});
    });
    OnMessage(this, &CBabyInfoDlg::OnStatus);
}

// A failed answer leaves the display as it was, while an empty list closes the dialog.
// std::exchange returns the old m_bCounted and sets it, so the born count is taken from CBabyMgr
// at most once here and later changes come from the naming answer.
void CBabyInfoDlg::OnBabyList(const BabyListAck& ack) {
    if (ack.result != 0) return;
    if (ack.babies.empty()) {
        Notice("对不起，宝宝信息错误");
        return Close();
    }
    // Opened before the first list had come: the babies are counted from this one.
    if (!std::exchange(m_bCounted, true)) m_nBreedSlot = m_nBornCount = CBabyMgr::Get().CountBorn();
    ShowModel();
    Refresh();
    FillGrid();
}

void CBabyInfoDlg::OnTab(bool babyPage) {
    ShowCtrl("winGetbaby", !babyPage);
    ShowCtrl("winBaby", babyPage);
    Find<CCtlButton>("GetBaby").SetChecked(!babyPage);
    Find<CCtlButton>("MyBaby").SetChecked(babyPage);
    if (babyPage) PlayVoice();
}

// Returns a pointer into CBabyMgr's records, or null when m_nCurBaby is not below the born count,
// as with no baby born. Callers test it and fetch it anew each time instead of storing it.
const CBabyInfo* CBabyInfoDlg::ShownBaby() const {
    if (m_nCurBaby < 0 || m_nCurBaby >= m_nBornCount) return nullptr;
    return &CBabyMgr::Get().GetBabies()[static_cast<size_t>(m_nCurBaby)];
}

// The breeding page is redrawn in every case. The baby page needs a born baby, and the first one
// found unlocks its tab.
void CBabyInfoDlg::Refresh() {
    RefreshBreeding();
    if (m_nBornCount == 0) return;
    EnableCtrl("MyBaby");
    RefreshShownBaby();
}

void CBabyInfoDlg::RefreshBreeding() {
    const auto total = Find<CCtlProgressBar>("breedTotal");
    // Has to come before the record is fetched, because slot 2 stands for no record to breed.
    if (m_nBreedSlot >= kBothBorn) {
        for (const char* bar : {"breedTotal", "breedMale", "breedFemale"}) SetBar(Find<CCtlProgressBar>(bar), 0);
        total.SetTipText("男: 0/100    女: 0/100");
        DisableCtrl("HaveBaby");
        return;
    }
    const CBabyInfo& bred = CBabyMgr::Get().GetBabies()[static_cast<size_t>(m_nBreedSlot)];
    const int father = bred.m_byFatherValue, mother = bred.m_byMotherValue;
    SetBar(total, father + mother);
    total.SetTipText(Format("男:%d/100    女:%d/100", father, mother));
    SetBar(Find<CCtlProgressBar>("breedMale"), father);
    // The mother's bar is set to the sum, not to her share: with 30 and 45 the bars stand at 30
    // and 75, and the stretch between them is hers.
    SetBar(Find<CCtlProgressBar>("breedFemale"), father + mother);
    // Only the sum counts, however the parents share it: 60 and 40 suffice, 60 and 39 do not.
    EnableCtrl("HaveBaby", father + mother >= 100);
}

void CBabyInfoDlg::RefreshShownBaby() {
    const CBabyInfo* baby = ShownBaby();
    if (!baby) return;
    // Any value other than 1 is shown as not carried.
    ShowCarried(baby->m_byCarried == 1);
    Find<CCtlLabel>("BabyName").SetText(baby->m_szName);
    SetBar(Find<CCtlProgressBar>("exper"), LevelExpPercent(baby->m_byLevel, baby->m_wExp));
    SetCtrlTip("exper", Format("LV: %d", baby->m_byLevel));
    SetBar(Find<CCtlProgressBar>("thew"), baby->m_byStamina);
    SetCtrlTip("thew", StaminaTip(baby->m_byStamina));
    SetBar(Find<CCtlProgressBar>("charm"), baby->m_byCharm);
    SetCtrlTip("charm", kCharmTip);
}

// Keeps "take" and "untake" opposite, so exactly one of them can be clicked.
void CBabyInfoDlg::ShowCarried(bool carried) {
    EnableCtrl("take", !carried);
    EnableCtrl("untake", carried);
    ShowCtrl("iftake", carried);
}

void CBabyInfoDlg::ShowModel() {
    const CBabyInfo* shown = ShownBaby();
    if (!shown) return;
    // The model is built from a copy, so nothing done while building it can reach CBabyMgr's
    // record.
    CBabyInfo baby = *shown;
    const CPackScope pack(AvatarPack::kBabies);
    m_babyView.With([&](CCtlAvtShow& view) { view.SetModelNode(CreateBabyAvatar(baby)); });
}

void CBabyInfoDlg::ShowBreedingItems() {
    const CBabyMgr& babies = CBabyMgr::Get();
    Find<CCtlLabel>("Male").SetNumber(babies.GetFatherItemCount());
    Find<CCtlLabel>("Female").SetNumber(babies.GetMotherItemCount());
    // With both babies born there is nothing left to feed, so the buttons stay disabled even while
    // items remain.
    const bool breeding = m_nBornCount != kBothBorn;
    EnableCtrl("UseMale", babies.GetFatherItemCount() != 0 && breeding);
    EnableCtrl("UseFemale", babies.GetMotherItemCount() != 0 && breeding);
}

void CBabyInfoDlg::FillGrid() {
    ShowBreedingItems();
    m_grid.Fill();
}

void CBabyInfoDlg::StepBaby(int step) {
    if (m_nBornCount <= 1) return;
    // Adding the count keeps the dividend from going negative, where % would give -1 and ShownBaby
    // null. From baby 0 of 2, a step back gives (0 - 1 + 2) % 2 = 1.
    m_nCurBaby = (m_nCurBaby + step + m_nBornCount) % m_nBornCount;
    Refresh();
    ShowModel();
    PlayVoice();
}

void CBabyInfoDlg::PlayVoice() const {
    if (const CBabyInfo* baby = ShownBaby()) PlaySE(baby->m_nKind == kBoy ? kBoyVoice : kGirlVoice);
}

// The name is read before CloseNaming clears the field. The window closes whether the name was
// sent or rejected, and the server's verdict arrives later through BabyNameAck.
void CBabyInfoDlg::OnNameOk() {
    const std::string name = m_editName.GetText();
    // With both babies born there is no record left to name.
    if (m_nBreedSlot < kBothBorn) {
        // A name is acceptable when the filter hands it back unchanged; any replacement marks it
        // as forbidden.
        if (m_filter.Filter(name) == name) {
            Send(BabyNameReq{CBabyMgr::Get().GetBabies()[static_cast<size_t>(m_nBreedSlot)].m_nCode, name});
        } else {
            Notice("宝宝名含有非法字符");
        }
    }
    CloseNaming();
}

void CBabyInfoDlg::CloseNaming() {
    m_editName.SetText("");
    HideCtrl("wineditname");
    EnableCtrl("winGetbaby");
}

// Sets the motion on every call, so a new stamina value or another shown baby takes effect without
// its handler having to tell the view.
void CBabyInfoDlg::Update() {
    if (const CBabyInfo* baby = ShownBaby()) {
        const CPackScope pack(MotionPack::kBaby);
        const int motions = static_cast<int>(baby->m_byStamina >= kTiredBelow ? BabyList::Wait : BabyList::Weak);
        m_babyView.Call(&CCtlAvtShow::SetBaby, motions, baby->m_nKind, true, true);
    }
    AskStatus();
    if (m_bBubblePending) StepBubble();
}

void CBabyInfoDlg::AskStatus() {
    // The stamp lives in CBabyMgr and outlasts the dialog, so reopening it does not start the five
    // minutes afresh.
    if (!LocalTime().CheckElapsed(CBabyMgr::Get().m_dwStatusStamp, kStatusPeriodMs, true)) return;
    const CBabyInfo* baby = ShownBaby();
    const CPlayerInfo* own = OwnPlayer();
    // The status is asked for only while the shown baby is the one whose code the player's own
    // record carries.
    if (baby && own && baby->m_nCode == own->m_nBabyCode) Send(BabyStatusReq{});
}

// Every status answer starts the bubble, tired or not. The step is left alone, so an answer during
// a running bubble does not restart it.
void CBabyInfoDlg::OnStatus(const BabyStatusAck& ack) {
    if (ack.tired) Notice("您的宝宝已经很疲劳了，赶快回复他(她)的体力吧！");
    m_bBubblePending = true;
}

// Runs through four steps: 1 shows the bubble, 2 sets the stamina words, 3 may replace them with
// the charm words, 4 clears and hides it. Steps 2 to 4 each wait for kBubbleStepMs to pass; until
// then the call returns without changing anything.
void CBabyInfoDlg::StepBubble() {
    if (m_nBubbleStep == 1) {
        ShowCtrl("Bubble");
        m_nBubbleStep = 2;
        return;
    }
    if (!LocalTime().CheckElapsed(m_dwBubbleStamp, kBubbleStepMs, true)) return;
    const CBabyInfo* baby = ShownBaby();
    const auto text = Find<CCtlLabel>("labeltext");
    // The step advances before its case runs, so a missing baby skips the words but still lets the
    // bubble reach its end.
    switch (m_nBubbleStep++) {
    case 2:
        if (baby) text.SetText(StaminaWords(baby->m_byStamina));
        break;
    case 3:
        if (!baby) break;
        if (const std::string_view words = CharmWords(baby->m_byCharm, baby->m_byStamina); !words.empty())
            text.SetText(words);
        break;
    default:
        text.SetText("");
        HideCtrl("Bubble");
        // Overwrites the value that the switch has just advanced, so the next status answer begins
        // at step 1 again.
        m_nBubbleStep = 1;
        m_dwBubbleStamp = 0;
        m_bBubblePending = false;
    }
}
