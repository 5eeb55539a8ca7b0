/*
 * Turns each way into a room into a join or creation request and acts on the server's answer.
 * Join, QuickEnter and accepted invitations all share m_join, so one join is awaited at a time and
 * a later one waits its turn. A search keeps its choice and the rooms it has tried in m_search,
 * and each refusal leads it to its next candidate. A successful join or creation ends in Enter,
 * which tells the screen.
 */
#include "state/common/RoomJoin.h"

#include "2DControl/dialog/ResultTexts.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "dialog/lobby/PasswordDlg.h"
#include "dialog/lobby/RoomCreateDlg.h"
#include "dialog/lobby/RoomInFormationDlg.h"
#include "dialog/mail/MailDlg.h"
#include "state/common/StageInvitation.h"
#include "system/InstanceMgr.h"

namespace {

// A room refused for another reason does nothing, in the room list and in the match lobby alike.
const CResultTexts kCreateRefusals({{CreateRefusal::kLevelTooLow, "至少需要10级才可创建此房间，请继续加油吧"},
                                    {CreateRefusal::kHouseDissolving,
                                     "您的同屋伙伴已经申请解散爱的小屋了，您现在无法创建爱的小屋等待房间"}},
                                   kOtherResultsPassInSilence);

// A choice of game without modes is settled by specialKind alone, before the seat and password
// tests, so a full room still matches. With neither game nor modes, a room fits if it has a free
// seat and no password: 5 of 6 passes, 6 of 6 does not.
bool Suits(const HallRoomEntry& room, const QuickEnterChoice& choice) {
    // The server is left to say whether such a room has a seat.
    if (choice.game && !choice.modes) return room.specialKind == *choice.game;
    if (room.players >= room.capacity || room.hasPassword) return false;
    if (!choice.modes) return true;
    return room.roomMode == choice.modes->room && room.playMode == choice.modes->play &&
           room.specialKind != ModeFamily::SkyDance && room.specialKind != ModeFamily::Colour;
}

}  // namespace

// The order of the view decides which of several fitting rooms is taken. Sky-dance rooms are
// passed over while the player is below kSkyDanceLevel, even if the choice names that game.
const HallRoomEntry* FindStage(const CRoomTable::View& rooms, const QuickEnterChoice& choice, uint16_t ownLevel,
                               const std::set<uint8_t>& refused) {
    for (const HallRoomEntry* room : rooms) {
        const bool barred = room->specialKind == ModeFamily::SkyDance && ownLevel < kSkyDanceLevel;
        if (!barred && !refused.contains(room->number) && Suits(*room, choice)) return room;
    }
    return nullptr;
}

CRoomJoin::CRoomJoin(CUiScope& screen, CRoomTable& table) : CUiComponent(screen), m_table(table) {
    OnMessage(this, &CRoomJoin::OnJoinStageAck);
    OnMessage(this, &CRoomJoin::OnCreateStageAck);
    OnMessage(this, &CRoomJoin::OnStageInviteNotify);
    // An open information dialog must not outlive its room, or it could still offer a join by a
    // number that is gone.
    Listen(table.OnRoomClosed, [this](uint8_t number) {
        auto* dialog = Dialogs().Find<CRoomInFormationDlg>();
        if (dialog && dialog->GetRoomId() == number) dialog->Close();
    });
}

void CRoomJoin::Join(uint8_t number) {
    const HallRoomEntry* room = m_table.Find(number);
    if (!room || m_join.IsAwaited()) return;
    if (!room->hasPassword) return Request({number});
    // The number is captured, not the entry, because the table can change while the dialog is
    // open. An empty password counts as giving up. Another join may have started meanwhile, hence
    // RequestWhenFree.
    Open<CPasswordDlg>().Then([this, number](CPasswordDlg& dialog) {
        if (!dialog.GetPassword().empty()) RequestWhenFree({number, dialog.GetPassword()});
    });
}

void CRoomJoin::QuickEnter() {
    if (m_join.IsAwaited()) return;
    Open<CQuickEnterDlg>().Then([this](CQuickEnterDlg& dialog) {
        if (!dialog.IsConfirmed()) return;
        // m_search is set only once the join is free, so a search that still awaits its answer
        // keeps its own list of tried rooms until then.
        m_join.WhenFree([this, choice = dialog.GetChoice()] {
            m_search = Search{choice};
            SearchStage();
        });
    });
}

void CRoomJoin::CreateRoom() {
    if (m_table.IsComplete()) Open<CRoomCreateDlg>();
}

void CRoomJoin::ShowInformation(uint8_t number) {
    const auto opened = Open<CRoomInFormationDlg>(number);
    Listen(opened->OnWhisper, [this](const std::string& name) { OnWhisper.Invoke(name); });
    opened.Then([this](CRoomInFormationDlg& dialog) {
        if (const auto& receiver = dialog.GetMailRequest()) CMailDlg::OpenFor(*this, *receiver);
        else if (dialog.IsFinished()) Join(dialog.GetRoomId());
    });
}

void CRoomJoin::Request(const IntoRoomReq& request) {
    m_join.Send(request);
}

// A join that the player asks for outside a search ends the search when it goes.
void CRoomJoin::RequestWhenFree(const IntoRoomReq& request) {
    m_join.WhenFree([this, request] {
        m_search.reset();
        Request(request);
    });
}

// Takes one step of the search and needs m_search to be set. If rooms 3 and 7 fit and 3 is
// refused, tried holds 3 and the next step asks for 7; when none is left, the search ends with a
// notice.
void CRoomJoin::SearchStage() {
    const uint16_t level = OwnPlayer() ? OwnPlayer()->m_wLevel : 0;
    const HallRoomEntry* room = FindStage(m_table.GetView(RoomView::Waiting), m_search->choice, level, m_search->tried);
    if (!room) {
        m_search.reset();
        return Notice("没找到符合条件的舞台");
    }
    // Noted before the answer comes, so that a refusal cannot lead back to the same room. This is
    // also what makes the search end.
    m_search->tried.insert(room->number);
    Request({room->number});
}

void CRoomJoin::OnJoinStageAck(const IntoRoomAck& ack) {
    const std::optional<Awaited> awaited = m_join.Take(ack);
    // An answer that m_join does not match to a join of its own changes nothing here.
    if (!awaited) return;
    // The server has seated the player, however late it says so: the client follows.
    if (ack.result != 0 && awaited == Awaited::Late) return;
    if (ack.result == 0) {
        m_search.reset();
        if (m_join.Follow(m_bEntered)) Enter();
        return;
    }
    // A search's refusals pass in silence; a join that waited goes in place of the search's next.
    if (!m_search && (ack.reason != JoinRefusal::kLevelTooLow || m_roomsShown())) ShowJoinRefusal(ack.reason);
    // The order matters: a waiting join clears or replaces m_search as it goes, and a search step
    // on top of it would send a second request.
    if (!m_join.SendWaiting() && m_search) SearchStage();
}

void CRoomJoin::Enter() {
    m_bEntered = true;
    OnEntered.Invoke();
}

// Creation does not pass through m_join, so its answer neither ends a search nor releases a
// waiting join.
void CRoomJoin::OnCreateStageAck(const CreateRoomAck& ack) {
    if (ack.result == 0) Enter();
    else if (m_bHouseRooms || ack.result != CreateRefusal::kHouseDissolving) kCreateRefusals.Show(ack.result);
}

void CRoomJoin::OnStageInviteNotify(const StageInviteNotice& notice) {
    AskStageInvite(*this, notice, [this](uint8_t number) { RequestWhenFree({.number = number, .invited = true}); });
}
