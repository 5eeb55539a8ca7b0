/*
 * Times the pet's bubble, expressions and sounds by two clocks, one for the introduction and one
 * for the repeating cycle. Start arms every mark and sets both clocks. Step then goes through the
 * events in order of time, runs those that are due through the bubble interface and clears their
 * marks. Only the cycle's marks are armed again when the cycle ends.
 */
#include "state/shop/ShopPetChatter.h"

namespace {

constexpr int32_t kIntroducingPets[] = {1000006, 1000007};
constexpr int kSadSound = 141, kHappySound = 140;

bool Introduces(const PetChatterPet* pet) {
    return pet && (pet->code == kIntroducingPets[0] || pet->code == kIntroducingPets[1]);
}
// A negative satiety is neither hungry nor full, and 41 to 90 gives the pet nothing to say about
// food.
bool IsHungry(const PetChatterPet& pet) {
    return pet.satiety >= 0 && pet.satiety <= 40;
}
bool IsFull(const PetChatterPet& pet) {
    return pet.satiety > 90;
}
bool IsSad(const PetChatterPet& pet) {
    return pet.mood >= 0 && pet.mood <= 29;
}
bool IsHappy(const PetChatterPet& pet) {
    return pet.mood > 70;
}

/// Runs once when `elapsed` has passed `due`, and clears the mark whatever it did.
template <class Action>
void Once(bool& mark, uint32_t elapsed, uint32_t due, Action action) {
    if (!mark || elapsed <= due) return;
    mark = false;
    action();
}

}  // namespace

void CPetChatter::Start(uint32_t now) {
    m_introDue.fill(true);
    m_cycleDue.fill(true);
    m_initTime = m_cycleStart = now;
}

void CPetChatter::Step(uint32_t now, const PetChatterPet* pet, IPetBubble& bubble) {
    // Unsigned subtraction keeps both spans right even when the clock wraps past zero.
    const uint32_t t1 = now - m_cycleStart;
    const uint32_t t2 = now - m_initTime;
    const auto clear = [&] {
        bubble.SetBubbleText("");
        bubble.HideBubble();
    };

    // Both clocks start together, so in the first cycle this one measures the same span as the
    // introduction's.
    Once(m_introDue[3], t1, 5500, [&] {
        if (Introduces(pet)) bubble.ShowBubble();
    });
    Once(m_introDue[0], t2, 6000, [&] {
        if (!Introduces(pet)) return;
        bubble.ShowExpression(PetExpression::Money);
        bubble.SetBubbleText("");
    });
    Once(m_introDue[1], t2, 10000, [&] {
        if (!Introduces(pet)) return;
        bubble.HideExpression();
        bubble.SetBubbleText("买东西一定要带上我！砍价是我的强项哦！ ");
    });
    Once(m_introDue[2], t2, 13000, clear);

    Once(m_cycleDue[4], t1, 59500, [&] {
        if (pet && (IsHungry(*pet) || IsFull(*pet))) bubble.ShowBubble();
    });
    Once(m_cycleDue[0], t1, 60000, [&] {
        if (pet && IsHungry(*pet)) bubble.ShowExpression(PetExpression::Hungry);
        else if (pet && IsFull(*pet)) bubble.ShowExpression(PetExpression::Full);
    });
    Once(m_cycleDue[1], t1, 65000, [&] {
        bubble.HideExpression();
        if (pet && IsHungry(*pet)) bubble.SetBubbleText("主人，我好饿啊!\n去商城给我买点吃的好吗~ ");
        else if (pet && IsFull(*pet)) bubble.SetBubbleText("吃的好撑，好满足啊！\n主人你真好~");
    });
    // This has no mark: it clears the bubble on every frame inside the window.
    if (t1 > 68000 && t1 < 89000) clear();

    Once(m_cycleDue[5], t1, 89500, [&] {
        if (pet && (IsSad(*pet) || IsHappy(*pet))) bubble.ShowBubble();
    });
    Once(m_cycleDue[2], t1, 90000, [&] {
        if (!pet || !(IsSad(*pet) || IsHappy(*pet))) return;
        bubble.ShowExpression(IsSad(*pet) ? PetExpression::Sad : PetExpression::Happy);
        bubble.PlaySound(IsSad(*pet) ? kSadSound : kHappySound);
        bubble.SetBubbleText("");
    });
    Once(m_cycleDue[3], t1, 95000, [&] {
        bubble.HideExpression();
        if (pet && IsSad(*pet)) bubble.SetBubbleText("不开心！\n我要跳宠舞模式啦~ ");
        else if (pet && IsHappy(*pet)) bubble.SetBubbleText("心情真好，\n亲爱的主人，么么~");
    });
    // The new cycle counts from this frame, not from the old one's end. If the first step comes at
    // 300000 ms, the overdue events run above, and the next hunger check is due 59500 ms later.
    if (t1 > kCycleMs) {
        bubble.HideBubble();
        m_cycleDue.fill(true);
        bubble.SetBubbleText("");
        m_cycleStart = now;
    }
}
