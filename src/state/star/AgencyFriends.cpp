/*
 * Lets the player page through friends' agencies, visit one and help its studying stars. The
 * friend list gives the names, one page of names is sent to the server, and the returned companies
 * are stored by name and drawn as figures with a button. Choosing one makes it the company on
 * screen and reloads the screen; StartVisit then asks for the friend's stars, whose reply fills
 * the star table, the production clocks and the help window. The page's range is kept in
 * CSuperStarData between request and reply, and what is on screen is decided by the screen's
 * company.
 */
#include "state/star/AgencyFriends.h"

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/dialog/ResultTexts.h"
#include "avatar/AvatarBuilder.h"
#include "avatar/AvatarPacks.h"
#include "avatar/view/CtlAvtShow.h"
#include "avatar/view/StarModel.h"
#include "data/player/DressInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/star/AgencyTimers.h"
#include "data/star/SuperStarCompanyMgr.h"
#include "data/star/SuperStarData.h"
#include "net/msg/Friend.h"
#include "state/star/StateSuperStar.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"

using namespace Ctl2D;

namespace {

constexpr float kViewScale = 9.0f;
constexpr Vec3 kFriendViewOffset{0, -200, 0};
/// The look's slot that the friend's figure leaves empty.
constexpr size_t kBareSlot = 8;
constexpr uint8_t kMaleFigureHeight = 110, kOtherFigureHeight = 90;
/// Where the five look codes of a company row go, in their order.
constexpr std::array<size_t, 5> kLookSlots = {1, 2, 3, 5, 0};

const CResultTexts kStealTexts{{CollectAck::kStolenAlready, "已经偷过了该好友明星制作的产品，不能再偷"},
                               {CollectAck::kTooFewLeft, "该产品所剩无几，请手下留情..."},
                               {CollectAck::kNoShelf, "您没有货架可以摆放该产品，不能偷取"}};
const CResultTexts kHelpTexts{{3, "今天该好友处获得的满意值已满，不能再帮助该好友"},
                              {6, "满意度已到上限！不能帮助好友！"}};

}  // namespace

SuperStarCompanyInfo MakeFriendCompany(const FriendCompanyRow& row) {
    SuperStarCompanyInfo company;
    company.ownerName = row.owner;
    company.level = row.level;
    company.customerCount = row.customerCount;
    company.extraA = row.extraA;
    company.extraB = row.extraB;
    company.extraC = row.extraC;
    company.extraD = row.extraD;
    // The row's codes are not in slot order: look[0] goes to slot 1, look[3] to slot 5 and look[4]
    // to slot 0.
    for (size_t i = 0; i < kLookSlots.size(); ++i) company.look[kLookSlots[i]] = row.look[i];
    for (const int32_t code : row.more) {
        const std::optional<size_t> slot = AvatarSlotOfItem(code);
        // These codes come after the five and replace one that is already in the same slot. A code
        // without a slot, or with one beyond the look, is dropped.
        if (slot && *slot < company.look.size()) company.look[*slot] = code;
    }
    return company;
}

CPlayerInfo DressFriendFigure(const CPlayerInfo& cached, const SuperStarCompanyInfo& company) {
    // Works on a copy, so the cached player keeps the equipment and body size it had.
    CPlayerInfo figure = cached;
    // Stops at the shorter of the two arrays, so a difference in their sizes cannot lead past
    // either end.
    for (size_t slot = 0; slot < company.look.size() && slot < figure.m_anEquip.size(); ++slot) {
        figure.m_anEquip[slot] = company.look[slot];
    }
    // Emptied after the loop, since the company's look may have filled this slot.
    figure.m_anEquip[kBareSlot] = kNoItem;
    figure.m_byBodySize = figure.m_bySex == kMale ? kMaleFigureHeight : kOtherFigureHeight;
    return figure;
}

CAgencyFriends::CAgencyFriends(CStateSuperStar& screen) : CUiComponent(screen), m_screen(screen) {
    OnMessage(this, &CAgencyFriends::OnFriendList);
    OnMessage(this, &CAgencyFriends::OnFriendCompanies);
    OnMessage(this, &CAgencyFriends::OnFriendStars);
    OnMessage(this, &CAgencyFriends::OnHelped);
    // Texts are shown only while a friend's agency is on screen; for the player's own agency the
    // reply passes without one here.
    OnMessage<CollectAck>([this](const CollectAck& ack) {
        if (!m_screen.IsOwnAgency()) kStealTexts.Show(ack.result);
    });
}

void CAgencyFriends::Bind() {
    OnClick("Friend_btn", [] { Send(FriendListReq{}); });
    m_pager.Bind({.previous = "Pre_btn", .next = "Next_btn", .label = "Page_Label", .labelFormat = "%d / %d"},
                 [this] { OnPageTurned(); });
    OnClickEach("FriendCheck_%d", kPageSize, [this](int entry) { Visit(entry); });
    OnClick("Left_btn", [this] { StepStudyingStar(false); });
    OnClick("Right_btn", [this] { StepStudyingStar(true); });
    OnClick("HelpStudy_btn", [this] {
        // The request names the star under the table's cursor; without one nothing is sent and the
        // buttons stay usable.
        StarInfo* star = CSuperStarData::Get().StarsOf(OwnerOnScreen()).GetCursorStar();
        if (!star) return;
        Send(HelpStudyReq{OwnerOnScreen(), star->name});
        // The buttons stay off until OnHelped turns them on again, which holds back a second
        // request and keeps the player from stepping to another star meanwhile.
        EnableHelpButtons(false);
    });
    // A layout starts every entry enabled and empty; until a page arrives none of them is a friend to visit.
    ClearEntries();
}

void CAgencyFriends::StartVisit() {
    // Visit has already set the company, so the screen's company is the friend's by now. The
    // street is built and given blank customers first; they start to walk once the stars arrive in
    // OnFriendStars.
    const SuperStarCompanyInfo* company = m_screen.Company();
    if (!company) return;
    m_screen.Street().BuildStreetScene();
    m_screen.Street().FillBlankCustomers(company->customerCount);
    Send(FriendStarsReq{company->ownerName});
}

// Returns an empty name when no company is on screen.
std::string CAgencyFriends::OwnerOnScreen() const {
    const SuperStarCompanyInfo* company = m_screen.Company();
    return company ? company->ownerName : std::string();
}

void CAgencyFriends::OnFriendList(const FriendListAck& ack) {
    if (!m_screen.Company()) return;
    CSuperStarData& data = CSuperStarData::Get();
    // The old names and companies go before the result is checked, so a failed reply leaves an
    // empty list instead of an outdated one.
    CSuperStarCompanyMgr::Get().ClearFriendCompanies();
    data.friends.clear();
    if (ack.result != 0) return;
    CPlayerInfoMgr::Get().m_nFriendCount = static_cast<int32_t>(ack.friends.size());
    for (const FriendRow& row : ack.friends) data.AddFriend(row.name);
    if (ack.friends.empty()) {
        Notice("您目前没有好友");
        return;
    }
    // A new list starts on its first page; the figures appear when the companies for that page
    // arrive.
    data.friendPage = 0;
    RequestFriendPage();
}

void CAgencyFriends::RequestFriendPage() {
    CSuperStarData& data = CSuperStarData::Get();
    const std::vector<std::string> friends = data.friends;
    if (friends.empty()) return;
    const int count = static_cast<int>(friends.size());
    // Clamping keeps an outdated page number within the list. If a page held 6 entries, page 2 of
    // 14 friends would run from 12 up to but not including 14, two names.
    const int first = std::clamp(data.friendPage * kPageSize, 0, count);
    const int last = std::min(first + kPageSize, count);
    // ShowFriendPage draws from this range when the reply comes, so it is stored along with
    // sending the request.
    data.friendFirst = first;
    data.friendLast = last;
    Send(FriendCompaniesReq{{friends.begin() + first, friends.begin() + last}});
}

void CAgencyFriends::OnFriendCompanies(const FriendCompaniesAck& ack) {
    if (ack.result != 0) return;
    for (const FriendCompanyRow& row : ack.companies)
        CSuperStarCompanyMgr::Get().AddFriendCompany(MakeFriendCompany(row));
    // Drawn after all rows are stored, because the page looks its companies up by name.
    ShowFriendPage();
    HideCtrl("Win_HelpStudy");
}

void CAgencyFriends::ClearEntries() {
    for (int j = 0; j < kPageSize; ++j) {
        HideCtrl(Format("FriendAvt_%d", j));
        Find<CCtlButton>(Format("FriendCheck_%d", j)).Disable().SetChecked(false);
        Find<CCtlLabel>(Format("FriendName_%d", j)).SetText("");
    }
}

void CAgencyFriends::ShowFriendPage() {
    ClearEntries();
    CSuperStarData& data = CSuperStarData::Get();
    // Setting the pager can itself report a turned page. The flag makes OnPageTurned return then,
    // so drawing a page does not request one.
    m_bShowingPage = true;
    m_pager.SetItemCount(data.friends.size());
    m_pager.SetPage(data.friendPage);
    m_bShowingPage = false;
    // The list may be shorter than when the range was stored, so the end is limited again.
    const int last = std::min(data.friendLast, static_cast<int>(data.friends.size()));
    for (int j = 0; j < kPageSize && data.friendFirst + j < last; ++j) {
        const int position = data.friendFirst + j;
        const std::string& name = data.friends[static_cast<size_t>(position)];
        const std::optional<SuperStarCompanyInfo> company = CSuperStarCompanyMgr::Get().FindFriendCompany(name);
        // A friend without a stored company leaves the entry as ClearEntries made it: hidden,
        // disabled and unnamed.
        if (!company) continue;
        // A friend who is not in the player cache still gets a figure, built from the name alone
        // and dressed in the company's look.
        const CPlayerInfo* cached = CPlayerInfoMgr::Get().FindPlayer(name);
        // A company at level 0 is shown, but its button is disabled so it cannot be visited.
        ShowFriendAvatar(DressFriendFigure(cached ? *cached : CPlayerInfo(name), *company), j, position,
                         company->level != 0);
    }
    HideCtrl("Win_SuperStarBtnLst1");
    HideCtrl("Friend_btn");
    ShowCtrl("Win_SuperStarBtnLst2");
    ShowCtrl("Back_btn");
}

void CAgencyFriends::ShowFriendAvatar(const CPlayerInfo& figure, int entry, int position, bool enabled) {
    Find<CCtlAvtShow>(Format("FriendAvt_%d", entry)).Show().With([&](CCtlAvtShow& view) {
        std::unique_ptr<CAvatar> model;
        {
            // The players' pack is open only while the model is built, which the inner block
            // ensures.
            const CPackScope pack(AvatarPack::kPlayers);
            model = CreateAvatar(figure);
        }
        // Ends only the work on the view: the position, the button and the name below are set even
        // without a model.
        if (!model) return;
        view.AttachModel(std::move(model), figure.IsMale());
        view.SetViewOffset(kFriendViewOffset.x, kFriendViewOffset.y, kFriendViewOffset.z);
        view.SetViewScale(kViewScale);
    });
    // Stores the place in the whole friend list, not on the page, so that Visit can turn a clicked
    // entry back into a name.
    m_entryPositions[static_cast<size_t>(entry)] = position;
    // The check mark shows whose agency is on screen.
    Find<CCtlButton>(Format("FriendCheck_%d", entry))
        .SetEnabled(enabled)
        .SetChecked(figure.m_szName == OwnerOnScreen());
    Find<CCtlLabel>(Format("FriendName_%d", entry)).SetText(figure.m_szName);
}

void CAgencyFriends::OnPageTurned() {
    CSuperStarData& data = CSuperStarData::Get();
    // Besides the pager's own reports while a page is drawn, a report of the page already shown is
    // ignored, which saves a request.
    if (m_bShowingPage || m_pager.GetPage() == data.friendPage) return;
    data.friendPage = m_pager.GetPage();
    RequestFriendPage();
    // The marks belong to the old page; the new ones are set when the reply redraws it.
    for (int j = 0; j < kPageSize; ++j) Find<CCtlButton>(Format("FriendCheck_%d", j)).SetChecked(false);
}

void CAgencyFriends::Visit(int entry) {
    const CSuperStarData& data = CSuperStarData::Get();
    // As an unsigned number a negative position becomes huge and fails the range check below, as
    // does one beyond a shortened list.
    const auto position = static_cast<size_t>(m_entryPositions[static_cast<size_t>(entry)]);
    const std::optional<SuperStarCompanyInfo> company =
        position < data.friends.size() ? CSuperStarCompanyMgr::Get().FindFriendCompany(data.friends[position])
                                       : std::nullopt;
    if (!company) return;
    // Must come before the reload, since the visit that follows reads the owner and the customer
    // count from this company.
    CSuperStarCompanyMgr::Get().SetCompany(*company);
    for (int j = 0; j < kPageSize; ++j) Find<CCtlButton>(Format("FriendCheck_%d", j)).SetChecked(j == entry);
    m_screen.Reload(true);
}

void CAgencyFriends::OnFriendStars(const FriendStarsAck& ack) {
    if (ack.result != 0) return;
    CSuperStarData& data = CSuperStarData::Get();
    const std::string owner = OwnerOnScreen();
    const CPlayerInfo* own = OwnPlayer();
    CTimerMgr& timers = CTimerMgr::Get();
    timers.RestartGroup(AgencyTimer::kProductions);
    for (const FriendStarRow& row : ack.stars) {
        StarInfo star;
        star.id = row.starId;
        star.name = row.name;
        star.level = row.level;
        star.gender = row.gender;
        star.state = row.state;
        star.produceKind = static_cast<ProductKind>(row.kind);
        star.produceAmount = row.amount;
        star.remainSeconds = row.remaining;
        for (size_t i = 0; i < kLookSlots.size(); ++i) star.wear[kLookSlots[i]] = row.worn[i];
        // An item's slot is turned into a costume type and that into a place on the figure.
        // Unknown types are skipped; known ones replace what the five worn codes put there.
        for (const FriendStarRow::Item& item : row.more) {
            const int32_t type = StarCostumeType::Of(item.slot);
            if (type >= 0 && type < StarCostumeType::kCount)
                star.wear[StarCostumeType::kFigurePositions[static_cast<size_t>(type)]] = item.itemCode;
        }
        // The key carries the friend's name, so when this countdown runs out the listener in
        // CAgencyClock asks about the friend's production.
        if (star.state == StarState::Producing && star.remainSeconds > 0) {
            timers.SetCountdown(AgencyTimer::kProductions, ProductionKey(owner, star.id),
                                static_cast<uint32_t>(star.remainSeconds));
        }
        // The player's own stars are not added again from this reply, though their countdowns are
        // still set above.
        if (!own || own->m_szName != owner) data.AddStar(owner, std::move(star));
    }
    StarTable& stars = data.StarsOf(owner);
    ShowCtrl("Win_HelpStudy", !stars.GetStarsInState(StarState::Studying).empty());
    // Null when no star is studying; the call then does nothing, and the window was hidden just
    // before.
    ShowHelpStudyStar(stars.FirstInState(StarState::Studying, 0));
    m_screen.Panel().ShowProductionPictures();
    m_screen.Street().WalkFriendCustomers();
    HideCtrl("Win_SuperStarBtnLst1");
    // Redraws the entries so that the check mark is on the friend now being visited.
    ShowFriendPage();
}

void CAgencyFriends::ShowHelpStudyStar(const StarInfo* star) {
    // Stepping past the last studying star gives null, and the star shown before stays in view.
    if (!star) return;
    Find<CCtlAvtShow>("Friend_Head").With([&](CCtlAvtShow& view) {
        if (!CreateStarModel(view, *star)) return;
        view.SetViewOffset(kFriendViewOffset.x, kFriendViewOffset.y, kFriendViewOffset.z);
        view.SetViewScale(kViewScale);
    });
    Find<CCtlLabel>("Star_Name").SetText(star->name);
}

void CAgencyFriends::StepStudyingStar(bool next) {
    // The table keeps the cursor, so stepping moves the same cursor that the help button reads its
    // star from.
    StarTable& stars = CSuperStarData::Get().StarsOf(OwnerOnScreen());
    ShowHelpStudyStar(next ? stars.NextInState() : stars.PrevInState());
}

void CAgencyFriends::EnableHelpButtons(bool enabled) {
    for (const char* button : {"Left_btn", "Right_btn", "HelpStudy_btn"}) EnableCtrl(button, enabled);
}

void CAgencyFriends::OnHelped(const HelpStudyAck& ack) {
    // Comes before the result is looked at, so a refused help also gives the buttons back.
    EnableHelpButtons(true);
    if (ack.result == 0) {
        m_screen.Street().PlayTipEffect(1);
        // Shortened studies end here and the star stays on show. A finished study, now or earlier,
        // goes on below to show another star and remove this one.
        if (!ack.finished) {
            Notice(Format("多谢帮助！(%s缩短了10分钟学习时间)", ack.starName));
            return;
        }
        Notice(Format("由于你的帮助，%s顺利完成了学习！", ack.starName));
    } else if (ack.result == HelpStudyAck::kFinishedAlready) {
        Notice("该明星已经学习完毕");
    } else {
        kHelpTexts.Show(ack.result);
        return;
    }
    const std::string owner = OwnerOnScreen();
    CSuperStarData& data = CSuperStarData::Get();
    StarTable& stars = data.StarsOf(owner);
    // Looks forward first and then back, while the helped star is still in the table for the
    // cursor to step from.
    StarInfo* shown = stars.NextInState();
    if (!shown) shown = stars.PrevInState();
    if (shown) {
        ShowHelpStudyStar(shown);
    } else {
        Find<CCtlAvtShow>("Friend_Head").Call(&CCtlAvtShow::Clear);
        // The helped star has not been removed yet and may still be counted, so more than one is
        // needed to keep the window: a count of 1 hides it, 2 leaves it open.
        ShowCtrl("Win_HelpStudy", stars.GetStarsInState(StarState::Studying).size() > 1);
    }
    // Comes last, after the pointer to the shown star has been used and the studying stars have
    // been counted.
    data.RemoveStarByName(owner, ack.starName);
}
