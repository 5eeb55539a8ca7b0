/*
 * Checks the timetable by which a pet in the shop shows its bubble, face, sound and words. A clock
 * passed in by hand drives the chatter, and a log that stands in for the bubble collects its calls
 * in order. Most tests step in frames of 10 ms and look at the calls of one frame; the last jumps
 * over a whole cycle. Starting again within a test takes both a new start of the chatter and a
 * reset of the fixture's own time.
 */
#include <gtest/gtest.h>

#include "state/shop/ShopPetChatter.h"

namespace {

/// Writes down what the chatter did, one line for each call.
struct BubbleLog final : IPetBubble {
    void ShowBubble() override { lines.emplace_back("show"); }
    void HideBubble() override { lines.emplace_back("hide"); }
    // Clearing the words is logged as "text " with its trailing blank, which the expected lines
    // below must keep.
    void SetBubbleText(std::string_view text) override { lines.push_back("text " + std::string(text)); }
    void ShowExpression(PetExpression expression) override {
        lines.push_back("expression " + std::to_string(static_cast<int>(expression)));
    }
    void HideExpression() override { lines.emplace_back("no expression"); }
    void PlaySound(int effect) override { lines.push_back("sound " + std::to_string(effect)); }

    std::vector<std::string> lines;
};

// Far from zero, so that a chatter counting from zero instead of from its start would find
// everything due in the first frame.
constexpr uint32_t kStart = 3'600'000;

/// What the chatter does in the frame at `ms` after the start, each frame of 10 ms before it having run.
class PetChatterTest : public testing::Test {
protected:
    void SetUp() override { m_chatter.Start(kStart); }

    // Runs the frames still missing before `ms`, drops their lines, then runs the frame asked for
    // and returns its lines alone. Times must rise from call to call: after At(59500) the next
    // frame is 59510, and an earlier time would step the clock back.
    std::vector<std::string> At(uint32_t ms, const PetChatterPet* pet) {
        for (; m_elapsed < ms; m_elapsed += 10) Step(m_elapsed, pet);
        m_log.lines.clear();
        Step(ms, pet);
        m_elapsed = ms + 10;
        return m_log.lines;
    }
    // Neither moves the fixture's time nor clears the log, so tests that call it directly collect
    // lines over several frames.
    void Step(uint32_t ms, const PetChatterPet* pet) { m_chatter.Step(kStart + ms, pet, m_log); }

    CPetChatter m_chatter;
    BubbleLog m_log;
    uint32_t m_elapsed = 0;
};

using Lines = std::vector<std::string>;

TEST_F(PetChatterTest, AHungryPetAsksForFoodEveryCycle) {
    const PetChatterPet hungry{.code = 1000001, .satiety = 20, .mood = 50};
    EXPECT_EQ(At(59500, &hungry), Lines{});
    // A step is due only once its time has passed: nothing at 59500, the bubble in the next frame.
    EXPECT_EQ(At(59510, &hungry), Lines{"show"});
    EXPECT_EQ(At(60010, &hungry), Lines{"expression 0"});
    EXPECT_EQ(At(65010, &hungry), (Lines{"no expression", "text 主人，我好饿啊!\n去商城给我买点吃的好吗~ "}));
    EXPECT_EQ(At(67990, &hungry), Lines{});
    EXPECT_EQ(At(68010, &hungry), (Lines{"text ", "hide"}));
    // Neither sad nor glad: the mood's half of the cycle only hides the expression.
    EXPECT_EQ(At(95010, &hungry), Lines{"no expression"});
    EXPECT_EQ(At(98010, &hungry), (Lines{"hide", "text "}));
    // The next cycle counts from there.
    EXPECT_EQ(At(98010 + 59510, &hungry), Lines{"show"});
}

TEST_F(PetChatterTest, MoodsHaveTheirFacesSoundsAndWords) {
    const PetChatterPet sadFull{.code = 1000001, .satiety = 95, .mood = 10};
    EXPECT_EQ(At(60010, &sadFull), Lines{"expression 1"});
    EXPECT_EQ(At(65010, &sadFull), (Lines{"no expression", "text 吃的好撑，好满足啊！\n主人你真好~"}));
    EXPECT_EQ(At(89510, &sadFull), Lines{"show"});
    EXPECT_EQ(At(90010, &sadFull), (Lines{"expression 2", "sound 141", "text "}));
    EXPECT_EQ(At(95010, &sadFull), (Lines{"no expression", "text 不开心！\n我要跳宠舞模式啦~ "}));

    // Both are needed. With the old time kept, the frame at 90010 would be the first after the
    // start and would log all that was due before it as well.
    m_chatter.Start(kStart);
    m_elapsed = 0;
    const PetChatterPet glad{.code = 1000001, .satiety = 50, .mood = 80};
    EXPECT_EQ(At(90010, &glad), (Lines{"expression 3", "sound 140", "text "}));
    EXPECT_EQ(At(95010, &glad), (Lines{"no expression", "text 心情真好，\n亲爱的主人，么么~"}));
}

TEST_F(PetChatterTest, TwoKindsOfPetIntroduceThemselvesOnce) {
    const PetChatterPet fox{.code = 1000006, .satiety = 50, .mood = 50};
    EXPECT_EQ(At(5510, &fox), Lines{"show"});
    EXPECT_EQ(At(6010, &fox), (Lines{"expression 4", "text "}));
    EXPECT_EQ(At(10010, &fox), (Lines{"no expression", "text 买东西一定要带上我！砍价是我的强项哦！ "}));
    EXPECT_EQ(At(13010, &fox), (Lines{"text ", "hide"}));

    m_chatter.Start(kStart);
    m_elapsed = 0;
    const PetChatterPet other{.code = 1000001, .satiety = 50, .mood = 50};
    EXPECT_EQ(At(6010, &other), Lines{});
    // The end of the introduction clears the bubble for each kind of pet, even one that had
    // nothing to say.
    EXPECT_EQ(At(13010, &other), (Lines{"text ", "hide"}));
}

TEST_F(PetChatterTest, AContentPetAndNoPetSayNothing) {
    const PetChatterPet content{.code = 1000001, .satiety = 50, .mood = 50};
    // The cast gives both entries one type, without which the list could not be deduced.
    for (const PetChatterPet* pet : {&content, static_cast<const PetChatterPet*>(nullptr)}) {
        m_chatter.Start(kStart);
        m_elapsed = 0;
        // Begins after the introduction's end and stops before the cycle's. The log keeps growing,
        // and hiding and clearing are allowed in it; only showing the bubble is not.
        for (uint32_t ms = 14000; ms < 98000; ms += 10) {
            Step(ms, pet);
            EXPECT_TRUE(std::ranges::find(m_log.lines, "show") == m_log.lines.end()) << ms;
        }
        m_log.lines.clear();
    }
}

TEST_F(PetChatterTest, OpeningThePetShopLateRunsWhatIsDueInOneFrame) {
    const PetChatterPet hungry{.code = 1000006, .satiety = 20, .mood = 10};
    // Stepped directly, because At would first run the frames that are meant to be missed.
    Step(99000, &hungry);
    // The steps keep their timetable's order: introduction, hunger, mood, end of the cycle. The
    // clearing that follows the hunger's words at 68010 in a normal run is absent; the mood's
    // "show" comes straight after them.
    EXPECT_EQ(m_log.lines,
              (Lines{"show", "expression 4", "text ", "no expression", "text 买东西一定要带上我！砍价是我的强项哦！ ",
                     "text ", "hide", "show", "expression 0", "no expression",
                     "text 主人，我好饿啊!\n去商城给我买点吃的好吗~ ", "show", "expression 2", "sound 141", "text ",
                     "no expression", "text 不开心！\n我要跳宠舞模式啦~ ", "hide", "text "}));
    m_log.lines.clear();
    // The cycle has started again.
    Step(99000 + 59510, &hungry);
    // One jump, yet one line. An introduction run again would have added its own lines, and a
    // cycle counted from 98000 instead of this frame's 99000 would already be at the hungry face.
    EXPECT_EQ(m_log.lines, Lines{"show"});
}

}  // namespace
