/*
 * Runs the carried pet's speech bubble as timed steps, counted from a start stamp that Restart
 * sets. A flag per step lets it act once, on the first frame past its moment, however uneven the
 * frames are. Step spends the flags of the long cycle and arms them again at its end; StepFeeding
 * spends a shorter set that StartFeeding arms. Both sequences draw on the controls "Bubble" and
 * "expre", so what one shows the other can hide.
 */
#include "dialog/pet/PetMoodCycle.h"

#include "2DControl/controls/CtlLabel.h"
#include "net/msg/PlayerData.h"
#include "sound/PlaySE.h"

namespace {

constexpr std::string_view kHungryFace = "PetExpr\\expr10.an", kFullFace = "PetExpr\\expr9.an";
constexpr std::string_view kUnhappyFace = "PetExpr\\expr6.an", kHappyFace = "PetExpr\\expr4.an";
constexpr int kHappySound = 140, kUnhappySound = 141;

// When each step of the cycle comes, in milliseconds from its start.
constexpr uint32_t kHungerBubbleAt = 29500, kHungerFaceAt = 30000, kHungerWordsAt = 35000;
constexpr uint32_t kQuietFrom = 38000, kQuietUntil = 59000;
constexpr uint32_t kMoodBubbleAt = 59500, kMoodFaceAt = 60000, kMoodWordsAt = 65000;
constexpr uint32_t kFeedFaceAt = 500, kFeedEndAt = 3000;

bool IsHungry(int satiety) {
    return satiety >= 0 && satiety <= 40;
}
bool IsFull(int satiety) {
    return satiety > 90;
}
bool IsUnhappy(int mood) {
    return mood >= 0 && mood <= 29;
}
bool IsHappy(int mood) {
    return mood > 70;
}

}  // namespace

void CPetMoodCycle::Restart(uint32_t now) {
    m_dwCycleStart = now;
    m_pending.fill(true);
}

bool CPetMoodCycle::Take(Flag flag) {
    // Reading the flag spends it, so callers must test the time first: with the operands of &&
    // swapped, a step would be used up before its moment.
    return std::exchange(m_pending[flag], false);
}

void CPetMoodCycle::ShowFace(std::string_view picture) const {
    Find("expre").SetPicture(picture).Show();
}

void CPetMoodCycle::Say(std::string_view words) const {
    Find<Ctl2D::CCtlLabel>("labeltext").SetText(words);
}

void CPetMoodCycle::Hush() const {
    HideCtrl("expre");
    HideCtrl("Bubble");
    Say("");
}

void CPetMoodCycle::Step(const CPetInfo* carried, uint32_t now) {
    // Unsigned subtraction stays right when the clock wraps: a start of 0xFFFFFF00 and a `now` of
    // 0x100 give 512.
    const uint32_t t = now - m_dwCycleStart;
    // Without a pet both values are -1, which counts neither as low nor as high.
    const int satiety = carried ? carried->m_wSatiety : -1, mood = carried ? carried->m_wMood : -1;
    if (t > kHungerBubbleAt && Take(kHungerBubble) && (IsHungry(satiety) || IsFull(satiety))) ShowCtrl("Bubble");
    if (t > kHungerFaceAt && Take(kHungerFace)) {
        if (IsHungry(satiety)) ShowFace(kHungryFace);
        else if (IsFull(satiety)) ShowFace(kFullFace);
    }
    if (t > kHungerWordsAt && Take(kHungerWords) && carried) {
        HideCtrl("expre");
        if (IsHungry(satiety)) Say("主人，我好饿啊!\n去商城给我买点吃的好吗~ ");
        else if (IsFull(satiety)) Say("吃的好撑，好满足啊！\n主人你真好~");
    }
    // No flag here: the clearing repeats on the frames between the two limits and stops before the
    // mood bubble at 59500.
    if (t > kQuietFrom && t < kQuietUntil) {
        Say("");
        HideCtrl("Bubble");
    }
    if (t > kMoodBubbleAt && Take(kMoodBubble) && (IsUnhappy(mood) || IsHappy(mood))) ShowCtrl("Bubble");
    if (t > kMoodFaceAt && Take(kMoodFace) && carried) {
        if (IsUnhappy(mood)) {
            ShowFace(kUnhappyFace);
            PlaySE(kUnhappySound);
        } else if (IsHappy(mood)) {
            ShowFace(kHappyFace);
            PlaySE(kHappySound);
        }
        Say("");
    }
    if (t > kMoodWordsAt && Take(kMoodWords) && carried) {
        HideCtrl("expre");
        if (IsUnhappy(mood)) Say("不开心！\n我要跳宠舞模式啦~ ");
        else if (IsHappy(mood)) Say("心情真好，\n亲爱的主人，么么~");
    }
    if (t > kCycleMs) {
        HideCtrl("Bubble");
        Say("");
        Restart(now);
    }
}

void CPetMoodCycle::StartFeeding(uint32_t now) {
    m_dwFeedingStart = now;
    m_feeding.fill(true);
}

void CPetMoodCycle::StepFeeding(uint32_t now) {
    const uint32_t t = now - m_dwFeedingStart;
    // Waits for no time, so the bubble opens on the first frame after StartFeeding.
    if (std::exchange(m_feeding[kFeedBubble], false)) ShowCtrl("Bubble");
    if (t > kFeedFaceAt && std::exchange(m_feeding[kFeedFace], false)) {
        ShowFace(kHappyFace);
        PlaySE(kHappySound);
    }
    if (t > kFeedEndAt && std::exchange(m_feeding[kFeedEnd], false)) {
        HideCtrl("expre");
        HideCtrl("Bubble");
    }
}
