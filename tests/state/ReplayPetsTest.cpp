/*
 * Checks how pets, babies and room pets dance in a replay. The rule tests call the functions that
 * pick a dance group or a table file. The others build a recording in memory, save it, open it in
 * a running client and wait for the states that its events should bring about. Saving has to come
 * before watching, since both go through one file name.
 */
#include <bit>

#include "platform/FileSystem.h"
#include "sample/figures/Wardrobe.h"
#include "sample/music/Catalogue.h"
#include "state/ReplayTestFiles.h"
#include "state/StateMgr.h"
#include "state/play/ReplayPets.h"
#include "state/play/StateReplay.h"
#include "support/ClientTest.h"
#include "system/config/ClientConfig.h"

namespace {

// With n groups, a group from n - 2 on is taken modulo n - 2, and a later step moves three
// further: 20 of 10 gives 20 % 8 + 3 = 7. If those three would pass the end they are left out, so
// 5 of 4 stays at 5 % 2 = 1. Tables of one or two groups use modulo n.
TEST(ReplayPetRulesTest, APetsGroupStaysInItsTable) {
    struct Case {
        uint32_t group;
        size_t petGroups;
        bool firstStep;
        std::optional<size_t> expected;
    };
    const Case cases[] = {
        {3, 10, false, 3},  // below the last two, the player's own group
        {8, 10, true, 0},   {9, 10, true, 1}, {9, 10, false, 4},
        {20, 10, false, 7}, {5, 0, true, {}}, {5, 0, false, {}},  // no table
        {5, 1, false, 0},   {5, 2, true, 1},  {4, 2, false, 0},   // too short to leave two out: no division by 0
        {1, 3, false, 0},   {5, 4, false, 1}, {6, 5, false, 3},   // skipping three would pass the end
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PetGroupOf(c.group, c.petGroups, c.firstStep), c.expected)
            << c.group << " of " << c.petGroups << (c.firstStep ? " first" : " later");
    }
}

// After pattern 50 comes 5 again, not 0, so the loop covers 5 to 50, which are 46 moves. The list
// runs through two loops to show that the second one returns to 5 as well.
TEST(ReplayPetRulesTest, TheRoomPetDancesItsFirstFiftyOneMovesThenTheLastFortySix) {
    std::vector<uint32_t> danced{0};
    while (danced.size() < 51 + 46 * 2) danced.push_back(NextRoomPetPattern(danced.back()));
    for (uint32_t i = 0; i <= 50; ++i) EXPECT_EQ(danced[i], i);
    for (size_t i = 0; i < 46 * 2; ++i) EXPECT_EQ(danced[51 + i], 5 + i % 46) << i;
}

// Form 0 picks its file by the dance index and has none for 3. Forms 1 and 2 go by the pet's kind,
// and several kinds may share a file. A kind with a table in one form may lack it in another, as
// 1000130 does; other forms have none.
TEST(ReplayPetRulesTest, EachFormOfPetHasItsTable) {
    struct Case {
        uint8_t form;
        int32_t pet;
        uint8_t danceIndex;
        std::optional<std::string> file;
    };
    const Case cases[] = {
        {0, 1000001, 0, "10955(P).dps"},
        {0, 1000001, 2, "10984(P).dps"},
        {0, 1000001, 3, {}},
        {1, 1000130, 0, "dongji-1.dps"},
        {1, 1000169, 0, "dongji-1.dps"},
        {1, 1000143, 0, "1000141-1.dps"},
        {1, 1000144, 0, "1000142-1.dps"},
        {1, 1000125, 0, "1000125-1.dps"},
        {1, 1000150, 0, {}},
        {2, 1000122, 0, "maonv-2.dps"},
        {2, 1000123, 0, "girl-2.dps"},
        {2, 1000130, 0, {}},
        {3, 1000122, 0, {}},
        {255, 1000001, 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PetDanceFileOf(c.form, c.pet, c.danceIndex), c.file) << int{c.form} << " " << c.pet;
    EXPECT_EQ(BabyDanceFileOf(1100001), "BabyDanceFemale.dps");
    EXPECT_EQ(BabyDanceFileOf(1100002), std::nullopt);
    EXPECT_EQ(RoomPetDanceFileOf(1000003), "1000003_pdance.dps");
}

// Input records hold their values as 32-bit integers, so a float is passed by its bit pattern and
// not converted.
int32_t Bits(float value) {
    return std::bit_cast<int32_t>(value);
}

/// Replays of the pet rooms, written event by event as a recording screen would append them.
class CReplayPetsTest : public CClientTest {
protected:
    // Spells the date and time that Recording puts into the header: 9, 1, 17, 20, 30, 0.
    static constexpr const char* kFile = "090117203000.rec";

    // The hall is the state to which a finished replay returns, so ExpectBackInTheHall depends on
    // this start.
    void SetUp() override { StartOnBlankScreen(StateId::CommunityHall); }

    /// `players` players, each taking the groups 1 to 9 on the beat. `roomPet` stands in a pet room.
    static CPlayRecorder Recording(RoomMode mode, int players, const CPetInfo* roomPet,
                                   const std::function<void(size_t slot, CPlayerInfo&)>& companion = {}) {
        const SampleSong& song = kSampleSongs[0];
        CPlayRecorder recorder;
        recorder.ResetHeader();
        recorder.SetHeader({.playerCount = players,
                            .songId = song.id,
                            .ownSlot = 1,
                            .songSeconds = song.Seconds(),
                            .roomKind = static_cast<uint8_t>(mode),
                            .dateTime = {9, 1, 17, 20, 30, 0},
                            .beatMs = 60000 / song.bpm,
                            .roomSubKind = static_cast<uint8_t>(roomPet ? 2 : 0)});
        recorder.AddMusic(0, song.id);
        for (size_t slot = 0; slot < static_cast<size_t>(players); ++slot) {
            CPlayerInfo player = ReplayTestPlayer(slot);
            // The callback changes the player before he is handed to the recorder, so that pets
            // and babies are part of what is recorded.
            if (companion) companion(slot, player);
            recorder.AddPlayer(player, slot, roomPet);
            recorder.SetPlayerValues(slot, -75.0f + 50.0f * static_cast<float>(slot), 0, 40);
        }
        // Recording is on when the recorder is returned, because AddEvent drops events outside it
        // and the tests add theirs afterwards.
        recorder.StartRecording();
        for (uint8_t slot = 0; slot < players; ++slot) {
            for (int32_t step = 1; step <= 9; ++step)
                recorder.AddInputRecord({.slot = slot, .step = step, .values = {Bits(2.0f)}});
        }
        return recorder;
    }

    void Save(const CPlayRecorder& recorder) { SaveReplayFile(recorder, kFile); }
    CStateReplay& Watch() { return WatchReplayFile(Client(), kFile); }

    void WaitUntil(std::string_view what, const std::function<bool()>& done, uint32_t withinMs = 30000) {
        Client().Expect(what, done, withinMs);
    }

    // Allows 60 seconds, twice the usual limit, since the replay first has to play to its recorded
    // end.
    void ExpectBackInTheHall() {
        WaitUntil(
            "the way back", [] { return CStateMgr::Get().GetCurrentId() == StateId::CommunityHall; }, 60000);
    }
};

// Follows the room pet through the whole replay in order: intro, waiting for the song, first move,
// table, flashing, stop. The waits build on each other, so a state checked too late would already
// have passed.
TEST_F(CReplayPetsTest, ThePlayersOfAPetRoomStandRoundItsPetWhichDancesAndDoesItsTricks) {
    CPetInfo roomPet{.m_nCode = 7, .m_nKind = kSamplePets[0], .m_byStage = 0};
    CPlayRecorder recorder = Recording(RoomMode::Normal, 3, &roomPet);
    recorder.AddEvent(5000, -1, PlayEventKind::kRoomPetFlash);
    recorder.AddEvent(5500, -1, PlayEventKind::kRoomPetTrick);
    recorder.PushEvent(6000, 1, PlayEventKind::kAction, 85, 0);
    recorder.AddEvent(14000, -1, PlayEventKind::kRoomPetStop);
    recorder.AddEvent(16000, -1, PlayEventKind::kEnd);
    Save(recorder);

    CStateReplay& replay = Watch();
    const CReplayRoomPet* pet = replay.RoomPet();
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->Table().GetGroupCount(), 51u);
    CPlayCast& cast = *replay.Cast();
    // With a pet in the room the players take places round it. These are not the -75, -25 and 25
    // that Recording stores for the three slots.
    EXPECT_EQ(cast.DancerOfSlot(0)->m_vBasePos, (Vec3{-45, 0, 165}));
    EXPECT_EQ(cast.DancerOfSlot(1)->m_vBasePos, (Vec3{45, 0, 165}));
    EXPECT_EQ(cast.DancerOfSlot(2)->m_vBasePos, (Vec3{-75, 0, 115}));
    EXPECT_EQ(cast.DancerOfSlot(0)->m_fFacing, FacingOf(WalkDirection::Right, 0));
    EXPECT_EQ(cast.DancerOfSlot(1)->m_fFacing, FacingOf(WalkDirection::Left, 0));

    // The intro shows the odd seats alone, then the pet comes with everyone; the song waits for it.
    WaitUntil("the odd seats", [&] { return pet->IntroCamerasEnded() == 1; });
    EXPECT_FALSE(replay.IsPlaying());
    EXPECT_FALSE(pet->IsOnStage());
    EXPECT_EQ(cast.DancerOfSlot(0)->m_pAvatar->GetParent(), nullptr);
    EXPECT_NE(cast.DancerOfSlot(1)->m_pAvatar->GetParent(), nullptr);
    Shot("replay-room-pet-intro");
    WaitUntil("the pet", [&] { return pet->IsOnStage(); });
    Client().Wait(200);
    Shot("replay-room-pet-smoke");
    EXPECT_NE(cast.DancerOfSlot(0)->m_pAvatar->GetParent(), nullptr);
    // It waits for the song in its idle, which goes on as long as the wait.
    Client().Wait(1500);
    EXPECT_FALSE(replay.IsPlaying());
    EXPECT_TRUE(pet->Dancer().m_pCompanion->GetMotionPlayer().IsPlaying());
    WaitUntil("the song", [&] { return replay.IsPlaying(); });
    EXPECT_EQ(pet->IntroCamerasEnded(), 3);

    // It begins with its fourth move, then dances its table from the start.
    WaitUntil(
        "its first move", [&] { return pet->DancingGroup() == 3u; }, 5000);
    // Group 3 was a start outside the table's order; from group 0 on the order is the one that
    // NextRoomPetPattern gives.
    WaitUntil("its table", [&] { return pet->DancingGroup() == 0u; });
    // Flashing and tint are asked for together because the tint comes and goes while the pet
    // flashes. 100 ms later it is gone again.
    WaitUntil("its flashing trick", [&] { return pet->IsFlashing() && pet->IsTinted(); });
    Shot("replay-room-pet");
    Client().Wait(100);
    EXPECT_FALSE(pet->IsTinted());
    // A new move ends the flashing.
    WaitUntil("its next move", [&] { return pet->DancingGroup() == 1u; });
    EXPECT_FALSE(pet->IsFlashing());
    WaitUntil("its stop", [&] { return pet->IsStopped(); });
    EXPECT_FALSE(pet->IsFlashing());
    EXPECT_FALSE(pet->IsTinted());
    // The group at the stop is remembered and compared after two seconds, the span that the
    // recording leaves between the stop at 14,000 and the end at 16,000.
    const std::optional<uint32_t> last = pet->DancingGroup();
    Client().Wait(2000);
    EXPECT_EQ(pet->DancingGroup(), last);
    ExpectBackInTheHall();
}

// Slot 0 brings a pet, slot 1 a baby and slot 2 nobody, so one replay shows both kinds of
// companion and a player without one.
TEST_F(CReplayPetsTest, APetDancesItsOwnTableBesideItsPlayerAndABabyItsOwn) {
    CPlayRecorder recorder = Recording(RoomMode::PetDance, 3, nullptr, [](size_t slot, CPlayerInfo& player) {
        if (slot == 0) player.CarryPet({.m_nCode = 1, .m_nKind = kSamplePets[1], .m_byStage = 0});
        if (slot == 1) {
            player.m_pBaby = CBabyInfo{.m_nCode = 5, .m_nKind = 1100001};
            // The player's baby code repeats the code of the baby itself; both are set to 5.
            player.m_nBabyCode = 5;
        }
    });
    recorder.SetPetDanceIndex(1);
    recorder.PushEvent(4000, 0, PlayEventKind::kAction, 5, 255);
    recorder.AddEvent(9000, -1, PlayEventKind::kEnd);
    Save(recorder);

    CStateReplay& replay = Watch();
    CPlayCast& cast = *replay.Cast();
    ASSERT_NE(cast.DancerOfSlot(0)->m_pCompanion, nullptr);
    EXPECT_EQ(cast.DancerOfSlot(0)->m_nCompanionCode, kSamplePets[1]);
    ASSERT_NE(cast.DancerOfSlot(1)->m_pCompanion, nullptr);
    EXPECT_EQ(cast.DancerOfSlot(1)->m_nBabyKind, 1100001);
    EXPECT_EQ(cast.DancerOfSlot(2)->m_pCompanion, nullptr);
    EXPECT_NE(cast.DancerOfSlot(0)->m_pCompanion->GetParent(), nullptr);
    // The recording was made without a room pet, so the replay must not create one, even in a
    // pet-dance room.
    EXPECT_EQ(replay.RoomPet(), nullptr);

    WaitUntil("the third step", [&] { return replay.GetCurrentGroup(0) == 3; });
    // The tables are long enough that the pets take their players' groups.
    EXPECT_EQ(replay.GetPetGroup(0), 3);
    EXPECT_EQ(replay.GetPetGroup(1), 3);
    // -1 stands for a player whose companion has no group, here because there is no companion.
    EXPECT_EQ(replay.GetPetGroup(2), -1);
    EXPECT_NE(cast.DancerOfSlot(0)->m_companionPattern.group, nullptr);
    EXPECT_NE(cast.DancerOfSlot(1)->m_companionPattern.group, nullptr);
    Shot("replay-pet-dance");
    ExpectBackInTheHall();
}

// Missing data must not stop a replay: the steps go on and the way back to the hall still comes,
// although neither pet can dance.
TEST_F(CReplayPetsTest, PetsWithoutTablesOrModelsStandByAndTheReplayPlaysOn) {
    // A pet-dance index that names no table, and a room pet of a kind that the game does not have.
    CPetInfo roomPet{.m_nKind = 1000999, .m_byStage = 7};
    CPlayRecorder recorder = Recording(RoomMode::PetDance, 1, &roomPet, [](size_t, CPlayerInfo& player) {
        player.CarryPet({.m_nCode = 1, .m_nKind = kSamplePets[0], .m_byStage = 0});
    });
    recorder.SetPetDanceIndex(9);
    // The flash and the stop are sent to a room pet without a table, so handling them must not
    // depend on a current move.
    recorder.AddEvent(2000, -1, PlayEventKind::kRoomPetFlash);
    recorder.AddEvent(3000, -1, PlayEventKind::kRoomPetStop);
    recorder.PushEvent(3500, 0, PlayEventKind::kAction, 4, 0);
    recorder.AddEvent(5000, -1, PlayEventKind::kEnd);
    Save(recorder);

    // The missing table is announced before the replay is opened, because opening it is what looks
    // for the file.
    Client().Problems().AllowMissing("file DATAS\\PETDANCE\\1000999_pdance.dps");
    CStateReplay& replay = Watch();
    // The room pet object exists even though its table is empty, so callers find zero groups and
    // not a null pointer.
    ASSERT_NE(replay.RoomPet(), nullptr);
    EXPECT_EQ(replay.RoomPet()->Table().GetGroupCount(), 0u);
    WaitUntil(
        "the steps", [&] { return replay.GetCurrentGroup(0) == 2; }, 60000);
    // The player has reached group 2 while his pet stays at -1: the dance index 9 gives it no
    // table.
    EXPECT_EQ(replay.GetPetGroup(0), -1);
    ExpectBackInTheHall();
}

}  // namespace
