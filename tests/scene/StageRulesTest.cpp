/*
 * Checks how a stage's lamps, sliding textures, walk mask and blinking signs behave over time or
 * on bad input. Lamp patterns are functions of a step and a lamp, compared as rows of text. A
 * slide keeps its own state between calls and is handed the time, so the tests can hold the clock
 * still and count calls. The mask and the sign read files that the fixture writes first.
 */
#include "base/Bytes.h"
#include "sample/model/TextureWriter.h"
#include "scene/stage/BlinkLightGroup.h"
#include "scene/stage/TextureSlide.h"
#include "scene/stage/WalkMask.h"
#include "scene/stage/table/SceneTable.h"
#include "support/SceneFixture.h"

namespace {

constexpr uint32_t kStart = 100000;

// One character for each lamp: a dot where the pattern picks texture 0, a hash for another.
std::string Lamps(const LampPattern& pattern, int step, int count) {
    std::string row;
    for (int lamp = 0; lamp < count; ++lamp) row += pattern.textureAt(step, lamp) == 0 ? '.' : '#';
    return row;
}

using CStageRulesTest = CSceneTest;

}  // namespace

TEST(StageLamps, FollowTheirPatterns) {
    const std::pair<int, const char*> saloon[] = {
        {13, ".#.........."}, {24, ".#.#.#.#.#.#"}, {27, "............"},  {30, "#.#.#.#.#.#."},  {53, ".#.#.#.#.#.#"},
        {77, ".#.#.#.#.#.#"}, {79, "##...##....."}, {143, ".....##...##"}, {170, ".#.#.#.#.#.#"}, {174, "............"},
    };
    for (const auto& [step, lamps] : saloon) EXPECT_EQ(Lamps(LampPatterns::kSaloon, step, 12), lamps) << step;
    // The bar fills by one lamp a step, then goes dark and lights up whole once more.
    const char* bar[] = {"...", "#..", "##.", "###", "...", "###"};
    for (int step = 0; step < 6; ++step) EXPECT_EQ(Lamps(LampPatterns::kFillingBar<3>, step, 3), bar[step]);
    EXPECT_EQ(Lamps(LampPatterns::kBallroomFloor, 22, 16), ".#.##########...");
}

TEST(StageSlides, TheBarsSignRestsAfterEachQuarter) {
    CTextureSlide slide(DescribeScene(29).props[1].slide);
    EXPECT_FLOAT_EQ(slide.Step(kStart)->y, 0.999f);
    // The rest counts from the call at 10 ms: at 5010 exactly 5000 have passed and it still holds,
    // one more ends it.
    for (const uint32_t ms : {10, 5010}) EXPECT_FLOAT_EQ(slide.Step(kStart + ms)->y, 0.999f);
    EXPECT_FLOAT_EQ(slide.Step(kStart + 5011)->y, 0.998f);
    // The offset moves with each call, not with time. From 0.998 it falls by thousandths to about
    // 0.75 and rests there, since the clock stands still for the remaining calls.
    for (int frame = 0; frame < 400; ++frame) slide.Step(kStart + 6000);
    EXPECT_NEAR(slide.Step(kStart + 6000)->y, 0.7495f, 0.0006f);
}

TEST(StageSlides, TheStadiumsBoardsRestHalfWay) {
    CTextureSlide slide(DescribeScene(12).props[0].slide);
    // The limit of 1000 ends the loop should the slide never rest. A resting slide returns
    // nothing, which is what stops the count.
    int steps = 0;
    while (steps < 1000 && slide.Step(kStart)) ++steps;
    EXPECT_EQ(steps, 167);
    EXPECT_FALSE(slide.Step(kStart + 1999));
    EXPECT_NEAR(slide.Step(kStart + 2000)->y, 0.501f, 0.0001f);
}

TEST(StageSlides, TheNightRoomsWallBouncesAndRestsAtTheBottom) {
    CTextureSlide slide(DescribeScene(54).props[0].slide);
    std::vector<std::pair<uint32_t, float>> written;
    // Up in 130 steps, down in 40 fast and 30 slow ones, makes 200 steps of 50 ms, well within the
    // 20 seconds. The loop ends when an offset of 0 is written again.
    for (uint32_t ms = 0; ms < 20000 && !(written.size() > 1 && written.back().second == 0); ms += 50) {
        if (const auto offset = slide.Step(kStart + ms)) written.emplace_back(ms, offset->y);
    }
    ASSERT_GT(written.size(), 2u);
    const auto top =
        std::max_element(written.begin(), written.end(), [](auto a, auto b) { return a.second < b.second; });
    EXPECT_NEAR(top->second, 0.45f, 0.001f);
    EXPECT_NEAR(static_cast<float>(top - written.begin()), 130, 1);
    for (auto at = written.begin() + 1; at + 1 != written.end(); ++at) {
        const float step = at->second - (at - 1)->second;
        // Rising takes 0.45 / 130 a step. Falling takes 0.00875 down to 0.1, then 0.1 / 30.
        const float expected = at <= top ? 0.0034615f : (at - 1)->second > 0.1f ? -0.00875f : -0.0033333f;
        EXPECT_NEAR(step, expected, 0.0001f) << at->first;
    }
    EXPECT_EQ(written.back().first - written[written.size() - 2].first, 500u) << "a rest at the bottom";
}

TEST(StageSlides, TheSeaSwaysOnASine) {
    CTextureSlide wave(DescribeScene(4).props[3].slide);
    float lowest = 0;
    for (int frame = 0; frame < 1571; ++frame) lowest = std::min(lowest, wave.Step(kStart)->y);
    EXPECT_NEAR(lowest, -0.25f, 0.0001f);
    EXPECT_NEAR(wave.Step(kStart)->y, 0, 0.01f) << "round again after 2 pi, 1571 frames";
}

TEST_F(CStageRulesTest, AWalkMaskNeverReadsPastItsWords) {
    // Announces 1000 cells but holds one word, with bits 0 and 31 set. Cells 32 and 999 lie within
    // the claim yet past the word, so they read as false.
    WriteFile("boast.msk", CByteWriter().I32(1000).I32(1).I32(0).U32(0x80000001).Take());
    WriteFile("short.msk", CByteWriter().I32(64).I32(2).I32(0).U32(0).Take());
    CWalkMask mask;
    EXPECT_FALSE(mask.Test(0));
    ASSERT_TRUE(mask.Load("boast.msk"));
    // The second number promises two words and one follows, so loading fails; the mask loaded
    // before must survive it.
    EXPECT_FALSE(mask.Load("short.msk"));
    for (const int cell : {-1, 0, 1, 31, 32, 999}) EXPECT_EQ(mask.Test(cell), cell == 0 || cell == 31) << cell;
}

TEST_F(CStageRulesTest, ASignFlashesAndChases) {
    CMeshBuilder mesh;
    for (const char* name : {"_a", "_b"}) mesh.AddRigid(Shape::Quad(1, 1), {name, kWhite, MaterialFlag::kAlphaBlend});
    WriteFile("out.tga", WriteTexture(1, 1, [](Vec2) { return kBlack; }));
    CModelInstance& model = AddModel(mesh).GetInstance();
    // Lamp and texture take turns. The lamp is found despite its capital letter, and the last name
    // has no partner.
    constexpr std::string_view kNames[] = {"_A", "out.tga", "_b", "out.tga", "odd"};
    CBlinkLightGroup sign(model, kNames);

    std::string litCounts;
    for (int frame = 0; frame < 600; ++frame) {
        Step(100);
        sign.Update();
        const auto isLit = [&model](size_t lamp) { return model.GetSubMeshInstance(lamp).m_blend == kBlendAlpha; };
        // Adds up the lit lamps as a digit from 0 to 2, one for each frame of 100 ms.
        litCounts += static_cast<char>('0' + isLit(0) + isLit(1));
    }
    // Flashing lights both for seven frames. In the chase the count goes up and down in stages of
    // five frames.
    EXPECT_NE(litCounts.find("022222220"), std::string::npos) << litCounts;
    EXPECT_NE(litCounts.find("01111122222111110"), std::string::npos) << litCounts;
}
