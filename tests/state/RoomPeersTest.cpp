#include <deque>

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlStatic.h"
#include "base/Format.h"
#include "data/chat/ChatSysMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "net/msg/Channel.h"
#include "net/msg/Chat.h"
#include "net/msg/Lobby.h"
#include "net/msg/Login.h"
#include "net/msg/Play.h"
#include "net/msg/Room.h"
#include "net/msg/RoomGame.h"
#include "platform/Clock.h"
#include "scene/actor/SceneActor.h"
#include "standin/Channels.h"
#include "standin/Players.h"
#include "standin/StandIn.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "state/room/RoomScreen.h"
#include "support/ClientTest.h"
#include "support/Peer.h"
#include "system/InstanceMgr.h"

namespace {

class RoomPeers : public CClientTest {
protected:
    /// Lets the client and the peer take turns for a while.
    void Exchange(CPeer& peer, uint32_t ms = 300) {
        for (uint32_t waited = 0; waited < ms; waited += 10) {
            peer.Pump();
            Client().Wait(10);
        }
    }

    /// The peer takes a seat in the client's room, and both have heard of it.
    void SeatInOwnRoom(CPeer& peer) {
        peer.Send(IntoRoomReq{CRoomData::Get().m_byRoomNumber});
        peer.Expect<IntoRoomAck>();
        Exchange(peer);
    }
};

TEST_F(RoomPeers, TwoPlayersMeetWalkChatAndStartTogether) {
    Play("include to-room.txt");
    const uint8_t room = CRoomData::Get().m_byRoomNumber;
    CPeer bea(Client().Server(), "girlbea");
    bea.Send(IntoRoomReq{room});
    EXPECT_EQ(bea.Expect<IntoRoomAck>().settings.ownPlace, 1);
    Exchange(bea);
    Client().ExpectText("AvatarName1", "girlbea");
    Client().ExpectText("AllChatList", "girlbea 进入舞台游戏");

    // She walks and speaks; he sees her figure go and hears her.
    bea.Send(WalkReq{{.direction = 3, .kind = 0, .position = {-75, 0, 40}}});
    Exchange(bea);
    EXPECT_EQ(CRoomData::Get().GetPlayer(1)->m_pose.kind, 0);
    bea.Send(RoomChatReq{"hi Ann"});
    Exchange(bea);
    Client().ExpectText("AllChatList", "girlbea:hi Ann");
    Play("wait 300\nshot two-players.png");

    // He walks too, and she is told.
    Play("key Right down\nwait 200\nkey Right up");
    Exchange(bea);
    EXPECT_EQ(bea.Expect<WalkNotice>().place, 0);

    // They choose teams and seats: one against one is no game, but two free players are.
    Play("click teamA");
    EXPECT_EQ(bea.Expect<TeamNotice>().team, Team::A);
    bea.Send(TeamReq{2});
    bea.Send(SeatReq{3});
    Exchange(bea);
    Client().ExpectText("AvatarName3", "girlbea");
    Play("click start\nexpect-box \"无法开局,请检查组队是否正确！\"\nclick Dialog-Close\nclick teamFreedom");
    bea.Send(TeamReq{0});
    Exchange(bea);
    // He starts once she is ready.
    Play("click start\nexpect-box \"无法开局,有人尚未准备!\"\nclick Dialog-Close");
    bea.Send(ReadyReq{});
    Exchange(bea);
    Play("click start");
    Exchange(bea);
    const StartGameAck start = bea.Expect<StartGameAck>();
    EXPECT_EQ(start.result, 0);
    EXPECT_TRUE(start.seed.has_value());
    Exchange(bea);
    EXPECT_EQ(CRoomData::Get().m_teamLayout, TeamLayout::Free);
    EXPECT_EQ(CRoomData::Get().m_nRoomSeed, *start.seed);
    EXPECT_EQ(CRoomData::Get().m_aRoster[3].name, "girlbea");
    // They play the song to its end and come back to the room.
    Play("wait-state 10");
    bea.Send(GameReadyReq{});
    for (int second = 0; !Client().WasSent(SongEndReq::kId); ++second) {
        ASSERT_LT(second, 120) << "the song does not end";
        Play("wait 1000");
    }
    bea.Send(SongEndReq{});
    Exchange(bea);
    Play("click st_ok\nwait-state 6");
    // The room's lists start again with what was said before the game, its hidden record as well.
    Client().ExpectText("AllChatList", "girlbea:hi Ann");
    EXPECT_NE(Client().TextOf("RecordChatList").find("girlbea:hi Ann"), std::string::npos);

    // A click on her line starts a whisper to her.
    Play("click-row AllChatList 0\nexpect-text ChatEdit \"[girlbea] \"");

    // When he leaves, the room is hers.
    Play("click leaveroom");
    Exchange(bea);
    EXPECT_EQ(bea.Expect<PlayerLeftNotice>().masterPlace, 3);
    Play("wait-state 3");
    // The room takes its figures' names and bubbles with it.
    for (int slot = 0; slot < CQelUIMgr::kSubWindowCount; ++slot)
        EXPECT_EQ(CQelUIMgr::Get().GetSubWindow(slot)->GetFirstChild(), nullptr) << slot;
}

TEST_F(RoomPeers, RoomChatIsMaskedAndShownWithItsExpressions) {
    Play("include to-room.txt");
    CPeer bea(Client().Server(), "girlbea");
    SeatInOwnRoom(bea);

    // He types in the chat bar: the word is masked before the line goes, and the code of the expression goes with it.
    Play("click ChatEdit\ntype \"you idiot /GO\"\nkey Enter\nexpect-sent 3011 str:\"you #@%*| /GO\"");
    Exchange(bea);
    EXPECT_EQ(bea.Expect<RoomChatNotice>().text, "you #@%*| /GO");
    EXPECT_EQ(ExpressionsOnRow("AllChatList", "Ann:you #@%*|"), std::vector<std::string>{"S_Expression3.an"});

    // Return in the empty bar opens the bubble over his head, which sends its line as it is; it is masked where it is
    // shown.
    Play("wait 3000\nkey Enter\ntype \"idiot /心\"\nkey Enter\nexpect-sent 3011 str:\"idiot /心\"");
    Exchange(bea);
    EXPECT_EQ(bea.Expect<RoomChatNotice>().text, "idiot /心");
    EXPECT_EQ(ExpressionsOnRow("AllChatList", "Ann:"), std::vector<std::string>{"S_Expression26.an"});

    // Her line is masked where it is shown, and its expression is a picture there.
    bea.Send(RoomChatReq{"idiot /嘘 ok"});
    Exchange(bea);
    EXPECT_EQ(ExpressionsOnRow("AllChatList", "girlbea:"), std::vector<std::string>{"S_Expression17.an"});
    Client().ExpectText("AllChatList", " ok");
    EXPECT_EQ(Client().TextOf("AllChatList").find("idiot"), std::string::npos);
    Play("shot room-chat.png");
}

// The game room's chat bar is the lobbies': a line said there goes into the record of its main list too, which the room
// keeps hidden, and its loudspeaker opens the composer as the lobby's does.
TEST_F(RoomPeers, TheGameRoomKeepsARecordOfItsChatAndHasTheLoudspeaker) {
    Play("include to-room.txt");
    CPeer bea(Client().Server(), "girlbea");
    SeatInOwnRoom(bea);
    bea.Send(RoomChatReq{"hi Ann"});
    Exchange(bea);
    Play("click ChatEdit\ntype \"hello\"\nkey Enter\nexpect-sent 3011 str:\"hello\"");
    Exchange(bea);
    for (const char* line : {"girlbea:hi Ann", "Ann:hello"}) {
        Client().ExpectText("AllChatList", line);
        EXPECT_NE(Client().TextOf("RecordChatList").find(line), std::string::npos) << line;
    }
    Play("expect-hidden RecordChatList\nforget-sent\nclick LoudSpeaker\nexpect-sent 2153 i32:1\nexpect-shown submit");
}

// The dance place's lobby speaks as the rooms do, and a line said there reaches those beside the speaker in the
// lobby, not those already in a room.
TEST_F(RoomPeers, ALineSaidInTheLobbyReachesTheLobbyAndNoRoom) {
    Play("include to-lobby.txt");
    CPeer bea(Client().Server(), "girlbea"), leo(Client().Server(), "leo");
    leo.Send(IntoRoomReq{1});
    leo.Expect<IntoRoomAck>();
    Exchange(bea);
    Play("click ChatEdit\ntype \"大家好\"\nkey Enter\nexpect-sent 3011 str:\"大家好\"");
    Exchange(bea);
    EXPECT_EQ(bea.Expect<RoomChatNotice>().text, "大家好");
    Client().ExpectText("AllChatList", "Ann:大家好");
    leo.Pump();
    EXPECT_FALSE(leo.Take<RoomChatNotice>());
}

TEST_F(RoomPeers, TheMastersLeavingHandsTheRoomOver) {
    Play("include to-lobby.txt");
    CPeer bea(Client().Server(), "girlbea");
    bea.Send(CreateRoomReq{"Bea's", "", ModeFamily::None});
    EXPECT_EQ(bea.Expect<CreateRoomAck>().result, 0);
    Exchange(bea);
    Play("click showallroom\nexpect-text roomname5 \"Bea's\"\nclick roomchk5 double\nwait-state 6");
    Play("expect-shown ready\nexpect-hidden start\nexpect-shown master0");
    // A player who is ready stays until the master has started or they are no longer ready.
    Play("click ready");
    Exchange(bea);
    Play("expect-shown charready1\nexpect-disabled leaveroom\nforget-sent\nkey Escape\nwait 100\nexpect-not-sent 3005");
    Play("click ready");
    Exchange(bea);
    Play("expect-hidden charready1\nexpect-enabled leaveroom");
    bea.Send(LeaveRoomReq{});
    Exchange(bea);
    Play("expect-shown start\nexpect-hidden ready\nexpect-shown master1\nexpect-enabled songselect");
    Client().ExpectText("AllChatList", "girlbea 离开舞台");
}

TEST_F(RoomPeers, BackFromAGameTheRoomIsToldAgainWithItsSeats) {
    // A play screen that only stands for one.
    Options().makeState = [](StateId id) -> std::unique_ptr<IState> {
        return id == StateId::Gameplay ? std::make_unique<IState>() : nullptr;
    };
    Play("include to-room.txt");
    CPeer bea(Client().Server(), "girlbea");
    bea.Send(IntoRoomReq{CRoomData::Get().m_byRoomNumber});
    Exchange(bea);
    Client().ExpectText("AvatarName1", "girlbea");
    Client().RequestState(StateId::Gameplay);
    Client().WaitState(StateId::Gameplay);
    // As a play screen does when it goes.
    Send(RoomRefreshReq{});
    Client().RequestState(StateId::Room);
    Client().WaitState(StateId::Room);
    Exchange(bea);
    Play("expect-text AvatarName0 \"Ann\"\nexpect-text AvatarName1 \"girlbea\"\nexpect-shown start");

    // She changes clothes: her figure and her portrait are made again from what she wears now.
    Client().Push(OutfitNotice{.place = 1, .bodySize = 3, .items = {}});
    Play("wait 100\nexpect-shown AvatarView2");
    EXPECT_EQ(CRoomData::Get().GetPlayer(1)->m_byBodySize, 3);
    EXPECT_NE(CRoomData::Get().GetPlayer(1)->m_anEquip[0], kNoItem);

    // Put out meanwhile, the player goes back to the lobby.
    CRoomData::Get().m_bStillInRoom = false;
    Client().RequestState(StateId::Gameplay);
    Client().WaitState(StateId::Gameplay);
    Client().RequestState(StateId::Room);
    Play("wait-state 3");
}

TEST_F(RoomPeers, AChatMotionIsActedOutAndTheNextWaitsEightSecondsFromTheAnswer) {
    Play("include to-room.txt");
    CPeer bea(Client().Server(), "girlbea");
    SeatInOwnRoom(bea);
    const CChatBar& bar = *CChatSysMgr::Get().GetBar();
    const auto say = [this](std::string_view line) { Play(Format("click ChatEdit\ntype \"%s\"\nkey Enter", line)); };

    // He owns the motion of "thanks": the server's answer makes his figure act, and she sees it too.
    say("thanks");
    Play("expect-sent 3034 u8:11");
    Exchange(bea);
    EXPECT_TRUE(bar.GetOwnActor()->IsActionLocked());
    const ActionNotice seen = bea.Expect<ActionNotice>();
    EXPECT_EQ(seen.place, 0);
    EXPECT_EQ(seen.action, 11);
    Play("wait 300\nshot room-motion.png");

    // The motion is over but the pause is not: the next motion word asks for nothing, and the line is still said.
    Play("wait 4000");
    ASSERT_FALSE(bar.GetOwnActor()->IsActionLocked());
    Play("forget-sent");
    say("转");
    Play("expect-not-sent 3034\nexpect-sent 3011");
    // Eight seconds after the answer it may act again.
    Play("wait 4000");
    say("thanks");
    Play("expect-sent 3034 u8:11");

    // Her motion comes as a notice and is played on her figure.
    bea.Send(ChatMotionReq{12});
    Exchange(bea);
    EXPECT_TRUE(bar.GetActor(1)->IsActionLocked());
}

// The game room steps what its figures' actions leave behind: a firework that a player sets off burns out.
TEST_F(RoomPeers, AFireworkSetOffInTheRoomBurnsOutAfterSevenSeconds) {
    constexpr uint8_t kFirework = 16;
    constexpr int kFireworkEffect = 237;
    Play("include to-room.txt");
    CPeer bea(Client().Server(), "girlbea");
    SeatInOwnRoom(bea);
    const auto& screen = dynamic_cast<const CRoomScreen&>(*CStateMgr::Get().GetCurrentState());
    const auto fireworkOfBea = [&] { return screen.Cast().GetActor(1)->GetEffects().GetActionEffect().GetKind(); };

    bea.Send(ChatMotionReq{kFirework});
    Exchange(bea);
    EXPECT_EQ(fireworkOfBea(), kFireworkEffect);
    Play("wait 500\nshot room-firework.png\nwait 6000");
    EXPECT_EQ(fireworkOfBea(), kFireworkEffect);
    Play("wait 800");
    EXPECT_EQ(fireworkOfBea(), -1);
}

// The room's stage shows a player's figure and pet, not a baby: one who carries a baby brings no name of it either,
// which would float over the floor with nobody under it.
TEST_F(RoomPeers, ABabyCarriedIntoTheRoomBringsNoFigureAndNoName) {
    Play("include to-room.txt");
    PlayerSheet& her = Client().Server().State<CPlayerDirectory>().OfAccount("girlbea").sheet;
    her.m_nBabyCode = 5;
    her.baby = {.m_szName = "小米", .m_nCode = 5, .m_nKind = 1100001};
    CPeer bea(Client().Server(), "girlbea");
    SeatInOwnRoom(bea);
    const CPlayerInfo* seated = CRoomData::Get().GetPlayer(1);
    ASSERT_TRUE(seated && seated->m_pBaby);
    const auto* figure = dynamic_cast<const CSceneActor*>(CChatSysMgr::Get().GetBar()->GetActor(1));
    ASSERT_TRUE(figure);
    EXPECT_FALSE(figure->GetBabyAvatar());
}

// A spectator stands at the back of the room without a pet: neither its model nor its name is shown there.
TEST_F(RoomPeers, ASpectatorsPetStaysOutOfSight) {
    Play("include to-room.txt");
    const auto figureAt = [](size_t place) {
        return dynamic_cast<const CSceneActor*>(CChatSysMgr::Get().GetBar()->GetActor(place));
    };
    const auto petNameShown = [] {
        const CSpriteWindow* window = CQelUIMgr::Get().GetSubWindow(0);
        for (const CSpriteWindow* child = window ? window->GetFirstChild() : nullptr; child;
             child = child->GetNextSibling()) {
            const auto* label = dynamic_cast<const Ctl2D::CCtlLabel*>(child);
            if (label && label->GetText() == "毛球" && label->IsVisible()) return true;
        }
        return false;
    };
    ASSERT_TRUE(figureAt(0) && figureAt(0)->GetPetAvatar());
    EXPECT_TRUE(figureAt(0)->GetPetAvatar()->m_bVisible);
    EXPECT_TRUE(petNameShown());

    Client().Push(PlayerMovedNotice{{0, 9, 0, 0}, {}});
    Play("wait 300");
    ASSERT_TRUE(CRoomData::Get().IsSpectator());
    ASSERT_TRUE(figureAt(9) && figureAt(9)->GetPetAvatar());
    EXPECT_FALSE(figureAt(9)->GetPetAvatar()->m_bVisible);
    EXPECT_FALSE(petNameShown());
}

TEST_F(RoomPeers, APetWordIsAnsweredToItsOwnerAndShownToTheOthersOfTheRoom) {
    Play("include to-room.txt");
    CPeer bea(Client().Server(), "girlbea");
    SeatInOwnRoom(bea);
    // Both carry a pet that talks, as the server knows.
    CPlayerDirectory& players = Client().Server().State<CPlayerDirectory>();
    constexpr int32_t kHisPet = 77, kHerPet = 78;
    OwnPlayer()->CarryPet({.m_nCode = kHisPet, .m_nKind = 1000122, .m_byLevel = 1});
    players.Find(OwnPlayer()->m_szName)->sheet.m_nPetCode = kHisPet;
    players.OfAccount("girlbea").sheet.m_nPetCode = kHerPet;

    // His line with a pet word asks his pet to act; she sees it act.
    Play("click ChatEdit\ntype \"高兴\"\nkey Enter\nexpect-sent 11028 i32:77 u8:0");
    Exchange(bea);
    const PetWordNotice seen = bea.Expect<PetWordNotice>();
    EXPECT_EQ(seen.name, OwnPlayer()->m_szName);
    EXPECT_EQ(seen.word, 0);

    // Her pet answers her words, from a line or from the menu of pet actions; not a pet she does not carry, nor a
    // line without a word.
    struct Case {
        PetWordReq request;
        int32_t result;
    };
    const Case cases[] = {{{kHerPet, 3}, 0}, {{kHerPet, 5, true}, 0}, {{kHisPet, 3}, 1}, {{kHerPet, 12}, 1}};
    for (const Case& c : cases) {
        bea.Send(c.request);
        const PetWordAck ack = bea.Expect<PetWordAck>();
        EXPECT_EQ(ack.result, c.result) << c.request.petCode << " " << int{c.request.word};
        EXPECT_EQ(ack.value, c.result == 0 ? c.request.word : 0);
    }
    EXPECT_FALSE(bea.Take<PetWordNotice>());
}

}  // namespace
