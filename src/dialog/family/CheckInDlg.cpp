/*
 * Shows which family members have signed in today and carries the player's own sign-in from the
 * button to the seal animation. Load asks the server for the member list, whose parts gather in
 * m_members; after the last part SplitCheckIns sorts them into m_lists, and FillPage and
 * ShowLabels draw from there. A successful sign-in starts the seal's flight and asks for the list
 * again, so the rows and the percentage follow the server's answer. OnSignIn leaves the seal's
 * lift-off to Update through m_bSealPending and m_dwSignedInAt. The free functions hold the date,
 * paging and percentage rules apart from the controls.
 */
#include "dialog/family/CheckInDlg.h"

#include <algorithm>

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlNumLabel.h"
#include "2DControl/dialog/ResultTexts.h"
#include "2DControl/effects/AnimationEffect.h"
#include "data/family/FamilyMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "sound/PlaySE.h"
#include "system/InstanceMgr.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr std::string_view kPictures = "CheckInDlg\\", kProbePicture = "CheckInDlg\\seal.an";
constexpr Color kLabelShadow = 0xFF6146C5;
constexpr int kSealSound = 253;
/// How long the seal stays on the board before it lifts again.
constexpr uint32_t kSealRestMs = 1200;
constexpr int32_t kEveryoneSigned = 100;

// The other results of a signing in show nothing.
const CResultTexts kSignInRefusals({{-1, "数据库错误"},
                                    {-2, "你不是该家族成员"},
                                    {-3, "你已经签过到！"},
                                    {-4, "对不起，您刚加入家族，当天内不能签到"},
                                    {-5, "在线10分钟以上才可签到，请稍后再来吧~"}},
                                   kOtherResultsPassInSilence);

// Without a player record the id is 0, and the requests below go out with that.
int32_t OwnFamilyId() {
    const CPlayerInfo* own = OwnPlayer();
    return own ? own->m_nFamilyId : 0;
}

}  // namespace

int32_t CheckInTimeValue(std::string_view stamp, bool dayOnly) {
    constexpr size_t kDigits = 14;
    // The digits are checked before anything is parsed, so number() can subtract '0' without
    // looking at each character again.
    if (stamp.size() != kDigits || !std::ranges::all_of(stamp, [](char c) { return c >= '0' && c <= '9'; })) return 0;
    if (stamp == kNeverSignedIn) return 0;
    const auto number = [stamp](size_t from, size_t length) {
        uint32_t value = 0;
        for (char digit : stamp.substr(from, length)) value = value * 10 + static_cast<uint32_t>(digit - '0');
        return value;
    };
    // Each month counts as 31 days and each year as 372. The result is not a calendar day count,
    // but a later date always gives a larger number, which is all that the comparison needs.
    const uint32_t day = (number(0, 4) * 12 + number(4, 2)) * 31 + number(6, 2);
    const uint32_t hour = dayOnly ? 0 : number(8, 2), minute = dayOnly ? 0 : number(10, 2);
    const uint32_t second = dayOnly ? 0 : number(12, 2);
    constexpr uint32_t kEpochMinutes = 2381824;
    // The last multiplication passes 32 bits, so the sum stays unsigned, where wrapping is well
    // defined, and becomes signed only at the end. For 20120712000000 the day is 748693, the
    // minutes with the constant are 1080499744, and times 60 they wrap to 405475200.
    return static_cast<int32_t>(((day * 24 + hour) * 60 + minute + kEpochMinutes) * 60 + second);
}

CheckInLists SplitCheckIns(const std::vector<CheckInMember>& members, int32_t todayValue, std::string_view ownName) {
    CheckInLists lists;
    for (const CheckInMember& member : members) {
        // The stamp is taken with its time of day and compared with today's midnight, so a sign-in
        // at exactly 00:00:00 already counts for today.
        if (CheckInTimeValue(member.signedAt) < todayValue) {
            lists.toSignIn.push_back(member);
            continue;
        }
        lists.signedIn.push_back(member);
        if (member.name == ownName) lists.ownSignedIn = true;
    }
    return lists;
}

// An exact multiple of five must not add an empty last page: 10 members give 2 - 1 = 1, while 11
// give 2. The count > 0 test keeps an empty list at 0 instead of -1.
int LastCheckInPage(size_t count) {
    const int pages = static_cast<int>(count / kCheckInRowsPerPage);
    return count > 0 && count % kCheckInRowsPerPage == 0 ? pages - 1 : pages;
}

// The zero only pads numbers below ten; 100 members are written with all three digits.
std::string CheckInScaleText(size_t signedIn, size_t all) {
    const auto part = [](size_t n) { return Format(n < 10 ? "0%d" : "%d", static_cast<int>(n)); };
    return part(signedIn) + "/" + part(all);
}

// Multiplying before dividing keeps the fraction: 7 of 12 gives 700 / 12 = 58, where dividing
// first would give 0.
int CheckInPercent(size_t signedIn, size_t all) {
    return all == 0 ? 0 : static_cast<int>(signedIn * 100 / all);
}

// Failed answers and details of other families are dropped, so looking at another family cannot
// overwrite the own record. Nothing is redrawn here; the board reads the new popularity at its
// next ShowLabels.
void AdoptOwnFamilyDetail(const FamilyDetailAck& ack) {
    if (ack.result == 0 && ack.family.id == OwnFamilyId()) CFamilyMgr::Get().AdoptOwnDetail(ack.family, false);
}

CCheckInDlg::CCheckInDlg()
    : CDlgBase({.layout = "CheckInDlg\\CheckInDlg.xml"}), m_bOwnsPictures(!CUIPicMgr::Get().HasPic(kProbePicture)) {
    // The family room brings the board's pictures; opened elsewhere, the dialog brings them itself.
    if (m_bOwnsPictures) CUIPicMgr::Get().LoadPics(kPictures);
}

// The flag was settled before the constructor loaded anything, so the unload matches that load.
// Pictures that were already there stay for whoever brought them.
CCheckInDlg::~CCheckInDlg() {
    if (m_bOwnsPictures) CUIPicMgr::Get().UnloadPics(kPictures);
}

void CCheckInDlg::Load() {
    for (const char* name : {"BnLeaveCheckInDlg", "BnCloseCheckInDlg", "BnSignIn"}) {
        Find<CCtlButton>(name).Call(&CCtlButton::EnableHoverSound, true);
    }
    OnClick("BnLeaveCheckInDlg", [this] { Close(); });
    OnClick("BnCloseCheckInDlg", [this] { Close(); });
    OnClick("BnSignIn", [] {
        Send(FamilySignInReq{});
        ShowWaiting("请稍候……");
    });
    m_tabs.Bind({"CBToSignIn", "CBSignedIn"}, [this](int tab) { ShowTab(static_cast<Tab>(tab)); });
    m_tabs.Select(static_cast<int>(Tab::SignedIn));
    for (const char* name : {"LabelCurDate", "LabelPoplarity", "LabelScale"}) {
        Find<CCtlLabel>(name).Call(&CCtlLabel::SetShadow, OutlineKind::Thin, kLabelShadow);
    }
    for (const char* name : {"allSigned", "LabelSeal4CheckIn", "LabelEffect_CI", "LabelMarkingOfSeal", "LabelSeals"}) {
        HideCtrl(name);
    }
    Find<CCtlNumLabel>("NumLabelScale").Call(&CCtlNumLabel::SetNumber, 0);
    m_list = Find<CCtlReportList>("FamMemberList");
    m_list.With([](CCtlReportList& list) {
        list.SetMultiSelect(false);
        list.EnableDoubleClick(false);
        list.SetEnabled(false);
    });
    m_scroll = Find<CCtlScrollBar>("scoll_inCheckInDlg");
    m_scroll.With([](CCtlScrollBar& bar) {
        bar.SetRange(0, 0);
        bar.SetPos(0);
        bar.SetPageSize(kCheckInRowsPerPage);
        bar.EnableMouseWheel(true);
    });
    // One step of the bar is a whole page of five members, not one row, so its position serves
    // directly as the page number.
    Listen(m_scroll, &CCtlScrollBar::OnPosChanged, [this] {
        FillPage();
        ShowLabels();
    });
    OnEffectFinish("TransFormSealMovingCome", [this] { OnSealLanded(); });
    OnEffectFinish("TransFormSealMovingGo", [this] { HideCtrl("LabelSeal4CheckIn"); });

    // The handlers are in place before the list is requested, so that no part of the answer can
    // arrive unheard.
    OnMessage<FamilyDetailAck>(AdoptOwnFamilyDetail);
    OnMessage(this, &CCheckInDlg::OnListPart);
    OnMessage(this, &CCheckInDlg::OnSignIn);
    Send(FamilyCheckInListReq{OwnFamilyId()});
    ShowWaiting("请稍候……");
}

// Starts the seal's departure once per sign-in. The rest is measured from the moment the answer
// was handled in OnSignIn, not from the landing, so the flight onto the board is part of it.
void CCheckInDlg::Update() {
    if (!m_bSealPending || !LocalTime().HasElapsed(m_dwSignedInAt, kSealRestMs)) return;
    const auto stamp = Find("LabelSeals");
    const CAnimationEffect* stamping = stamp ? stamp.Get()->GetBackground() : nullptr;
    // The moving seal takes the place of the stamped one only when the stamping effect is over or
    // there is none.
    if (!stamping || stamping->HasEnded()) {
        HideCtrl("LabelSeals");
        ShowCtrl("LabelSeal4CheckIn");
    }
    for (const char* effect : {"ScaleSealLeave", "TransFormSealMovingGo"}) FindEffect(effect).Restart();
    ShowCtrl("LabelEffect_CI");
    // Without this the departure effects would restart at every later update.
    m_bSealPending = false;
}

// Gathers a list that may come in several parts. The first part sets the day and empties the old
// members; nothing is sorted or drawn until a part arrives with `more` unset, and the waiting box
// stays until then.
void CCheckInDlg::OnListPart(const FamilyCheckInListAck& ack) {
    if (ack.first) {
        m_strToday = ack.today;
        m_nTodayValue = CheckInTimeValue(ack.today, true);
        m_members.clear();
    }
    m_members.insert(m_members.end(), ack.members.begin(), ack.members.end());
    if (ack.more) return;
    m_lists = SplitCheckIns(m_members, m_nTodayValue, OwnName());
    if (m_lists.ownSignedIn) {
        HideCtrl("BnSignIn");
        ShowCtrl("LabelMarkingOfSeal");
    }
    // Each complete list brings the board back to the signed-in tab, also when it was requested
    // again after a sign-in.
    m_tab = Tab::SignedIn;
    FillPage();
    ShowLabels();
    CQelUIMgr::Get().CloseMessageBox();
}

void CCheckInDlg::OnSignIn(const FamilySignInAck& ack) {
    // The waiting box goes first, so that closing it cannot take away the text of a refusal shown
    // afterwards.
    CQelUIMgr::Get().CloseMessageBox();
    if (ack.result != 0) {
        kSignInRefusals.Show(ack.result);
        return;
    }
    // On success the answer's text is the server's stamp for the day, so the board does not depend
    // on the local clock for the date.
    m_strToday = ack.text;
    m_nTodayValue = CheckInTimeValue(ack.text, true);
    for (const char* effect : {"TransFormSealMovingCome", "ScaleSealCome", "AlphaBlendCome"}) {
        FindEffect(effect).Restart();
    }
    ShowCtrl("LabelSeal4CheckIn");
    // These two values arm Update; the time must be set along with the flag, or the rest would be
    // measured from an earlier sign-in.
    m_dwSignedInAt = LocalTime().Now();
    m_bSealPending = true;
    HideCtrl("BnSignIn");
    if (const CPlayerInfo* own = OwnPlayer()) Send(FamilyDetailReq{own->m_szFamilyName});
    // m_lists still holds the state before the sign-in. The player moves to the signed-in rows
    // only when this answer has come in through OnListPart.
    Send(FamilyCheckInListReq{OwnFamilyId()});
    ShowWaiting("请稍候……");
}

// Runs when the arriving seal's movement ends: the moving label gives way to the permanent mark
// and to the stamping effect, the same effect that Update later asks whether it has ended.
void CCheckInDlg::OnSealLanded() {
    HideCtrl("LabelSeal4CheckIn");
    PlaySE(kSealSound);
    ShowCtrl("LabelMarkingOfSeal");
    ShowCtrl("LabelSeals");
    Find("LabelSeals").With([](CCtlBase& seal) {
        if (CAnimationEffect* stamping = seal.GetBackground()) stamping->Restart();
    });
}

void CCheckInDlg::ShowTab(Tab tab) {
    // The tab is set before the bar moves, because a change of position calls FillPage, which
    // chooses its list by m_tab.
    m_tab = tab;
    m_scroll.Call(&CCtlScrollBar::SetPos, int64_t{0});
    FillPage();
    ShowLabels();
}

void CCheckInDlg::FillPage() {
    m_tabs.Select(static_cast<int>(m_tab));
    const std::vector<CheckInMember>& shown = m_tab == Tab::SignedIn ? m_lists.signedIn : m_lists.toSignIn;
    // A shorter list than the page showed moves the bar back, and the page that it then stands on is the one filled.
    // The bar is only moved when its range or place changes, as a move fills the page again.
    m_scroll.With([&](CCtlScrollBar& bar) {
        // The old position is read before the range changes. From page 2 of 11 members to a list
        // of 5, last is 0 and the bar goes to min(2, 0) = 0.
        const int last = LastCheckInPage(shown.size()), before = bar.GetPos();
        if (bar.GetMax() == last && bar.GetMin() == 0) return;
        bar.SetRange(0, last);
        bar.SetPos(std::min(before, last));
    });
    CCtlReportList* list = m_list.Get();
    // Moving the bar above can run this whole method once more from inside. Emptying the list here
    // keeps the outer pass from adding the same rows twice.
    if (list) list->DeleteAllItems();
    const int page = m_scroll ? m_scroll.Get()->GetPos() : 0;
    for (int i = 0; list && i < kCheckInRowsPerPage; ++i) {
        // On page 2 the first row has index 2 * 5 + 0 = 10 and is numbered 11, so the numbers run
        // on across pages.
        const size_t index = static_cast<size_t>(page) * kCheckInRowsPerPage + static_cast<size_t>(i);
        if (index >= shown.size()) break;
        const CheckInMember& member = shown[index];
        const CPlayerRow row(list, list->InsertItem(Format("%d", static_cast<int>(index + 1))));
        row.SetLevelCell(1, member.level, kCheckInLevels);
        row.SetNameCell(2, member.name, member.level, kCheckInLevels);
        row.SetText(3, FamilyDateText(member.signedAt));
    }
}

void CCheckInDlg::ShowLabels() {
    const size_t signedIn = m_lists.signedIn.size(), all = m_members.size();
    Find<CCtlLabel>("LabelScale").Call(&CCtlLabel::SetText, CheckInScaleText(signedIn, all));
    const int percent = CheckInPercent(signedIn, all);
    Find<CCtlNumLabel>("NumLabelScale").Call(&CCtlNumLabel::SetNumber, percent);
    // The percentage is rounded down, so 100 means that nobody is missing: 199 of 200 gives 99. An
    // empty family has 0 and does not count as complete.
    const bool everyone = percent == kEveryoneSigned;
    ShowCtrl("NumLabelScale", !everyone);
    ShowCtrl("percentSn", !everyone);
    ShowCtrl("allSigned", everyone);
    Find<CCtlLabel>("LabelCurDate").Call(&CCtlLabel::SetText, FamilyDateText(m_strToday, false));
    Find<CCtlLabel>("LabelPoplarity").Call(&CCtlLabel::SetNumber, CFamilyMgr::Get().m_ownFamily.popularity);
}
