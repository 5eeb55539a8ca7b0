/*
 * Builds the pop-up menu for a player's name and sends the requests behind its entries.
 * OpenPlayerPopMenu creates the menu from its layout each time, binds the entries to actions that
 * carry their own copy of the name, and then places and shows it. The two entries of the rights
 * game start out disabled; handlers set up in the constructor enable them once the server has told
 * the status of both players. Results of requests arrive as separate messages and are shown as
 * texts.
 */
#include "state/common/PlayerMenu.h"

#include <cmath>

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlPopMenu.h"
#include "2DControl/dialog/ResultTexts.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/player/PromoterTexts.h"
#include "dialog/angel/AngelNavigation.h"
#include "dialog/baby/BabyInfoDlg.h"
#include "dialog/card/CardOpener.h"
#include "dialog/card/PlayerInformationDlg.h"
#include "dialog/rights/RightsTexts.h"
#include "net/msg/Friend.h"
#include "net/msg/Promoter.h"
#include "state/common/PromoterExchange.h"
#include "system/InstanceMgr.h"
#include "system/Screens.h"
#include "system/files/Pack.h"
#include "system/input/InputMgrDInput.h"

using namespace Ctl2D;

namespace {

// Both limits are exclusive: a target rescued 3 times today may be rescued once more, one rescued
// 4 times may not.
constexpr int32_t kConfusedLimit = 7, kRescuedLimit = 4;

// A confusion or a rescue result that the tables do not list shows nothing.
const CResultTexts kConfuseResults({{0, "恭喜你迷惑成功！"},
                                    {-1, "对方不是平民，无法迷惑"},
                                    {-2, "对方今天被迷惑了6次了，明天再试吧"},
                                    {-3, "你的迷惑药已经用完"},
                                    {-4, "侍从数量超过上限"},
                                    {-5, "对方不是平民，无法迷惑"},
                                    {-6, "今天迷惑次数用完，明天再试吧"},
                                    {-7, "对方使用金刚罩，迷魂失败"}},
                                   kOtherResultsPassInSilence);
const CResultTexts kRescueResults({{0, "恭喜你成功解救了他！"}}, RescueRefusals(), kOtherResultsPassInSilence);

// Used in both directions: with the own player as the student for applying, and with the other
// player as the student for inviting.
bool MayStudyUnder(const CPlayerInfo& student, const CPlayerInfo& promoter) {
    return promoter.m_byPromoter && student.m_byMayBecomeStudent && !student.m_byStudent;
}

}  // namespace

bool MayConfuse(const RightsSelfStatusAck& own, const RightsTargetStatusAck& target) {
    // A commoner passes whatever the number of attendants, a master only below the capacity: 4 of
    // 5 passes, 5 of 5 does not. Other roles fail.
    const bool hasRoom =
        own.role == RightsRole::Commoner || (own.role == RightsRole::Master && own.attendants < own.attendantCapacity);
    return hasRoom && own.confusionsLeft > 0 && own.confusionPotions > 0 && target.role == RightsRole::Commoner &&
           target.confusedToday < kConfusedLimit;
}

bool MayRescue(const RightsSelfStatusAck& own, const RightsTargetStatusAck& target) {
    // Relies on the order of RightsRole: every value from Commoner to Slave counts as taking part,
    // so a value added between them would too.
    const bool plays = own.role >= RightsRole::Commoner && own.role <= RightsRole::Slave;
    return plays && own.rescuesLeft > 0 && own.soberPotions > 0 && target.role == RightsRole::Slave &&
           target.rescuedToday < kRescuedLimit;
}

CPlayerMenu::CPlayerMenu(CUiScope& screen, const PlayerMenuStyle& style) : CUiComponent(screen), m_style(style) {
    OnMessage<RightsSelfStatusAck>([this](const RightsSelfStatusAck& ack) {
        // Kept because the target's answer is judged against it. A failed answer leaves the
        // earlier status in place.
        if (ack.result == 0) m_ownRights = ack;
    });
    OnMessage<RightsTargetStatusAck>([this](const RightsTargetStatusAck& target) {
        // On failure both entries stay as they are, which in a newly opened menu means disabled.
        if (target.result != 0) return;
        m_confuse.SetEnabled(MayConfuse(m_ownRights, target));
        m_rescue.SetEnabled(MayRescue(m_ownRights, target));
    });
    OnMessage<ConfuseAck>([](const ConfuseAck& ack) { kConfuseResults.Show(ack.result); });
    OnMessage<RescueAck>([](const RescueAck& ack) { kRescueResults.Show(ack.result); });
    OnMessage<InviteStudentAck>([this](const InviteStudentAck& ack) {
        OnPromoterRequestAck(ack.result == 0 ? "招募请求已发送，等待对方答复" : kPromoterErrors.TextFor(ack.result));
    });
    OnMessage<ApplyStudentAck>([this](const ApplyStudentAck& ack) {
        OnPromoterRequestAck(ack.result == 0 ? "学员申请已经发送，请等待推广员回应" : "学员申请失败");
    });
}

// On each axis the menu moves back by as much as it would stick out. On a screen 800 wide with a
// reach of 150, a pointer at 700 overflows by 50 and gives 650; at 600 the overflow is -50, counts
// as 0, and the menu stays at 600. The overflow loses its fraction, so the place is a whole
// number.
Vec2 HouseMenuPlace(Point mouse, Vec2 reach) {
    const auto placed = [](int pointer, float extent, int screenSize) {
        const float overflow = extent + static_cast<float>(pointer - screenSize);
        return static_cast<float>(pointer) - std::max(0.0f, std::trunc(overflow));
    };
    return {placed(mouse.x, reach.x, kScreenWidth), placed(mouse.y, reach.y, kScreenHeight)};
}

void CPlayerMenu::OpenPlayerPopMenu(const std::string& name, bool rightsGame) {
    if (rightsGame) {
        // Asked for before the target's status, whose handler needs m_ownRights to decide about
        // the two entries.
        Send(RightsSelfStatusReq{});
        Send(RightsTargetStatusReq{name});
    }
    const CPackScope pack(kUiPack);
    CQelUIMgr::Get().CreatePopMenu(m_style.layout);
    m_bEverOpened = true;
    // Drops the handles of the previous menu; AddEntry collects those of the new one for
    // ArrangeHouseMenu.
    m_entries.clear();

    // Without an own player any name counts as another player's.
    const bool isOther = !OwnPlayer() || name != OwnPlayer()->m_szName;
    // The house leaves the card and the mail entry to its layout for another player.
    const std::optional<bool> laidOut = m_style.houseEntries ? std::nullopt : std::optional(true);
    AddEntry("PopBtn_Info", isOther ? laidOut : true, [this, name] {
        // The card uses its own mail handler if one is set, and otherwise that of the menu.
        CardHandling handling{.whisper = [this](const std::string& to) { OnWhisper.Invoke(to); },
                              .mail = m_cardMail ? m_cardMail : m_sendMail};
        if (IScreens::Get().GetCurrentId() == StateId::CommunityHall) handling = WithStudentCards(*this, handling);
        OpenPlayerCard(*this, name, KnownGenderOf(name), std::move(handling));
    });
    if (m_style.babyCard) AddEntry("Pop_BabyInfo", !isOther, [this] { Open<CBabyInfoDlg>(); });
    AddEntry("PopBtn_PrivateChat", isOther, [this, name] { OnWhisper.Invoke(name); });
    BindRelations(name, isOther, isOther ? laidOut : false);
    BindRightsGame(name, isOther && rightsGame);
    if (m_style.houseEntries) BindHouseEntries();

    const auto menu = Find<CCtlPopMenu>("Pop_SPMenu");
    // The house then replaces this position by one worked out from its entries.
    menu.Call(&CCtlPopMenu::MoveToMouse);
    if (m_style.houseEntries) ArrangeHouseMenu(menu);
    m_menu = menu.SetActive(true);
}

void CPlayerMenu::BindRelations(const std::string& name, bool isOther, std::optional<bool> mail) {
    const CPlayerInfo* own = OwnPlayer();
    // Null for the own name and for a player the cache does not know. The student, friend and
    // blacklist entries are hidden in both cases.
    const CPlayerInfo* other = isOther ? CPlayerInfoMgr::Get().FindPlayer(name) : nullptr;
    if (m_style.studentsAndRights) {
        const bool mayApply = own && other && MayStudyUnder(*own, *other) && !own->m_byPromoter;
        AddEntry("PopBtn_join", mayApply, [name] { Send(ApplyStudentReq{name}); });
        AddEntry("PopBtn_invite", own && other && MayStudyUnder(*other, *own),
                 [name] { Send(InviteStudentReq{name}); });
    }

    const bool isFriend = other && other->m_bFriend;
    AddEntry("PopBtn_AddFriend", other && !isFriend, [name] { Send(AddFriendReq{name}); });
    AddEntry("PopBtn_DelFriend", isFriend, [name] { Send(RemoveFriendReq{name}); });
    AddEntry("PopBtn_SendMail", mail, [this, name] { m_sendMail(name); });
    // isFriend is the state at the time the menu opened and only picks the wording of the
    // question. The request goes out from the confirmation, not from the click.
    AddEntry("PopBtn_AddBlacklist", other && !other->m_bBlacklisted, [this, name, isFriend] {
        Ask(MessageKind::OkCancel, isFriend ? "确定要将该好友放入黑名单吗？" : "确定要将该玩家加入黑名单吗？",
            [name] { Send(AddToBlacklistReq{name}); });
    });
    AddEntry("PopBtn_DelBlacklist", other && other->m_bBlacklisted, [this, name] {
        Ask(MessageKind::OkCancel, "确定要将该玩家从黑名单中删除吗？", [name] { Send(RemoveFromBlacklistReq{name}); });
    });
}

void CPlayerMenu::BindRightsGame(const std::string& name, bool offered) {
    if (!m_style.studentsAndRights) return;
    // Shown when offered, but disabled until RightsTargetStatusAck arrives. The two handles are
    // kept in members for that handler and are not in m_entries, so ArrangeHouseMenu does not
    // stack them.
    m_confuse = OnClick("PopBtn_Confuse", [name] { Send(ConfuseReq{name}); }).SetVisible(offered).Disable();
    m_rescue = OnClick("PopBtn_Rescue", [name] { Send(RescueReq{name}); }).SetVisible(offered).Disable();
}

void CPlayerMenu::BindHouseEntries() {
    // What the interaction motions' own dialog would show is not known, so its entry stays hidden.
    FindOptional("PopBtn_InterMotion").SetVisible(false);
    AddEntry("PopBtn_Certificate", true, [this] {
        // Set before the call, as OpenNextDialog gets no argument that names the dialog to open.
        AngelDlgMgr().m_nNextDlg = NextDialog::kCoupleCertificate;
        OpenNextDialog(*this, ClosedDlg::Other);
    });
}

void CPlayerMenu::ArrangeHouseMenu(const CtlHandle<>& menu) {
    // The entries' reach as laid out, before they are stacked.
    Vec2 reach{};
    // Hidden entries count as well, so the reach is that of the full layout and does not depend on
    // which player was clicked.
    for (const CtlHandle<>& entry : m_entries) {
        if (const CCtlBase* control = entry.Get()) {
            reach.x = std::max(reach.x, control->GetPosition().x);
            reach.y = std::max(reach.y, control->GetPosition().y);
        }
    }
    if (const CCtlBase* widest = FindOptional("PopBtn_DelBlacklist").Get()) {
        // The loop compares positions only, so the size of one entry is added at the end: a
        // largest position of 10, 220 and an entry of 90 by 20 give a reach of 100, 240.
        reach += Vec2{static_cast<float>(widest->GetWidth()), static_cast<float>(widest->GetHeight())};
    }
    const Vec2 place = HouseMenuPlace(CInputMgrDInput::Get().GetMousePos(), reach);
    menu.SetPosition(place.x, place.y);

    // Grows only for visible entries, so hidden ones leave no gap: with the second of three
    // hidden, the others go to 0 and to one step. The horizontal place stays as laid out.
    float y = 0;
    for (const CtlHandle<>& entry : m_entries) {
        if (!entry.IsVisible()) continue;
        entry.With([y](CCtlBase& control) { control.SetPosition({control.GetPosition().x, y}); });
        y += kHouseEntryStep;
    }
}

// shown has three cases: true and false set the visibility, while nothing leaves it as the layout
// has it. The entry is recorded in any case, in the order of the calls, which is also the order of
// stacking in the house.
void CPlayerMenu::AddEntry(const char* control, std::optional<bool> shown, Action action) {
    const CtlHandle<> entry = OnClick(control, std::move(action));
    if (shown) entry.SetVisible(*shown);
    m_entries.push_back(entry);
}

void CPlayerMenu::OnPromoterRequestAck(std::string_view text) {
    // The flag is set by the first menu and not cleared when a menu closes, so a late answer is
    // still told.
    if (!m_bEverOpened) return;
    // An open card tells the answer by its own texts, once, also to a request that the menu sent.
    if (!Dialogs().IsOpen<CPlayerInformationDlg>()) Notice(text);
    // The menu goes away even when the card is the one to tell the answer.
    m_menu.Hide();
}
