#include "state/common/CohabitExchange.h"

#include "2DControl/dialog/ResultTexts.h"
#include "data/house/CohabitHouseData.h"
#include "data/house/RecruitPostList.h"
#include "data/player/PlayerInfoMgr.h"
#include "system/InstanceMgr.h"
#include "system/Screens.h"

namespace {

const CResultTexts kInviteRefusals({{-1, "爱的小屋名称非法"},
                                    {-2, "魅力值不够"},
                                    {-3, "已经有爱的小屋"},
                                    {-4, "被邀请人不在同一频道"},
                                    {-5, "数据库错误"},
                                    {-6, "对不起，您的资金不足"},
                                    {-7, "被邀请人已经有爱的小屋"},
                                    {-8, "该玩家目前正处于等待房间中，只有在大厅中的玩家才能被邀请"}},
                                   "未知错误");
// The invited player's go does nothing on the refusals that it does not list.
const CResultTexts kReadyRefusals({CResultTexts::Row{-1, "对不起，邀请者已经和别人同住爱的小屋了！"}},
                                  kOtherResultsPassInSilence);
const CResultTexts kEnterRefusals({{-1, "没有爱的小屋"}, {-2, "不在等待状态"}}, "未知错误");

void OnRoommatePostsAck(const RoommatePostsAck& ack) {
    CRecruitPostList& list = CRecruitPostList::Get();
    for (const RecruitPost& post : ack.posts) {
        if (OwnPlayer() && post.nickname == OwnPlayer()->m_szName) list.SetOwnPost(post);
        list.Add(post);
    }
}

}  // namespace

CCohabitExchange::CCohabitExchange(CUiScope& screen, CohabitVenue venue)
    : CUiComponent(screen),
      m_venue(venue),
      m_entry(*this, {.gaveUp = [] { CCohabitHouseData::Get().m_bEntryRequested = false; }}) {
    OnMessage(this, &CCohabitExchange::OnCohabitInviteNotify);
    OnMessage(this, &CCohabitExchange::OnCohabitInviteResult);
    OnMessage(this, &CCohabitExchange::OnLoveHouseEnterAck);
    OnMessage<CohabitReady>([this](const CohabitReady& ready) {
        if (ready.result == 0) AskToEnter();
        else kReadyRefusals.Show(ready.result);
    });
    if (venue != CohabitVenue::Hall) return;

    OnMessage<CohabitInviteSent>([this] { Notice("您已经成功发送了同住请求，等待对方确认"); });
    OnMessage<RoommatePostsAck>(OnRoommatePostsAck);
    OnMessage<LoveHouseInfoReply>([](const LoveHouseInfoReply& reply) {
        if (reply.houseId == 0 && IScreens::Get().GetPreviousId() == StateId::LobbySel) Send(RoommatePostsReq{});
    });
}

// A request still awaited as the screen goes is cleared with it, so that no later arrival at the house goes in
// unasked; its answer is owed to the next screen, which follows an entry that it hears as a late one.
CCohabitExchange::~CCohabitExchange() {
    CCohabitHouseData* house = CCohabitHouseData::TryGet();
    if (!house) return;
    house->OweEntries(m_entry.Unanswered());
    if (m_entry.IsAwaited()) house->m_bEntryRequested = false;
}

void CCohabitExchange::AskToEnter() {
    // The own house goes in by itself on the answer, and nothing there would clear the request: set, it would take a
    // later arrival at the hall's house place into the love house.
    if (m_entry.Send(LoveHouseEnter{}) && m_venue != CohabitVenue::House)
        CCohabitHouseData::Get().m_bEntryRequested = true;
}

void CCohabitExchange::OnCohabitInviteNotify(const CohabitInviteNotice& notice) {
    const char* question =
        m_venue == CohabitVenue::Hall
            ? "%s邀请您与他同住爱的小屋，您是否愿意呢？如果您愿意的话，你们将会直接进入你们的新家哦"
            : "%s邀请您与他一起同住爱的小屋，您是否愿意呢？如果您愿意的话，你们将会直接进入你们的新家哦";
    ShowMsgBox(MessageKind::YesNo, Format(question, notice.inviter), [notice](Answer answer) {
        if (answer == Answer::Yes || answer == Answer::No)
            Send(CohabitInviteAnswer{answer == Answer::Yes, notice.inviter, notice.token});
    });
}

void CCohabitExchange::OnCohabitInviteResult(const CohabitInviteResult& outcome) {
    if (outcome.result == CohabitInviteResult::kAccepted) {
        Ask(
            Format("%s已经同意与您同住，现在就去你们的新家看看吧。", outcome.name), [this] { AskToEnter(); },
            [this] {
                RefreshHouse();
                OnPutOff.Invoke();
            });
    } else if (outcome.result == CohabitInviteResult::kDeclined) {
        Notice(Format("十分遗憾，%s拒绝与您同住。", outcome.name));
    } else {
        kInviteRefusals.Show(outcome.result);
    }
}

void CCohabitExchange::OnLoveHouseEnterAck(const LoveHouseEnterReply& reply) {
    CCohabitHouseData& house = CCohabitHouseData::Get();
    Awaited awaited = m_entry.Take();
    if (awaited == Awaited::Unasked && house.AnswersScreenGone()) awaited = Awaited::Late;
    if (reply.result != 0) {
        // Refused, the player is not going in: a request left set would take the next arrival at the house in.
        house.m_bEntryRequested = false;
        if (awaited != Awaited::Late) Notice(kEnterRefusals.TextFor(reply.result));
        return;
    }
    // The server has let the player in, however late it says so: the client follows. The hall takes the family
    // screens' players on into the house only while the request is set, which giving up cleared.
    if (m_venue == CohabitVenue::Family && awaited == Awaited::Late) house.m_bEntryRequested = true;
    OnEntered.Invoke();
    if (m_venue == CohabitVenue::House) Send(LoveHouseInfo{});
    else RefreshHouse();
}

void CCohabitExchange::RefreshHouse() const {
    if (m_venue == CohabitVenue::Hall) Send(LoveHouseInfo{});
}
