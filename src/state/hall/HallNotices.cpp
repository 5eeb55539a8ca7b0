/*
 * Takes in the hall's small server messages, for which the constructor registers the handlers.
 * Some replies go straight into shared stores such as CPlayerInfoMgr, CMailList and
 * CCohabitHouseData, while rewards and unread mail are only remembered in members until a bag list
 * arrives. The screen then calls OnBagList and after it ShowWaitingNotice, which brings up at most
 * one notice, chosen by NextBagNotice. Two delegate lists tell the screen when to refresh the own
 * figure or the daily tasks.
 */
#include "state/hall/HallNotices.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/dialog/ResultTexts.h"
#include "data/house/CohabitHouseData.h"
#include "data/mail/MailList.h"
#include "data/notice/FriendAddedQueue.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/activity/ActDlg.h"
#include "dialog/baby/BabyInfoDlg.h"
#include "dialog/boss/TheBossDlg.h"
#include "dialog/card/PlayerInformationDlg.h"
#include "dialog/house/CohabitHouseInfoDlg.h"
#include "dialog/item/ItemDlg.h"
#include "dialog/lobby/FriendDlgs.h"
#include "dialog/lobby/PasswordDlg.h"
#include "dialog/lobby/QuickEnterDlg.h"
#include "dialog/lobby/RiskResultDlg.h"
#include "dialog/lobby/RoomCreateDlg.h"
#include "dialog/lobby/RoomInFormationDlg.h"
#include "dialog/mail/MailDlg.h"
#include "dialog/options/OptionDlg.h"
#include "dialog/partner/PartnerDlg.h"
#include "dialog/partner/PartnerInfoDlg.h"
#include "dialog/pet/PetInfoDlg.h"
#include "dialog/rainbow/RainbowDlg.h"
#include "dialog/refine/RefineDlg.h"
#include "dialog/rights/RightsGameDlg.h"
#include "dialog/task/DailyTaskDlg.h"
#include "dialog/task/ExchangeAwardDlg.h"
#include "dialog/treasure/TreasureHouseDlg.h"
#include "dialog/wedding/CertificateDlg.h"
#include "dialog/wedding/IntimateFriendDlg.h"
#include "dialog/wedding/MerryDlg.h"
#include "net/msg/Chat.h"
#include "net/msg/Hall.h"
#include "net/msg/Item.h"
#include "net/msg/Mail.h"
#include "net/msg/Player.h"
#include "state/StateMgr.h"
#include "state/house/HouseGarden.h"
#include "system/InstanceMgr.h"
#include "system/config/ClientConfig.h"

// Rewards come before mail, and one call gives one notice. A negative value means that no reward
// waits, so 0 still counts as one: (-1, 30, true) gives OnlineReward, and the mail has to wait for
// a later bag list.
BagNotice NextBagNotice(int32_t levelReward, int32_t onlineMinutes, bool newMail) {
    if (levelReward >= 0) return BagNotice::LevelReward;
    if (onlineMinutes >= 0) return BagNotice::OnlineReward;
    return newMail ? BagNotice::NewMail : BagNotice::None;
}

bool HoldsPetFinds(const CDlgHost& dialogs) {
    return dialogs
        .IsOpen<CMailDlg, CPasswordDlg, CPartnerDlg, CPartnerInfoDlg, CDailyTaskDlg, CExchangeAwardDlg, CBabyInfoDlg,
                CRefineDlg, CCertificateDlg, CTreasureHouseDlg, CRightsGameDlg, CRainbowDlg, CRiskResultDlg,
                CRoomCreateDlg, CPlayerInformationDlg, CCohabitHouseInfoDlg, COptionDlg, CPetInfoDlg, CFriendNoticeDlg,
                CAddFriendDlg, CQuickEnterDlg, CItemDlg, CRoomInFormationDlg>();
}

// Nine of these dialogs also stand in HoldsPetFinds, but CMerryDlg and CIntimateFriendDlg stand
// only here. A new dialog therefore has to be considered for each list separately.
bool KeepsPetFindsWaiting(const CDlgHost& dialogs) {
    return dialogs.IsOpen<CMerryDlg, CIntimateFriendDlg, CMailDlg, CPasswordDlg, CPartnerDlg, CPartnerInfoDlg,
                          CRefineDlg, CCertificateDlg, CTreasureHouseDlg, CRightsGameDlg, CRainbowDlg>();
}

// CActDlg holds back the bag notices, though it stands in neither of the lists for the pet's
// finds.
bool HoldsBagNotices(const CDlgHost& dialogs) {
    return dialogs.IsOpen<CMailDlg, CItemDlg, CPetInfoDlg, CActDlg, CPartnerInfoDlg, CDailyTaskDlg, CExchangeAwardDlg,
                          CRefineDlg>();
}

// The view is kept by reference, so ShowBagNotice sees where the hall stands at that moment; the
// value referred to must outlive this object.
CHallNotices::CHallNotices(CUiScope& screen, const HallView& view) : CUiComponent(screen), m_view(view) {
    OnMessage<PetChangedNotice>([this] {
        OnOwnFigure.Invoke();
        HideCtrl("expre");
    });
    OnMessage<PetStatusAck>([](const PetStatusAck& ack) {
        if (CPlayerInfo* own = OwnPlayer()) own->ApplyPetStatus(ack);
    });
    OnMessage<PetUpdateAck>([this](const PetUpdateAck& ack) {
        CPlayerInfo* own = OwnPlayer();
        std::optional<CPetInfo>* first = own ? &own->m_apPet.front() : nullptr;
        // Only the first pet can be updated. A failed result, a missing own record, an empty first
        // slot or another pet's code drops the reply, and the order of the tests keeps the empty
        // cases from being dereferenced.
        if (ack.result != 0 || !first || !*first || (*first)->m_nCode != ack.pet) return;
        (*first)->m_state = static_cast<PetState>(ack.value);
        if (own->GetCurPet() == &**first) OnOwnFigure.Invoke();
    });
    OnMessage<DailyTasksAck>([this](const DailyTasksAck& ack) {
        CPlayerInfoMgr& cache = CPlayerInfoMgr::Get();
        // The reply stands for the whole set of tasks: a slot that it does not name ends up empty.
        cache.m_aDailyTask.fill({});
        for (const int32_t id : ack.ids) {
            // The slot is the id divided by 100, so 203 goes to slot 2, and of two ids in the same
            // hundred the later one wins. Division rounds towards zero, so -50 would land in slot
            // 0; that is why negative ids are refused separately.
            const auto slot = static_cast<size_t>(id / 100);
            if (id < 0 || slot >= DailyTask::kCount) continue;
            cache.m_aDailyTask[slot].m_nId = id;
            cache.m_aDailyTask[slot].m_szText = DailyTaskName(id);
        }
        cache.m_byTaskMark = static_cast<CohabitPrize>(ack.marker);
        OnTasks.Invoke();
    });
    OnMessage<MailListAck>([this](const MailListAck& ack) {
        CMailList& mails = CMailList::Get();
        for (const MailRecord& mail : ack.mails) mails.Put(mail);
        // Looks through the whole store and not just this reply, so an unread mail from an earlier
        // list keeps the flag set. The flag changes nowhere else.
        m_bNewMail = std::ranges::any_of(mails.GetMails(), [](const MailRecord& mail) { return !mail.read; });
        // The flag above is already set when the bag list is asked for here, so the notice that
        // follows that list knows about unread mail.
        if (!std::exchange(m_bItemListPending, false)) return;
        Send(ItemListReq{});
        Send(BagListReq{});
    });
    OnMessage<ItemListAck>([this] { OnOwnFigure.Invoke(); });
    OnMessage<LevelRewardNotice>([this](const LevelRewardNotice& notice) { m_nLevelReward = notice.level; });
    OnMessage<OnlineRewardNotice>([this](const OnlineRewardNotice& notice) { m_nOnlineMinutes = notice.minutes; });
    OnMessage<AddedAsFriendNotice>([this] {
        ShowCtrl("FriendNotice");
        ShowCtrl("lbl_friendbold");
    });
    OnMessage<EventTextsNotice>([](const EventTextsNotice& notice) {
        SessionValues& session = CClientConfig::Get().Session();
        session.eventKind = SessionValues::kMarkedNoteEvent;
        session.eventTexts = {notice.first, notice.second};
    });
    OnMessage<RankingPrizeAck>([] {});
    OnMessage<PlantInfoReply>([](const PlantInfoReply& ack) {
        if (ack.result != 0) return static_cast<void>(PlantInfoRefusals().Show(ack.result));
        auto& pots = CCohabitHouseData::Get().m_aPlant;
        pots.front() = {};
        // A pot that the house does not have is the server's mistake, and passed over.
        for (const PotEntry& entry : ack.entries) {
            // Pots are numbered from 1 in the message and from 0 in the array: pot 1 fills index
            // 0.
            if (entry.pot >= 1 && entry.pot <= pots.size()) pots[entry.pot - 1] = entry.plant;
        }
    });
    OnMessage<PlayTimeValues>([](const PlayTimeValues& values) {
        PlayTime& time = CPlayerInfoMgr::Get().m_playTime;
        time.a = values.a;
        time.b = values.b;
    });
    OnMessage<PlayTimeCleared>([] {
        PlayTime& time = CPlayerInfoMgr::Get().m_playTime;
        time.a = time.b = 0;
    });
    OnMessage<PlayTimeSecondValue>(
        [](const PlayTimeSecondValue& value) { CPlayerInfoMgr::Get().m_playTime.b = value.b; });
    OnMessage<WorldBossAck>([this](const WorldBossAck& ack) {
        PlayTime& time = CPlayerInfoMgr::Get().m_playTime;
        time.a = ack.a;
        time.b = ack.b;
        time.SetSeconds(ack.seconds, LocalTime().Now());
        // The dialog opens last, when the play time already holds the values of this reply.
        Open<CTheBossDlg>();
    });
}

void CHallNotices::OnBagList() {
    // Every bag list, not only the first, gives the screen back from the message box, unless the player is in the bag.
    CQelUIMgr& ui = CQelUIMgr::Get();
    if (ui.GetMessageBox() && !Dialogs().IsOpen<CItemDlg>()) ui.CloseMessageBox();
    OnOwnFigure.Invoke();
}

void CHallNotices::ShowWaitingNotice() {
    // A window in the way keeps the notice for a later list.
    if (HoldsBagNotices(Dialogs()) || !CStateMgr::Get().ModalHost().IsEmpty()) return;
    ShowBagNotice();
}

void CHallNotices::ShowBagNotice() {
    const auto flashMail = [this](bool flash) {
        Find("NotesButtonFlash").SetActive(flash);
        Find("NotesButton").SetVisible(!flash).SetEnabled(!flash);
    };
    switch (NextBagNotice(m_nLevelReward, m_nOnlineMinutes, m_bNewMail)) {
    case BagNotice::LevelReward:
        flashMail(true);
        // Taking the value while the text is built announces the reward once. For level 12 the
        // text names 12 and the member goes back to -1, so the next bag list moves on to the
        // online time or the mail.
        Ask(Format("恭喜您，您的等级达到%d级，我们已将您的奖品通过短信发送给您，请注意查收！",
                   std::exchange(m_nLevelReward, -1)),
            {});
        break;
    case BagNotice::OnlineReward:
        flashMail(true);
        Ask(Format("恭喜您，您的在线时长超过%d分钟，我们已将您的奖品通过短信发送给您，请注意查收！",
                   std::exchange(m_nOnlineMinutes, -1)),
            {});
        break;
    case BagNotice::NewMail:
        // The buttons stay as they are here and the mail flag stays set, so the question can still
        // come with a bag list after the view has changed.
        if (IsWeddingView(m_view)) break;
        flashMail(true);
        // Asking does not clear the flag: later bag lists bring the question again until a mail
        // list leaves no unread mail in the store.
        AskAboutMail();
        break;
    case BagNotice::None:
        Find("NotesButtonFlash").SetActive(false);
        ShowCtrl("NotesButton");
        break;
    }
}

void CHallNotices::AskAboutMail() {
    if (Dialogs().IsOpen<CMailDlg>()) return;
    Ask("尊敬的玩家，您的信箱中有新邮件，需要现在查看吗？", [this] { CMailDlg::OpenFor(*this); });
}
