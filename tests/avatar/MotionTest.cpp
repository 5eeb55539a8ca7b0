/*
 * Writes small motion tables byte by byte and loads them again, then asks the motion database for
 * motions and pet motion names and compares the answers with literal values. A table's bytes
 * travel from TableFile through a file of the scene fixture into CMotionTable. Motions from the
 * database are held against those that a resource manager gives for the same pack and name. The
 * pet name tests compare strings only and load no lists.
 */
#include <set>

#include "avatar/motion/MotionDb.h"
#include "avatar/motion/MotionTable.h"
#include "avatar/motion/PetMotionNames.h"
#include "platform/Clock.h"
#include "support/SampleContent.h"
#include "support/SceneFixture.h"

namespace {

/// One move of six beats, with an entry for each duration.
Bytes TableFile(int version, std::string_view name, std::initializer_list<float> durations) {
    // The version digit ends an eight-character tag, such as PAS00003. A version 0 table has no
    // beats per measure, yet the reader must answer 3 for it as well.
    CByteWriter out;
    out.WriteBytes(AsBytes(Format("PAS0000%d", version)));
    if (version >= 1) out.I32(3);
    out.WriteZeros(260).U32(1).I32(-1).I32(6).U32(static_cast<uint32_t>(durations.size()));
    for (const float duration : durations) {
        out.WriteFixedText(name, 260).U32(10).U32(40).F32(duration);
        // A later version only appends to an entry, so version 3 holds all the fields of versions
        // 1 and 2 before its own byte.
        if (version >= 1) out.Write(Vec3{1, 2, 3}).F32(90).U32(0xDEAD);
        if (version >= 2) out.Write(Vec3{4, 5, 6});
        if (version >= 3) out.U8(2);
    }
    return out.Take();
}

using MotionTable = CSceneTest;

TEST_F(MotionTable, ReadsEveryVersion) {
    CMotionTable table;
    // The newest version goes first into the same table, so a field that an older file lacks would
    // show the last round's value if loading did not reset it: restOffset.z is 6 after version 2
    // and must be 0 after version 1.
    for (const int version : {3, 2, 1, 0}) {
        SCOPED_TRACE(version);
        WriteFile("a.dps", TableFile(version, "  w a.mot ", {0.5f, 0.25f, 1}));
        ASSERT_TRUE(table.LoadFromFile("a.dps"));
        EXPECT_EQ(table.GetBeatsPerMeasure(), 3);
        EXPECT_EQ(table.GetGroupBeats(0), 6u);
        // 0.5 + 0.25 + 1 is exact in binary, so the floats can be compared for equality.
        EXPECT_EQ(table.GetGroupDuration(0), 1.75f);
        EXPECT_EQ(table.GetGroup(1), nullptr);
        const MotionEntry& entry = table.GetGroup(0)->entries.back();
        // The blanks around the stored name go, the one inside it stays.
        EXPECT_EQ(entry.name, "w a.mot");
        EXPECT_EQ(entry.endFrame, 40u);
        EXPECT_EQ(entry.offset.z, version >= 1 ? 3 : 0);
        EXPECT_EQ(entry.restOffset.z, version >= 2 ? 6 : 0);
        // The stored byte is 2, but hold has to compare equal to true.
        EXPECT_EQ(entry.hold, version >= 3);
    }
}

TEST_F(MotionTable, AMissingOrDamagedFileFailsAndLeavesNothing) {
    Bytes cut = TableFile(3, "w.mot", {1, 1});
    WriteFile("good.dps", cut);
    // The lost byte is the last entry's final field, so everything before it still reads well.
    cut.pop_back();
    WriteFile("cut.dps", cut);
    // Tag 4 is written with version 3's layout, so the tag alone must make the load fail.
    WriteFile("tag.dps", TableFile(4, "w.mot", {1}));
    WriteFile("nan.dps", TableFile(3, "w.mot", {NAN}));
    CMotionTable table;
    for (const char* name : {"absent.dps", "cut.dps", "tag.dps", "nan.dps"}) {
        // The good table is loaded before each bad one, so a group count of zero proves that the
        // failure emptied it.
        ASSERT_TRUE(table.LoadFromFile("good.dps"));
        EXPECT_FALSE(table.LoadFromFile(name)) << name;
        EXPECT_EQ(table.GetGroupCount(), 0u) << name;
    }
}

class MotionDb : public testing::Test {
protected:
    // The pack must be selected before the motion is asked for. The check inside matters: two null
    // motions would compare equal and let the caller's comparison pass.
    MotionPtr File(std::string_view pack, std::string_view name) {
        SelectPack(pack);
        MotionPtr motion = m_resources.GetMotion(name);
        EXPECT_TRUE(motion) << name;
        return motion;
    }

    CSampleContent m_content;
    CResourceMgr m_resources;
    CMotionDb m_db;
};

TEST_F(MotionDb, AnswersFromTheListOfTheGenderOrKind) {
    m_db.Load();
    EXPECT_EQ(m_db.GetMotion(37, 32, true), File(MotionPack::kPlayer, "tangguobangnan.mot"));
    // The same list and index that gave the men a motion gives the women none.
    EXPECT_FALSE(m_db.GetMotion(37, 32, false));
    EXPECT_FALSE(m_db.GetRandomMotion(-1, true) || m_db.GetRandomMotion(144, true));
    EXPECT_EQ(m_db.GetPetMotion(PetList::Shop, 1000011, 1), File(MotionPack::kPet, "pshop002_chengseshi.mot"));
    EXPECT_EQ(m_db.GetBabyMotion(BabyList::Dance, 1100001, 1), File(MotionPack::kBaby, "bbdance160g_____.mot"));
    EXPECT_EQ(m_db.GetRandomElfMotion(ElfList::Run, 12), File(MotionPack::kElf, "xingzuo_xiaotianshi_run.mot"));
    EXPECT_EQ(m_db.GetRandomPetMotion(PetList::OwnWalk, 1000200), File(MotionPack::kPet, "pwalk001_tuzi.mot"));

    // Whatever was asked before, an unknown kind has no motions.
    EXPECT_FALSE(m_db.GetPetMotion(PetList::OwnWalk, 1000200, 0));
    EXPECT_FALSE(m_db.GetRandomElfMotion(ElfList::Run, 14));
}

TEST_F(MotionDb, PatternsTakeTheFemaleFormUntilReleased) {
    SelectPack(MotionPack::kSequence);
    // Registered under its m_ name, the pattern is answered with the w_ motion.
    const uint32_t index = m_db.RegisterPatternMotion("m_000001.mot");
    EXPECT_EQ(m_db.GetPatternMotion(index), File(MotionPack::kSequence, "w_000001.mot"));
    m_db.ReleasePatternMotions();
    EXPECT_FALSE(m_db.GetPatternMotion(index));
}

TEST_F(MotionDb, TheFirstMascotStays) {
    m_db.LoadMascotMotions(kMascotNames[2]);
    m_db.LoadMascotMotions(kMascotNames[0]);
    // The names still come from the first call, made with index 2; the second call changed
    // nothing.
    EXPECT_EQ(m_db.GetMascotResultMotion(2), File(MotionPack::kPlayer, "mmascot3_l1.mot"));
    EXPECT_EQ(m_db.GetMascotResultMotion(3), File(MotionPack::kPlayer, "mmascot3_l2.mot"));
    EXPECT_FALSE(m_db.GetMascotEntranceMotion(5));
}

TEST(PetMotionNames, FollowKindLevelAndOwner) {
    const struct {
        int action, kind, level, male;
        std::string_view name;
    } cases[] = {
        {1, 1000120, 4, 0, "zhaocaicat_daiji02.mot"},
        {1, 1000121, 1, 0, ""},
        {2, 1000121, 0, 0, ""},
        {11, 1000123, 3, 1, "004_3_mo_016_m.mot"},
        {11, 1000123, 3, 2, "004_3_mo_016_w.mot"},
        {14, 1000120, 1, 2, "001_1_Game_mo_win_m.mot"},
        {15, 1000120, 2, 0, "001_2_mo_014_w.mot"},
        {26, 1000150, 0, 0, "1000150_atk.mot"},
        {23, 1000150, 0, 0, "1000150_catch.mot"},
        {1, 1000150, 0, 0, "1000150_"},
        {0, 1000018, 0, 0, ""},
        {23, 1000305, 0, 0, ""},
        {22, 1000305, 0, 0, "horse_wait.mot"},
        {19, 1000132, 0, 0, ""},
        {19, 1000134, 0, 0, "popen003_1000134.mot"},
        {19, 1000204, 0, 0, "pwalk001_tuzi.mot"},
        {20, 1000171, 0, 0, "pwin003_wtiger.mot"},
    };
    // The database is not loaded here: the names must come without its lists.
    CMotionDb db;
    for (const auto& c : cases)
        EXPECT_EQ(db.GetPetMotionName(c.action, c.kind, c.level, c.male), c.name) << c.kind << " " << c.action;
    EXPECT_EQ(db.GetPetPartnerMotionName(14, 1000121, 2, 0), "002_2_pe_009_w.mot");

    // The idle varies from call to call, so forty answers are gathered in a set, which must hold
    // both outcomes and no third.
    std::set<std::string> idles;
    for (int i = 0; i < 40; ++i) idles.insert(db.GetPetMotionName(PetAction::kIdle, 1000120, 3, 0));
    EXPECT_EQ(idles, (std::set<std::string>{"", "001_3_wait.mot"}));
}

TEST(PetMotionNames, TheSpecialIdleKeepsItsDistance) {
    Clock::UseSteppedTime();
    CMotionDb db;
    // The special idle plays at 0, is refused after 6000 and returns at 6001. The last wait is
    // just 1, so the distance counts from the last special idle and the plain one between does not
    // restart it.
    for (const auto& [wait, special] : {std::pair{0, true}, {6000, false}, {1, true}}) {
        Clock::Advance(wait);
        EXPECT_EQ(db.GetPetMotionName(PetAction::kIdle, 1000310, 0, 0).ends_with("_wait01.mot"), special);
    }
}

}  // namespace
