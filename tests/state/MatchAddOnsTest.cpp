#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "2DControl/QelUIMgr.h"
#include "2DControl/effects/AnimationEffect.h"
#include "2DControl/effects/CircumgyrateEffect.h"
#include "base/Math.h"
#include "data/room/RoomData.h"
#include "net/msg/Lobby.h"
#include "net/msg/Play.h"
#include "net/msg/PlayItems.h"
#include "platform/Clock.h"
#include "standin/Rooms.h"
#include "state/StateMgr.h"
#include "state/play/MatchIntro.h"
#include "state/play/MatchItems.h"
#include "state/play/MatchLean.h"
#include "state/play/MatchShowTime.h"
#include "state/play/PlayCast.h"
#include "state/play/PlayScreen.h"
#include "state/play/StateGameplayMatch.h"
#include "support/ClientTest.h"
#include "support/Peer.h"
#include "system/InstanceMgr.h"
#include "system/config/ClientConfig.h"
#include "system/render/UIPicMgr.h"

namespace {

TEST(MatchItemRules, ATableIsReadRowByRowAndBytesThatNameNoItemOfTheirSlotGiveNothing) {
    // Two rows of three: forward 3, self 12, backward 11; then a self slot with an attack, slot 3, a forward self item.
    const Bytes bytes{2, 3, 0x03, 0x4C, 0x8B, 0x45, 0xC1, 0x0D};
    const std::optional<RoomItemTable> table = ReadItemTable(bytes);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rowLength, 3);
    EXPECT_EQ(table->items, (std::vector<uint8_t>{0x03, 0x4C, 0x8B, 0, 0, 0}));
    // Fewer bytes than the rows and columns say, or no header at all.
    EXPECT_FALSE(ReadItemTable(Bytes{2, 3, 1, 2, 3, 4, 5}));
    EXPECT_FALSE(ReadItemTable(Bytes{1}));
    EXPECT_TRUE(ReadItemTable(Bytes{0, 0}));
}

TEST(MatchItemRules, AnItemComesFromTheRowOfThePlaceAndNeverFromBeyondTheRow) {
    RoomItemTable table{.rowLength = 2, .items = {0x01, 0x02, 0x4C, 0x83}};
    CBoardItems items;
    EXPECT_EQ(items.PickItem(table, 1, 1, 0), 0x83);
    EXPECT_EQ(items.PickItem(table, 1, 0, 0), 0x4C);
    // Column 2 of row 0 would be row 1's first byte; and row 2 is not in the table.
    EXPECT_EQ(items.PickItem(table, 0, 2, 0), 0);
    EXPECT_EQ(items.PickItem(table, 2, 0, 0), 0);
    // The forward slot is still free, but its item must wait until the slot is enabled.
    EXPECT_EQ(items.PickItem(table, 0, 0, 0), 0x01);
    EXPECT_EQ(items.TakeItem(0), 0);
    items.EnableItemSlot(0, true);
    EXPECT_EQ(items.TakeItem(0), 1);
}

TEST(ShowTimeRules, TheLevelsGrowWithTheNotesAndTheGaugeDrainsBackToItsRest) {
    const struct {
        uint32_t notes;
        ShowTime::Keys keys;
    } kCases[] = {{0, {60, 92, 160}},     {199, {60, 92, 160}},    {200, {120, 184, 320}},
                  {999, {300, 460, 800}}, {1199, {360, 552, 960}}, {5000, {420, 644, 1120}}};
    for (const auto& [notes, keys] : kCases) EXPECT_EQ(ShowTime::MarkerKeysOf(notes), keys) << notes;

    const ShowTime::Keys keys{60, 92, 160};
    EXPECT_EQ(ShowTime::LevelOf(59, keys), ShowTime::kNoLevel);
    EXPECT_EQ(ShowTime::LevelOf(60, keys), 0);
    EXPECT_EQ(ShowTime::LevelOf(92, keys), 1);
    EXPECT_EQ(ShowTime::LevelOf(160, keys), 2);

    // A dance of ten seconds at a level of 300 over a rest of 100.
    EXPECT_EQ(ShowTime::DrainedGauge(100, 300, 10000, 10000), 400);
    EXPECT_EQ(ShowTime::DrainedGauge(100, 300, 5000, 10000), 250);
    EXPECT_EQ(ShowTime::DrainedGauge(100, 300, 0, 10000), 100);
    EXPECT_EQ(ShowTime::DrainedGauge(100, 300, -40, 10000), 100);
}

TEST(ShowTimeRules, ADanceClaimsGroupsUntilItsLimitAndStopsAtAGroupWithoutBeats) {
    const std::vector<uint32_t> beats{8, 8, 8, 8, 0, 8};
    const auto of = [&](size_t group) { return beats[group]; };
    // 500 ms a beat: each group is 4 s; 8 s takes two groups, 12 s three, and 18 s stops at the empty group.
    EXPECT_EQ(ShowTime::ClaimGroups(1, 8000, 500, of, beats.size()).groups, 2);
    EXPECT_EQ(ShowTime::ClaimGroups(1, 12000, 500, of, beats.size()).ms, 12000);
    const ShowTime::Claim last = ShowTime::ClaimGroups(1, 18000, 500, of, beats.size());
    EXPECT_EQ(last.groups, 3);
    EXPECT_EQ(last.ms, 12000);
    EXPECT_EQ(ShowTime::ClaimGroups(4, 8000, 500, of, beats.size()).ms, 0);
    EXPECT_EQ(ShowTime::ClaimGroups(6, 8000, 500, of, beats.size()).ms, 0);
}

TEST(ShowTimeRules, AStartCarriesItsGradesFourToAByte) {
    const CMsg msg = ShowTimeStartReq{.firstMove = 4, .moveCount = 2, .level = 1, .grades = {3, 2, 1, 0, 3}};
    EXPECT_EQ(Bytes(msg.Payload().begin(), msg.Payload().end()), (Bytes{4, 2, 1, 5, 0, 0, 0, 0x1B, 0x03}));
    EXPECT_EQ(msg.As<ShowTimeStartReq>().grades, (std::vector<uint8_t>{3, 2, 1, 0, 3}));
}

TEST(ShowTimeRules, TheLeanMeterSplitsItsDialAndItsPicturesByTheLevels) {
    const ShowTime::Keys keys{60, 92, 160};
    const struct {
        int32_t gauge;
        float angle;
        int picture;
    } kCases[] = {{-5, 0, 0},
                  {0, 0, 0},
                  {1, 53.0f / 60, 1},
                  {30, 26.5f, 3},
                  {59, 53.0f * 59 / 60, 5},
                  {60, 53, 6},
                  {91, 53 + 76.0f * 31 / 32, 10},
                  {92, 129, 11},
                  {126, 154.5f, 13},
                  {159, 129 + 51.0f * 67 / 68, 15},
                  {160, 180, 15},
                  {161, 0, 15}};
    for (const auto& [gauge, angle, picture] : kCases) {
        EXPECT_FLOAT_EQ(ShowTime::NeedleAngle(gauge, keys), angle) << gauge;
        EXPECT_EQ(ShowTime::LeanPicture(gauge, keys), picture) << gauge;
    }
}

/// The client and a second player, by hand on the stand-in, in the stand-in's first room with its computer players.
class MatchAddOns : public CClientTest {
protected:
    /// `atTheGo` runs once the start time is known, before the chart starts.
    void EnterMatch(RoomMode wireKind, const std::function<void()>& atTheGo = {},
                    PlayMode playMode = PlayMode::Normal) {
        Options().makeState = [](StateId id) {
            return id == StateId::MatchRoom ? std::make_unique<IState>() : nullptr;
        };
        Play("include to-selection.txt");
        CClientConfig::Get().SetNoteDirection(m_direction);
        CStandInRooms& rooms = Client().Server().State<CStandInRooms>();
        const uint8_t number = rooms.All().begin()->first;
        rooms.Find(number)->settings.roomKind = wireKind;
        Send(IntoRoomReq{number});
        Client().Expect("a seat", [] { return CRoomData::Get().m_byOwnSlot < kSeatCount; });
        m_peer = std::make_unique<CPeer>(Client().Server(), "girlbea");
        m_peer->Send(IntoRoomReq{number});
        m_nPeerSlot = m_peer->Expect<IntoRoomAck>().settings.ownPlace;
        m_nOwnSlot = CRoomData::Get().m_byOwnSlot;
        Exchange();
        CRoomData& room = CRoomData::Get();
        room.m_playMode = playMode;
        room.m_byDevice = InputDeviceMode::Keyboard;
        room.m_byDifficulty = 0;
        Client().RequestState(StateId::GameplayMatch);
        Client().WaitState(StateId::GameplayMatch);
        // The peer is ready once the client has asked for the songs, which begins the game.
        Until("the songs", [this] { return Client().WasSent(MatchReadyReq::kId); });
        m_peer->Send(MatchReadyReq{});
        if (atTheGo) {
            Until("the go", [this] { return Screen().Phase() == PlayPhase::Intro; });
            atTheGo();
        }
        Until("the music", [this] { return Screen().Phase() == PlayPhase::Playing; });
    }

    CPlayScreen& Screen() { return dynamic_cast<CPlayScreen&>(*CStateMgr::Get().GetCurrentState()); }
    const CMatchShowEffects& ShowEffects() {
        return dynamic_cast<CStateGameplayMatch&>(*CStateMgr::Get().GetCurrentState()).ShowEffects();
    }

    /// The peer keeps up with the match: it loads at once and is done with each round as soon as it starts.
    void Exchange(uint32_t ms = 100) {
        for (uint32_t waited = 0; waited < ms; waited += 10) {
            m_peer->Pump();
            if (m_peer->Take<MatchStartNotice>()) m_peer->Send(GameReadyReq{});
            if (m_peer->Take<GameStartNotice>() || m_peer->Take<NextRoundNotice>()) m_peer->Send(SongEndReq{});
            Client().Wait(10);
        }
    }
    void Until(std::string_view what, const std::function<bool()>& condition, uint32_t ms = 30000) {
        for (uint32_t waited = 0; !condition(); waited += 50) {
            if (waited >= ms) throw std::runtime_error(Format("waited in vain for %s", what));
            Exchange(50);
        }
    }
    /// The next such message that the peer hears, passing over those that `wanted` refuses.
    template <MsgRecord Record>
    Record PeerHears(const std::function<bool(const Record&)>& wanted = {}) {
        std::optional<Record> heard;
        Until("the peer hears it", [&] {
            heard = m_peer->Take<Record>();
            return heard && (!wanted || wanted(*heard));
        });
        return *heard;
    }
    /// Presses every lane now and then until the last round's results are shown.
    void PlayToTheResults(const std::function<void()>& eachStep = {}) {
        for (int step = 0; !Client().IsShown("st_ok"); ++step) {
            ASSERT_LT(step, 4000) << "the match does not end";
            if (eachStep) eachStep();
            for (const ScanCode key : {kKeyLeft, kKeyDown, kKeyUp, kKeyRight}) Client().SetKey(key, true);
            Exchange(60);
            for (const ScanCode key : {kKeyLeft, kKeyDown, kKeyUp, kKeyRight}) Client().SetKey(key, false);
            Exchange(180);
        }
    }

    /// Puts a self item from the item table of the own place into the board's self slot, as its item note would.
    bool GiveSelfItem(uint8_t kind = MatchItem::kShield) {
        const auto item = static_cast<uint8_t>(0x40 | kind);
        const auto place = static_cast<size_t>(Screen().PlaceOfSlot(m_nOwnSlot));
        for (size_t round = 0; round < kMatchRoundCount; ++round) {
            const RoomItemTable& table = CRoomData::Get().m_aItemTable[round];
            for (size_t column = 0; column < table.rowLength; ++column) {
                if (table.items.at(place * table.rowLength + column) == item)
                    return Screen().Board()->Engine().PickItem(place, column, round) == item;
            }
        }
        return false;
    }

    std::unique_ptr<CPeer> m_peer;
    uint8_t m_nPeerSlot = 0, m_nOwnSlot = 0;
    NoteDirection m_direction = NoteDirection::Up;
};

TEST_F(MatchAddOns, ANormalMatchGoesOnThroughFiveRoundsWhenItsPlayersAreOut) {
    EnterMatch(RoomMode::Normal);
    // The badge of the kind of match stands from the go; the standings' life bars are kept out of sight.
    EXPECT_TRUE(Client().IsShown("win2"));
    EXPECT_TRUE(Client().IsShown("normalgame"));
    EXPECT_FALSE(Client().IsShown("PKgame"));
    EXPECT_FALSE(Client().IsShown("hp0_progress"));
    // The peer is out at once: its dancer is out on the client's stage too, and the match goes on.
    m_peer->Send(StepReport{.step = 10, .life = StepReport::kOutLife});
    const CStageDancer& peer = *Screen().Cast()->DancerOfSlot(m_nPeerSlot);
    Until("the peer out", [&] { return peer.m_nLife == DancerGauges::kLifeFloor; });
    Exchange(500);
    Shot("match-peer-out");
    // The client presses nothing and runs out of life: its last report says so, and no more follow.
    Until("the own knock-out", [this] {
        return Client().WasSent(StepReport::kId) && Client().ExpectSent<StepReport>().life == StepReport::kOutLife;
    });
    Exchange(3000);
    EXPECT_FALSE(Client().WasSent(StepReport::kId));
    Shot("match-own-out");
    EXPECT_EQ(Screen().Phase(), PlayPhase::Playing);

    // The computer players dance on, so the client plays every round to the end; out is out, whatever it hits.
    PlayToTheResults();
    EXPECT_FALSE(Client().WasSent(StepReport::kId));
    Exchange(1000);
    Shot("match-two-results");
    EXPECT_FALSE(Client().IsShown("win2"));
    Client().Click("st_ok");
    Client().WaitState(StateId::MatchRoom);
}

TEST_F(MatchAddOns, AReversedMatchMirrorsTheNotesThatTheFirstPlayerDrewOnEveryBoard) {
    EnterMatch(RoomMode::Normal, {}, PlayMode::Reverse);
    // Sixty note numbers for each round's chart, told before the client is ready; the first difficulty draws twenty.
    const CMsg sent = Client().ExpectSent(MarkedNotesReq::kId);
    EXPECT_EQ(sent.Payload().size(), 600u);
    Client().ExpectSent(MatchReadyReq::kId);
    const MarkedNotesReq marked = sent.As<MarkedNotesReq>();
    for (const auto& round : marked.rounds) {
        EXPECT_NE(round[19], 0);
        EXPECT_EQ(round[20], 0);
    }
    // The stand-in gives everyone the lists of the first seat that told its own, which the boards play mirrored.
    EXPECT_EQ(PeerHears<MarkedNotesNotice>().rounds, marked.rounds);
    const CSpecialMarks& marks = Screen().Board()->Engine().Marks();
    ASSERT_EQ(marks.GetChain().size(), 20u);
    EXPECT_EQ(marks.GetChain()[0].noteIndex, marked.rounds[0][0]);
    EXPECT_TRUE(marks.Of(marked.rounds[0][0]).swapped);
}

TEST_F(MatchAddOns, AnItemBattleGoesBothWaysThroughFiveRounds) {
    EnterMatch(RoomMode::Battle, [this] {
        // The intro comes in at the start time and holds the chart back for five seconds, the song's banner with it.
        Until("the intro", [this] { return Client().IsShown("ItemBattle1"); });
        const uint32_t shown = Clock::Now();
        EXPECT_FALSE(Client().IsShown("winitem"));
        Until("the stars", [this] { return Client().IsShown("ItemStar3"); });
        Exchange(400);
        Shot("item-battle-intro");
        EXPECT_EQ(Screen().Phase(), PlayPhase::Intro);
        EXPECT_FALSE(Client().IsShown("s_musiclevel"));
        Until("the chart", [this] { return Screen().Phase() >= PlayPhase::Started; });
        EXPECT_GE(Clock::Now() - shown, CMatchIntro::kItemBattleMs - 100);
        EXPECT_TRUE(Client().IsShown("winitem"));
        Until("the banner", [this] { return Client().IsShown("s_musiclevel"); });
        EXPECT_FALSE(Client().IsShown("ItemBattle"));
    });
    // The timer has its form for the upright board.
    EXPECT_TRUE(Client().IsShown("itemtimer_progress"));
    EXPECT_FALSE(Client().IsShown("itemtimer_progress1"));
    // Kinds that are no attack, and attacks on somebody else, do nothing to the client.
    for (const uint8_t kind : {0, 12, 16, 63}) Client().Push(ItemUseNotice{m_nPeerSlot, m_nOwnSlot, kind, 0});
    Client().Push(ItemUseNotice{m_nPeerSlot, 9, 3, 0});
    Exchange(2500);
    EXPECT_FALSE(Client().WasSent(ItemHitReq::kId));
    // The peer's attack warns for two seconds, then hits: the client says so and both hear it.
    m_peer->Send(ItemUseReq{m_nPeerSlot, m_nOwnSlot, 3, 0});
    Exchange(1000);
    EXPECT_FALSE(Client().WasSent(ItemHitReq::kId));
    Until("the hit", [this] { return Client().WasSent(ItemHitReq::kId); });
    const ItemHitReq hit = Client().ExpectSent<ItemHitReq>();
    EXPECT_EQ(hit.user, m_nPeerSlot);
    EXPECT_EQ(hit.target, m_nOwnSlot);
    EXPECT_EQ(hit.kind, 3);
    EXPECT_EQ(PeerHears<ItemHitNotice>().kind, 3);
    // The peer shields itself, which the client shows beside its place.
    m_peer->Send(ItemUseReq{m_nPeerSlot, m_nPeerSlot, MatchItem::kShield, 0});
    Exchange(300);
    Shot("item-battle-attacked");

    // The client picks up a shield from an item note of its place's row and uses it with Space.
    const uint8_t own = m_nOwnSlot;
    ASSERT_TRUE(GiveSelfItem());
    const uint32_t shieldAt = Clock::Now();
    Client().Key(kKeySpace);
    const ItemUseReq shield = Client().ExpectSent<ItemUseReq>();
    EXPECT_EQ(shield.target, own);
    EXPECT_EQ(shield.kind, MatchItem::kShield);
    EXPECT_EQ(PeerHears<ItemUseNotice>([&](const ItemUseNotice& used) { return used.user == own; }).kind,
              MatchItem::kShield);
    // The own portrait reacts to the shield, whose effects stand round the own dancer, until the reaction has played.
    const std::string ownView = Format("avttarget%d", own), peerView = Format("avttarget%d", m_nPeerSlot);
    EXPECT_TRUE(Client().IsShown("itemavtar"));
    EXPECT_TRUE(Client().IsShown(ownView));
    EXPECT_FALSE(Client().IsShown(peerView));
    EXPECT_EQ(ShowEffects().Handle(0).GetKind(), 47);
    EXPECT_EQ(ShowEffects().Handle(1).GetKind(), 50);
    Exchange(200);
    Shot("item-battle-self-item");
    Until("the portrait's end", [this] { return !Client().IsShown("itemavtar"); });
    EXPECT_FALSE(Client().IsShown(ownView));
    EXPECT_EQ(ShowEffects().Handle(0).GetKind(), 47);

    // The attack's eight seconds end with the share of good notes; the peer hears of it.
    Until("the end of the attack", [this] { return Client().WasSent(ItemEndReq::kId); });
    EXPECT_EQ(Client().ExpectSent<ItemEndReq>().kind, 3);
    EXPECT_EQ(PeerHears<ItemEndNotice>().slot, own);
    // The shield catches the next attack; one passed on by another's item is not caught again.
    m_peer->Send(ItemUseReq{m_nPeerSlot, own, 5, 0});
    Until("the catch", [this] { return Client().WasSent(ItemCaughtReq::kId); });
    m_peer->Send(ItemUseReq{m_nPeerSlot, own, 6, 1});
    Until("the passed-on hit", [this] { return Client().WasSent(ItemHitReq::kId); });
    EXPECT_EQ(Client().ExpectSent<ItemHitReq>().passedOn, 1);
    Shot("item-battle-shielded");
    // The shield's effects go with its twenty seconds.
    Until("the shield's end", [this] { return ShowEffects().Handle(0).GetKind() < 0; });
    EXPECT_GE(Clock::Now() - shieldAt, CMatchItems::kSelfItemMs);
    EXPECT_EQ(ShowEffects().Handle(1).GetKind(), -1);

    // An attack of the client's that has struck the peer shows the peer's portrait, unless it was only passed on or
    // its kind is no item's, which would pick a face and a reaction that do not exist.
    Until("play", [this] { return Screen().Phase() == PlayPhase::Playing; });
    for (const uint8_t kind : {0, 16, 200}) Client().Push(ItemHitNotice{own, m_nPeerSlot, kind, 0});
    Client().Push(ItemHitNotice{own, m_nPeerSlot, 4, 1});
    Exchange(50);
    EXPECT_FALSE(Client().IsShown("itemavtar"));
    Client().Push(ItemHitNotice{own, m_nPeerSlot, 4, 0});
    Exchange(200);
    EXPECT_TRUE(Client().IsShown("itemavtar"));
    EXPECT_TRUE(Client().IsShown(peerView));
    EXPECT_FALSE(Client().IsShown(ownView));
    Shot("item-battle-hit-portrait");

    // The client uses the four self items in turn whenever it can: the results end the last one's effects early.
    int lastSeen = -1;
    uint8_t next = MatchItem::kPassOn;
    PlayToTheResults([&] {
        if (Screen().Phase() != PlayPhase::Playing || ShowEffects().Handle(0).GetKind() >= 0 || !GiveSelfItem(next))
            return void(lastSeen = ShowEffects().Handle(0).GetKind());
        // Items picked up ahead and behind go first.
        for (int press = 0; press < 3 && ShowEffects().Handle(0).GetKind() < 0; ++press) {
            Client().Key(kKeySpace);
            Exchange(100);
        }
        EXPECT_EQ(ShowEffects().Handle(0).GetKind(), ShowEffect::SelfItemKinds(next)->front());
        Exchange(1000);
        Shot(Format("item-battle-self-item-%d", next));
        next = next == MatchItem::kOwnBoard ? MatchItem::kShield : next + 1;
        lastSeen = ShowEffects().Handle(0).GetKind();
    });
    EXPECT_GE(lastSeen, 0);
    EXPECT_EQ(ShowEffects().Handle(0).GetKind(), -1);
    EXPECT_EQ(ShowEffects().Handle(1).GetKind(), -1);
    EXPECT_FALSE(Client().IsShown("itemavtar"));
    Exchange(1000);
    Shot("item-battle-results");
    Client().Click("st_ok");
    Client().WaitState(StateId::MatchRoom);
}

/// The view depths of the dancers whose overhead windows the interface draws, in the order that it draws them.
std::vector<float> OverheadDepthsInDrawOrder(CPlayCast& cast) {
    const CQelUIMgr& ui = CQelUIMgr::Get();
    std::vector<float> depths;
    for (const CSpriteWindow* child = ui.GetLayer(UiLayer::Overlay1)->GetFirstChild(); child;
         child = child->GetNextSibling()) {
        for (size_t index = 0; index < cast.Count(); ++index) {
            if (child == ui.GetSubWindow(static_cast<int>(index))) depths.push_back(cast.Dancer(index).m_fViewDepth);
        }
    }
    return depths;
}

TEST_F(MatchAddOns, AShowTimeMatchDancesTheLevelsThatTheNotesFillForBothPlayers) {
    EnterMatch(RoomMode::ShowTime, [this] {
        // The gauge comes in a little after the start time, and the chart waits for the rest of the intro.
        Until("the gauge", [this] { return Client().IsShown("ShowTimeScore"); });
        const uint32_t shown = Clock::Now();
        EXPECT_EQ(Screen().Phase(), PlayPhase::Intro);
        Shot("showtime-intro");
        Until("the chart", [this] { return Screen().Phase() >= PlayPhase::Started; });
        EXPECT_GE(Clock::Now() - shown, CMatchIntro::kShowTimeMs - CMatchIntro::kShowTimeSpectatorMs - 100);
        EXPECT_FALSE(Client().IsShown("s_musiclevel"));
        Until("the banner", [this] { return Client().IsShown("s_musiclevel"); });
    });
    ASSERT_TRUE(CRoomData::Get().m_bShowTime);
    // Perfect notes fill the gauge to a level, which invites the dance. The sample's songs are short, so the gauge
    // starts just below the first level.
    Screen().OwnDancer()->m_nLevelGauge = ShowTime::MarkerKeysOf(Screen().Board()->Engine().GetNoteCount())[0] - 2;
    Screen().Board()->Engine().SetAutoPlay(true);
    Until("a level", [this] { return Client().IsShown("space"); });
    Shot("showtime-level");
    Client().Key(kKeySpace);
    const ShowTimeStartReq start = Client().ExpectSent<ShowTimeStartReq>();
    EXPECT_EQ(start.firstMove, Screen().MoveIndex() + 1);
    EXPECT_GT(start.moveCount, 0);
    EXPECT_FALSE(start.grades.empty());
    const ShowTimeNotice heard = PeerHears<ShowTimeNotice>();
    EXPECT_EQ(heard.slot, m_nOwnSlot);
    EXPECT_EQ(heard.firstMove, start.firstMove);
    EXPECT_EQ(heard.level, start.level);
    EXPECT_FALSE(Client().IsShown("space"));
    EXPECT_TRUE(Screen().Board()->Engine().Play().showTime);
    // Lights under the upright board, and the mark over it.
    EXPECT_EQ(ShowEffects().Handle(0).GetKind(), CMatchShowEffects::kShowTimeLight);
    EXPECT_EQ(ShowEffects().Handle(1).GetKind(), CMatchShowEffects::kShowTimeLight);
    EXPECT_EQ(ShowEffects().Mark().GetKind(), CMatchShowEffects::kShowTimeMark);

    // The peer dances too, over the next groups, at its first level.
    CStageDancer& peer = *Screen().Cast()->DancerOfSlot(m_nPeerSlot);
    m_peer->Send(ShowTimeStartReq{.firstMove = static_cast<uint8_t>(Screen().MoveIndex() + 1), .moveCount = 2});
    Until("the peer's dance", [&] { return peer.m_pattern.group == peer.m_pPatternTable[0].GetGroup(0); });
    // The own dance drains the gauge back to what it held above its level.
    const int32_t before = Screen().OwnDancer()->m_nLevelGauge;
    Exchange(2000);
    Shot("showtime-dance");
    // A nearer dancer's name and marks lie over a farther one's.
    const std::vector<float> depths = OverheadDepthsInDrawOrder(*Screen().Cast());
    EXPECT_EQ(depths.size(), Screen().Cast()->Count());
    EXPECT_TRUE(std::ranges::is_sorted(depths, std::greater<>()));
    EXPECT_LT(depths.back(), depths.front());
    EXPECT_LT(Screen().OwnDancer()->m_nLevelGauge, before);
    Until("the end of the dance", [this] { return !Screen().Board()->Engine().Play().showTime; });
    EXPECT_EQ(ShowEffects().Handle(0).GetKind(), -1);
    EXPECT_EQ(ShowEffects().Mark().GetKind(), -1);

    // The winners cheer a second after the last song has ended; the results follow the cheers.
    std::optional<uint32_t> songEnd;
    Until(
        "the cheers",
        [&] {
            CNotesShow& board = *Screen().Board();
            board.Engine().SetAutoPlay(true);
            if (board.Engine().GetState() != NotePlayState::Finished) songEnd.reset();
            else if (!songEnd) songEnd = Clock::Now();
            return Screen().Cast()->IsCelebrating();
        },
        600000);
    ASSERT_TRUE(songEnd);
    EXPECT_GE(Clock::Now() - *songEnd, 950u);
    EXPECT_LE(Clock::Now() - *songEnd, 1100u);
    EXPECT_FALSE(Client().IsShown("st_ok"));
    PlayToTheResults([this] { Screen().Board()->Engine().SetAutoPlay(true); });
    Exchange(1000);
    Shot("showtime-results");
    Client().Click("st_ok");
    Client().WaitState(StateId::MatchRoom);
}

// In a show-time match every report ends with its bonus, which the own one rolls into the bonus's label: a report
// without it, or with part of it, is dropped before the score, the gauges or the dancers change.
TEST_F(MatchAddOns, AShowTimeReportThatEndsBeforeItsBonusIsDropped) {
    EnterMatch(RoomMode::ShowTime);
    Play("mute 4014");
    CStageDancer& own = *Screen().OwnDancer();
    CStageDancer& peer = *Screen().Cast()->DancerOfSlot(m_nPeerSlot);
    const int32_t score = own.m_nScore, gauge = peer.m_nLevelGauge;
    const auto report = [&](uint8_t slot, std::string_view bonus) {
        return Format("push 4015 u8:%d i32:-1 f32:0 i32:%d i32:%d u16:0 u16:0 u16:0 u16:0%s", slot, score + 300,
                      gauge + 7, bonus);
    };
    for (const uint8_t slot : {m_nOwnSlot, m_nPeerSlot}) {
        for (const char* cut : {"", " u16:70"}) {
            Play(report(slot, cut) + "\nexpect-error \"message 4015 dropped\"");
            Exchange(100);
            EXPECT_EQ(own.m_nScore, score) << cut;
            EXPECT_EQ(peer.m_nLevelGauge, gauge) << cut;
            EXPECT_EQ(Client().TextOf("EnergyBonus"), "0") << cut;
        }
    }
    Play(report(m_nPeerSlot, " i32:70"));
    Until("the peer's gauge", [&] { return peer.m_nLevelGauge == gauge + 7; });
    Play(report(m_nOwnSlot, " i32:70"));
    Until("the bonus", [this] { return Client().TextOf("EnergyBonus") == "70"; });
    EXPECT_EQ(own.m_nScore, score + 300);
}

TEST_F(MatchAddOns, ATiltedBoardHasTheItemTimerInTheFormBesideIt) {
    m_direction = NoteDirection::Tilted;
    EnterMatch(RoomMode::Battle);
    for (const char* name : {"TimeBack1", "TimeBack2", "itemtimer_progress1"}) EXPECT_TRUE(Client().IsShown(name));
    for (const char* name : {"ItemTimer1", "ItemTimer2", "itemtimer_progress"}) EXPECT_FALSE(Client().IsShown(name));
    Exchange(2000);
    Shot("item-battle-tilted");
}

/// The lean meter of a tilted board, as its player reads it: the dial follows the gauge, its marks tell the level
/// reached and its light invites the dance, whose start pops and spins the hub once.
TEST_F(MatchAddOns, ATiltedBoardShowsItsShowTimeGaugeOnTheLeanMeter) {
    m_direction = NoteDirection::Tilted;
    float scoreAt = 0;
    EnterMatch(RoomMode::ShowTime, [&] {
        CQelUIMgr& ui = CQelUIMgr::Get();
        scoreAt = ui.FindControl("ShowTimeScore")->GetPosition().y;
        Until("the meter", [this] { return Client().IsShown("WinMyEnergyLean"); });
        EXPECT_FLOAT_EQ(ui.FindControl("ShowTimeScore")->GetPosition().y, scoreAt - CMatchLean::kScoreRise);
        EXPECT_FALSE(Client().IsShown("WinMyEnergy"));
        Exchange(400);
        Shot("showtime-lean-intro");
    });
    CQelUIMgr& ui = CQelUIMgr::Get();
    CStageDancer& own = *Screen().OwnDancer();
    const ShowTime::Keys keys = ShowTime::MarkerKeysOf(Screen().Board()->Engine().GetNoteCount());
    const auto& needle = dynamic_cast<const Ctl2D::CCircumgyrateEffect&>(*ui.FindEffect("CirShowTimeLean"));
    const auto pictureOf = [](int picture) {
        PictureFrames frames;
        CUIPicMgr::Get().GetPic(picture == 0 ? "Gameplay\\PlayShowTime\\energy_lean\\empty.png"
                                             : Format("Gameplay\\PlayShowTime\\energy_lean\\%d.png", picture),
                                &frames);
        return frames;
    };
    // Missed notes may take a little off while the needle turns; the needle is a frame or two behind.
    const auto expectMeterAt = [&](int32_t gauge) {
        own.m_nLevelGauge = gauge;
        Exchange(50);
        const int32_t now = own.m_nLevelGauge;
        EXPECT_NEAR(needle.GetAngle() * 180 / kPi, ShowTime::NeedleAngle(now, keys), 2.5) << gauge;
        EXPECT_EQ(ui.FindControl("Energylean")->GetBackground()->GetFrames(),
                  pictureOf(ShowTime::LeanPicture(now, keys)))
            << gauge;
        const uint8_t level = ShowTime::LevelOf(now, keys);
        for (int mark = 1; mark <= 3; ++mark) {
            EXPECT_EQ(Client().IsShown(Format("X%d", mark)), mark == level + 1) << gauge;
            EXPECT_EQ(Client().IsShown(Format("EnergyLevel%dlean", mark)), mark == level + 1) << gauge;
        }
        EXPECT_EQ(Client().IsShown("light"), level != ShowTime::kNoLevel) << gauge;
        // The tilted board has no bars to fill, so the prompt of the others never shows.
        EXPECT_FALSE(Client().IsShown("space"));
    };
    for (const int32_t gauge : {0, keys[0] / 2, keys[1], keys[2] + 10, keys[1] + 20}) expectMeterAt(gauge);
    Shot("showtime-lean-level");

    // The dance: the light goes, the hub pops, settles and turns three times, and the needle falls back with the
    // gauge to what it held above the level.
    const std::vector<std::string> chain{"TransShowTimeLean1", "TransShowTimeLean2", "CirShowTimeLean1",
                                         "CirShowTimeLean2", "CirShowTimeLean3"};
    const auto running = [&] {
        std::vector<std::string> names;
        for (const std::string& name : chain) {
            const Ctl2D::CCtlEffect* effect = ui.FindEffect(name);
            if (effect->IsRunning() && !effect->HasEnded()) names.push_back(name);
        }
        return names;
    };
    ASSERT_TRUE(running().empty());
    const float before = needle.GetAngle();
    Client().Key(kKeySpace);
    ASSERT_EQ(Client().ExpectSent<ShowTimeStartReq>().level, 1);
    EXPECT_FALSE(Client().IsShown("light"));
    std::vector<std::string> seen;
    for (int frame = 0; frame < 400 && (seen.empty() || !running().empty()); ++frame) {
        for (const std::string& name : running()) {
            if (seen.empty() || seen.back() != name) seen.push_back(name);
        }
        Exchange(10);
        if (frame == 60) Shot("showtime-lean-dance");
    }
    EXPECT_EQ(seen, chain);
    Until("the end of the dance", [this] { return !Screen().Board()->Engine().Play().showTime; });
    EXPECT_LT(needle.GetAngle(), before);
    EXPECT_FALSE(Client().IsShown("space"));

    // The next round's picture stands over the tilted board, with its song's banner.
    bool roundShown = false;
    PlayToTheResults([&] {
        CNotesShow* board = Screen().Board();
        if (roundShown || !board || board->Engine().View().GetIntroState() != IntroState::RoundPicture) return;
        roundShown = true;
        Exchange(2500);
        Shot("showtime-lean-round-2");
    });
    EXPECT_TRUE(roundShown);
    // Five intros later the score is still where the first put it.
    EXPECT_FLOAT_EQ(ui.FindControl("ShowTimeScore")->GetPosition().y, scoreAt - CMatchLean::kScoreRise);
    Client().Click("st_ok");
    Client().WaitState(StateId::MatchRoom);
}

}  // namespace
