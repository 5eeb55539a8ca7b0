/*
 * Feeds hand-built network messages to the room data and checks the seats, the settings and the
 * messages sent in answer. The builders nest: poses go into occupants, occupants into sixteen
 * places, and places with settings into an entry message. Tests that call Enter() start from the
 * seating "hxmg..f.", and their steps build on one another. A predicate given to
 * ReceiveAfterEveryCut describes what must still hold until the whole message has arrived. The
 * tests at the end use no room; they check how a song is drawn and a mode named.
 */
#include "base/Random.h"
#include "data/DataFixture.h"
#include "data/room/RandomSong.h"
#include "data/room/RoomModeName.h"
#include "platform/FileSystem.h"
#include "system/config/ServerConfig.h"

namespace {

struct Settings {
    int ownPlace = 2, family = 0, kind = 0, formation = 4;

    Wire Build() const {
        // A song travels as its id plus 0xFFFFFF, so 0x1000005 is song 6 and 0x1000002 song 3. The
        // scene 0x2000011 is read back as 17, its low byte.
        return Wire()
            .B({9, ownPlace, 1})
            .S("room")
            .B({10})
            .I({0x1000005, 77, 0x1000000, 0x1000002, 0x2000011, formation})
            .B({family, 3, kind, 4, 0, 1, 0, 2, 5, 255});
    }
};

Wire Pose(float x) {
    return Wire().B({2, 3}).F({x, 0, 0});
}

/// On team A and ready, with a pet.
Wire Occupant(std::string_view name, bool afterGame = false) {
    Wire wire = Wire().S(name).W({20}).B({3, 0, 1, 1, 1, 2, 4, 255}).Add(Pose(1.5f)).B({1}).S("clan").W({18}).B({19});
    // After a game 999 stands where the fame points are, and a test expects the room to keep its
    // earlier 24. The pair {1, 5003} is a count and one item code, found later in m_anEquip[3].
    wire.I({20, 21, 22}).B({23}).I({afterGame ? 999 : 24, 25, 26, 100987}).B({8, 29}).I({30, 31, 32, 33}).I({1, 5003});
    wire.I({35}).Add(PetBlock("pet", 1, 2)).I({-1}).B({37, 38, 39, 40}).I({1, 600}).B({2});
    // This number exists only in the layout after a game. A reader that missed it would shift all
    // that follows.
    if (afterGame) wire.I({42});
    return wire.I({43, 44, 45});
}

/// The host in place 0, place 1 closed, the player in 2, a guest in 3 and a spectator in 6.
Wire Places(bool afterGame = false) {
    const std::map<int, const char*> names = {{0, "host"}, {2, "me"}, {3, "guest"}, {6, "fan"}};
    Wire wire;
    for (int place = 0; place < 16; ++place) {
        // An occupied place has state 1 with its occupant after it; 2 marks a closed place and 0
        // an open one. The last place calls itself 200, a number beyond the sixteen that the room
        // must cope with.
        if (names.contains(place)) wire.B({place}).I({1}).Add(Occupant(names.at(place), afterGame));
        else wire.B({place == 15 ? 200 : place}).I({place == 1 ? 2 : 0});
    }
    return wire;
}

Wire Entry(const Settings& settings = {}, const Wire& house = Wire().B({0})) {
    return Wire().I({0}).Add(settings.Build()).B({1}).I({100980, 100982, 555}).Add(house).Add(Places());
}

class Room : public CDataTest {
protected:
    void Enter() {
        // The own player has to exist first, because the room then seats that same object in place
        // 2.
        AddOwn();
        Receive(3003, Entry());
        // Entering sends a message of its own, 58003, which must not count in later checks.
        Sent().clear();
    }
    /// The first eight places: an initial, or how the place is empty.
    std::string Seating() const {
        std::string text;
        for (size_t place = 0; place < 8; ++place) {
            const CPlayerInfo* player = m_room.GetPlayer(place);
            // The state is the index into the text. A '?' would be a place marked occupied without
            // a player, which no expected seating contains.
            text += player ? player->m_szName[0] : ".?x-"[static_cast<int>(m_room.m_aSlotState[place])];
        }
        return text;
    }
};

TEST_F(Room, EnteringFillsSettingsAndPlaces) {
    AddOwn().m_nGCoin = 500;
    ReceiveAfterEveryCut(3003, Entry(),
                         [&] { return m_room.m_byRoomNumber == 255 && m_players.GetPlayers().size() == 1; });
    EXPECT_EQ(Seating(), "hxmg..f.");
    using Values = std::vector<int64_t>;
    // Song ids come back in plain form, while m_nCurSongWireId keeps the wire form. CountPlayers()
    // gives 3 for four occupants, since the spectator does not count.
    EXPECT_EQ((Values{m_room.m_nSongId, m_room.m_nKeySeqSongId, m_room.m_nKelpoSongId, m_room.m_nColourSongId,
                      m_room.m_nScene, m_room.m_nFormation, m_room.m_nCurSongWireId, m_room.m_nFirstRing,
                      m_room.m_nSecondRing, m_room.CountPlayers(), m_room.CountTeams(), m_room.m_byDifficulty}),
              (Values{6, 77, 1, 3, 17, 2, 0x1000005, 16, 0x100000, 3, 1, 1}));

    const CPlayerInfo& host = *m_room.GetPlayer(0);
    EXPECT_EQ((Values{host.m_wLevel, host.m_byLocation, host.m_bySkinTone, host.m_inEffect[BagPosition::PartnerCard],
                      host.m_byStepLevel, host.m_anEquip[0], host.m_anEquip[3], host.m_abyRoomByte[2], host.m_anRank[1],
                      host.m_inEffect[BagPosition::Magnifier]}),
              (Values{20, 9, 4, 100987, 8, 900007, 5003, 38, 600, 45}));
    EXPECT_EQ(host.m_pose.position.x, 1.5f);
    EXPECT_TRUE(host.GetCurPet());
    EXPECT_EQ(m_room.GetPlayer(2), OwnPlayer());
    // The own record is updated and not replaced: its 500 coins survive, and its first pet slot
    // stays empty although the message carries a pet.
    EXPECT_TRUE(OwnPlayer()->m_nGCoin == 500 && OwnPlayer()->m_nLaneSeed == 555 && !OwnPlayer()->m_apPet[0]);
    EXPECT_EQ(TakeSentIds(), Ids{58003});

    // Removing the players must open their places too, or Seating() would show '?'. The closed
    // place 1 stays closed.
    m_players.ClearPlayers();
    EXPECT_EQ(Seating(), ".x......");
}

TEST_F(Room, ModesAreNormalised) {
    using enum RoomSpecialMode;
    struct Case {
        int family, kind;
        RoomSpecialMode special;
        int scene, wireSong;
        bool showTime;
    };
    // The mode can override what was sent: the message says scene 17, but a monster hunt gets 38
    // and an angel certification 7. Colour plays 0x1000002 instead of 0x1000005.
    const Case cases[] = {{1, 0, SkyDance, 17, 0x1000005, false},
                          {2, 0, MonsterHunt, 38, 0x1000005, false},
                          {3, 0, Colour, 17, 0x1000002, false},
                          {0, 9, AngelCertification, 7, 0x1000005, false},
                          {0, 4, None, 17, 0x1000005, true}};
    for (const Case& c : cases) {
        // The same room receives the cases in turn, so an entry must also undo what the mode
        // before it set.
        Receive(3003, Entry({.family = c.family, .kind = c.kind}));
        EXPECT_EQ(std::tie(m_room.m_specialMode, m_room.m_nScene, m_room.m_nCurSongWireId, m_room.m_bShowTime),
                  std::tie(c.special, c.scene, c.wireSong, c.showTime));
    }
    EXPECT_EQ(m_room.m_roomKind, RoomMode::Normal);

    ReceiveAfterEveryCut(4007, Wire().B({2, 6}), [&] { return m_room.m_nScene == 17; });
    EXPECT_EQ(m_room.m_byKelpoSetting, 6);
    Receive(4007, Wire().B({0, 1, 4, 0}));
    ReceiveAfterEveryCut(4001, Wire().I({0x1000008}).B({200, 4}), [&] { return m_room.m_nSongId == 6; });
    EXPECT_TRUE(m_room.m_playMode == PlayMode::Drum && m_room.m_pairBand == LevelBand::From5);
    // The new song 0x1000008 becomes id 9, while m_nCurSongWireId keeps the old one. The
    // difficulty ends at 2 though the bytes sent were 200 and 4.
    EXPECT_TRUE(m_room.m_nSongId == 9 && m_room.m_nCurSongWireId == 0x1000005 && m_room.m_byDifficulty == 2);

    m_room.m_filterWords = [](std::string_view text) { return "*" + std::string(text); };
    // Thirteen characters are sent and eleven kept, with no character split. The stars show that
    // both texts pass through the filter.
    Receive(3001, Wire().S("一二三四五六七八九十一二三").B({1}).S("x"));
    EXPECT_EQ(m_room.m_strRoomName + m_room.m_strSecondText, "*一二三四五六七八九十一*x");
    EXPECT_TRUE(m_room.m_specialMode == SkyDance && m_room.m_playMode == PlayMode::Normal);
}

TEST_F(Room, CreatingOneInALoveHouse) {
    AddOwn();
    m_room.m_nFirstRing = 256;
    // The ack contains no 31, so the house id has to come from this callback.
    m_room.m_getOwnHouseId = [] { return 31; };
    PotList garden;
    m_room.m_onHouseBlock.Add([&](const RoomHouseBlock& house) { garden = house.garden; });

    Wire ack =
        Wire().I({0}).Add(Settings{.ownPlace = 0}.Build()).Add(Pose(4)).B({1, 2, 3, 1}).I({400101, 400201}).S("home");
    // Two pots follow, numbered from 1: number 6 with growth 90 becomes pots[5], and pots[0] stays
    // empty.
    ack.I({2}).B({7, 1, 1}).I({0}).B({0, 0, 0, 0}).B({6, 4, 2}).I({90}).B({0, 0, 0, 0});
    ack.B({1}).F({0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1}).B({0, 0}).I({1, 2, 3});
    for (int i = 0; i < 20; ++i) ack.I({i});
    ack.B({1, 2, 0, 0, 2, 0}).I({0}).I({43, 44, 45, 61}).B({1, 2, 3});
    ReceiveAfterEveryCut(2005, ack, [&] { return m_room.m_strRoomName.empty(); });

    EXPECT_EQ(Seating(), "m.......");
    EXPECT_TRUE(m_room.IsMaster() && m_room.m_house.id == 31 && m_room.m_house.type == 1);
    EXPECT_TRUE(garden.pots[5].growth == 90 && garden.pots[5].IsHealthy() && garden.pots[0].kind == 0);
    EXPECT_EQ(OwnPlayer()->m_abyRoomByte, (std::array<uint8_t, 3>{2, 3, 1}));
    EXPECT_TRUE(WasSent(3050, Wire().I({100979, 0})));
}

TEST_F(Room, PlayersComeMoveAndGo) {
    Enter();
    const auto step = [&](MsgId id, const Wire& payload, const char* expected) {
        // Copied before the message arrives, since the predicate compares the live seating with
        // it.
        const std::string before = Seating();
        ReceiveAfterEveryCut(id, payload, [&] { return Seating() == before; });
        EXPECT_EQ(Seating(), expected) << id;
    };
    step(3004, Wire().B({0, 4}).Add(Occupant("new")), "hxmgn.f.");
    EXPECT_TRUE(WasSent(14000, Wire().S("new")));

    // Host and guest trade places, and the first pose belongs to place 3. The host is no longer
    // ready there, while the guest in 0 is.
    step(3056, Wire().B({0, 3, 3, 10}).Add(Pose(7)).Add(Pose(8)), "gxmhn.f.");
    EXPECT_TRUE(!m_room.GetPlayer(3)->m_byReady && m_room.GetPlayer(0)->m_byReady);
    EXPECT_EQ(m_room.GetPlayer(3)->m_pose.position.x, 7);

    // The own slot follows the move to 7, and the player loses both team and ready flag.
    step(3022, Wire().B({2, 7, 3, 10}).Add(Pose(9)), "gx.hn.fm");
    EXPECT_TRUE(m_room.m_byOwnSlot == 7 && OwnPlayer()->m_byTeam == Team::Free && !OwnPlayer()->m_byReady);

    ReceiveAfterEveryCut(4005, Wire().B({0, 2}), [&] { return m_room.CountTeams() == 1; });
    ReceiveAfterEveryCut(4009, Wire().B({3, 1}), [&] { return !m_room.GetPlayer(3)->m_byReady; });
    // A code of -1 puts the pet away; until the message is complete it must still be out.
    ReceiveAfterEveryCut(3032, Wire().B({3}).I({-1}), [&] { return m_room.GetPlayer(3)->GetCurPet() != nullptr; });
    step(3007, Wire().B({4, 3, 10}), "gx.h..fm");
    // The guest goes, but the place does not reopen: it takes state 3, shown as '-'.
    step(3009, Wire().B({0, 3}), "-x.h..fm");
    // An empty message opens the first six places, the closed ones included. The spectator in 6
    // stays, and the own player's place 7 turns to '-'.
    step(3010, {}, "......f-");
}

TEST_F(Room, TakingOutAPetCostsItsOwnerNoOther) {
    CPlayerInfo& own = AddOwn();
    own.m_apPet[0] = CPetInfo{.m_nCode = 11};
    own.m_apPet[1] = CPetInfo{.m_nCode = 12, .m_nLearnedMotions = 5};
    m_room.m_apPlayer[2] = &own;
    // Code 12 is the second pet, and its entry must be updated in place: level 9 comes from the
    // message, the 5 learned motions stay, and pet 11 keeps its slot.
    Receive(3032, Wire().B({2}).I({12}).Add(PetBlock("Rex", 1, 9)));

    EXPECT_EQ(own.m_apPet[0]->m_nCode, 11);
    ASSERT_EQ(own.GetCurPet(), &*own.m_apPet[1]);
    EXPECT_EQ(own.GetCurPet()->m_byLevel, 9);
    EXPECT_EQ(own.GetCurPet()->m_nLearnedMotions, 5);
}

TEST_F(Room, PlacesThatDoNotExistAreIgnored) {
    Enter();
    Receive(3004, Wire().B({0, 16}).Add(Occupant("new")));
    Receive(3022, Wire().B({2, 16, 0, 0}).Add(Pose(0)));
    // Place 3 exists but holds the guest, so the move must not overwrite that player.
    Receive(3022, Wire().B({2, 3, 0, 0}).Add(Pose(0)));
    Receive(3056, Wire().B({200, 2, 0, 0}).Add(Pose(0)).Add(Pose(0)));
    Receive(3007, Wire().B({255, 99, 0}));
    for (const MsgId id : {3009, 4005, 4009}) Receive(id, Wire().B({16, 3}));
    Receive(3059, Wire().B({16}).I({1}));
    EXPECT_EQ(Seating(), "hxmg..f.");
    // The seats are unchanged, yet the master place is now kNoPlace, so code that reads it must
    // allow for a room without a master.
    EXPECT_EQ(m_room.m_byMasterSlot, kNoPlace);
}

TEST_F(Room, DuringPlayOnlyTheEndOfTheGameReachesTheScreen) {
    Enter();
    m_room.m_bRoomMessages = false;
    EXPECT_FALSE(m_room.OnNetMessage(Wire().B({0, 3, 10}).As(3007)));
    EXPECT_FALSE(m_room.OnNetMessage(Wire().I({0}).B({1}).As(3006)));
    EXPECT_FALSE(m_room.OnNetMessage(Wire().As(3049)));
    EXPECT_TRUE(m_room.OnNetMessage(Wire().I({0}).As(4018)) && m_room.OnNetMessage(Wire().As(4011)));
    EXPECT_EQ(Seating(), "hxmg..f.");
    // The messages above leave their traces in these flags even though the seating did not change.
    EXPECT_TRUE(m_room.m_house.closed && !m_room.m_bStillInRoom && m_room.m_bPairFinale && m_room.m_bGameEnded);

    m_room.m_bRoomMessages = true;
    Receive(3014, Wire().B({255}));
    EXPECT_EQ(m_room.m_byRoomNumber, 9);
    SeedRand(1);  // Its first number is 41.
    Receive(3014, Settings{.formation = 1}.Build().B({0, 0}).Add(Places(true)).B({0, 4, 1}));
    EXPECT_TRUE(m_room.m_nFormation == 2 && m_room.m_byRoomFlag == 4 && m_room.m_bWaiting);
    EXPECT_TRUE(m_room.GetPlayer(0)->m_nCounterW == 42 && m_room.GetPlayer(0)->m_nFamePoints == 24);
}

TEST_F(Room, IntimaciesAreLimited) {
    // The count says 20, but sixteen rows follow. Values are held between 0 and 3000, so 4000
    // gives 3000 and -5 gives 0.
    Wire list = Wire().B({20}).S("a").I({4000});
    for (int i = 1; i < 16; ++i) list.S("b").I({-5});
    Receive(58004, list);
    ASSERT_EQ(m_room.GetIntimacies().size(), 16u);
    EXPECT_TRUE(m_room.GetIntimacies()[0].value == 3000 && m_room.GetIntimacies()[1].value == 0);
}

TEST_F(Room, AsksForASongOnlyIfThereIsOneToDraw) {
    CServerConfig config;
    // No song list is loaded yet, so there is no candidate, and then no request may go out.
    m_room.PickRandomSong(PlayMode::Normal, 0);
    m_room.PickRandomKeySeqSong(kAnyBpmBand);
    EXPECT_EQ(TakeSentIds(), Ids{});

    FileSystem::SetRoot(SampleGameDir());
    config.Load();
    m_room.m_specialMode = RoomSpecialMode::Colour;
    // Seeded right before the draw, so that the first number, 41, picks the index checked below.
    SeedRand(1);
    m_room.PickRandomSong(PlayMode::Normal, 1);
    const SongList& songs = config.GetSongs(SongMode::Normal).open.keyboard;
    ASSERT_FALSE(songs.empty());
    EXPECT_TRUE(WasSent(4000, Wire().B({3}).I({songs[41 % songs.size()]->header.songId + 0xFFFFFF}).B({1, 255})));

    const auto& sixKey = config.GetSongs(SongMode::SixKey).open;
    // Addresses are compared: the function must return the config's own list, not a copy. Kelpo on
    // a dance mat draws from the six-key songs.
    EXPECT_EQ(&SongsToDrawFrom(config, PlayMode::Kelpo, InputDeviceMode::DanceMat), &sixKey.danceMat);
    EXPECT_EQ(&SongsToDrawFrom(config, PlayMode::Kelpo, InputDeviceMode::Keyboard),
              &config.GetSongs(SongMode::Kelpo).open.all);
}

TEST_F(Room, TheMonstersStrengthFollowsSongAndPlayers) {
    struct Gauge final : IMonsterGauge {
        explicit Gauge(int32_t max) : max(max) {}
        int32_t GetCurrent() const override { return max; }
        int32_t GetMax() const override { return max; }
        void SetCurrent(int32_t) override {}
        void Decrease(int32_t) override {}
        int32_t max;
    };
    struct Book final : IMonsterBook {
        std::optional<int32_t> FindPetKind(int32_t number) const override {
            return number == 1 ? std::optional(1000145) : std::nullopt;
        }
        std::unique_ptr<IMonsterGauge> MakeGauge(int32_t, int32_t max) const override {
            return std::make_unique<Gauge>(max);
        }
        std::unique_ptr<IMonsterGauge> MakeSongGauge(int32_t, int32_t song, int players) const override {
            // Packs both inputs into one number, so that a single comparison checks them.
            return std::make_unique<Gauge>(song % 16 * 100 + players);
        }
    } book;
    CRoomMonster& monster = m_room.Monster();
    monster.Attach(&book);
    // The book knows only number 1, so monster 2 gets no gauge and GetMax() answers -1.
    monster.Select(2, 50);
    monster.SelectForSong(1);
    EXPECT_EQ(monster.GetMax(), -1);

    monster.Select(1, 50);
    Enter();
    // Must come after Enter(), which supplies song and players: 0x1000005 leaves 5 and three
    // players are seated, hence 5 * 100 + 3.
    monster.SelectForSong(1);
    EXPECT_TRUE(monster.GetMax() == 503 && monster.GetPetKind() == 1000145);
}

TEST(RandomSong, KeepsToTheBandOrGivesUp) {
    CSongInfo easy, hard;
    easy.header = {.songId = 1, .levels = {2, 4, 0}};
    hard.header = {.songId = 2, .levels = {6, 8, 14}};
    struct Case {
        PlayMode mode;
        LevelBand band;
        uint8_t difficulty;
        int song, sentDifficulty;
    };
    // The sent difficulty can differ from the one asked for: in the first case 0 is asked, but
    // only the hard song's 14 reaches the band, so 2 is sent. SixKey passes over the easy song,
    // whose level there is 0.
    const Case cases[] = {
        {PlayMode::Normal, LevelBand::From13, 0, 2, 2}, {PlayMode::MoveUp, LevelBand::From1To5, 2, 1, 2},
        {PlayMode::Drum, LevelBand::From5, 2, 2, 0},    {PlayMode::SixKey, LevelBand::Any, 2, 2, 2},
        {PlayMode::Drum, LevelBand::From9, 0, 0, 0},    {PlayMode::Kelpo, LevelBand::From1To5, 2, 0, 0},
    };
    for (const Case& c : cases) {
        // The draw is random, so one matching round would prove little. A pair of zeros stands for
        // no pick.
        for (int round = 0; round < 8; ++round) {
            const SongPick pick = DrawSong({&easy, &hard}, c.mode, c.band, c.difficulty).value_or(SongPick{});
            EXPECT_EQ(std::pair(pick.songId, int{pick.difficulty}), std::pair(c.song, c.sentDifficulty)) << &c - cases;
        }
    }
    EXPECT_FALSE(DrawSong({&easy}, PlayMode::Normal, LevelBand::From5, 0));
    // With the band off, even a level of 0 does not rule the song out.
    EXPECT_TRUE(DrawSong({&easy}, PlayMode::Normal, LevelBand::Off, 2));
}

TEST(RoomModeName, TheSpecialKindComesFirstThenTheModes) {
    struct Case {
        ModeFamily special;
        uint8_t room, play, difficulty;
        bool tilted;
        std::string_view name;
    };
    using enum ModeFamily;
    // A special kind wins over room and play mode, as the first row shows with room 7. In room
    // kind 0 the play mode decides, and 9 falls back to the normal name; room kind 10 yields an
    // empty text.
    const Case cases[] = {
        {MonsterHunt, 7, 0, 0, false, "怪物狩猎"},
        {Colour, 0, 3, 1, false, "炫彩模式"},
        {static_cast<ModeFamily>(4), 5, 0, 0, false, "激战模式"},
        {None, 0, 3, 0, false, "炫舞模式(普通)"},
        {None, 0, 3, 2, false, "炫舞模式(高级)"},
        {None, 0, 4, 2, false, "激鼓模式普通版"},
        {None, 0, 9, 0, false, "普通模式"},
        {None, 4, 1, 0, false, "倾斜ShowTime"},
        {None, 4, 2, 0, false, "反键模式"},
        {None, 4, 5, 0, false, "反键模式"},
        {None, 2, 0, 0, false, "搭档模式"},
        {None, 2, 0, 0, true, "倾斜情侣模式"},
        {None, 3, 0, 0, false, "倾斜模式"},
        {None, 9, 0, 0, false, "天使认证"},
        {None, 11, 0, 0, false, "自由模式"},
        {None, 10, 0, 0, false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoomModeName(c.special, static_cast<RoomMode>(c.room), static_cast<PlayMode>(c.play), c.difficulty,
                               c.tilted),
                  c.name)
            << +c.room << " " << +c.play;
    }
}

}  // namespace
