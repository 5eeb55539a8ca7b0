#pragma once

#include <array>
#include <cstdint>
#include <string_view>

/// The four expressions and the coins that the pet preview shows beside its bubble.
enum class PetExpression { Hungry, Full, Sad, Happy, Money, Count };

/// What the pet's chatter does to the mall: its speech bubble, the expression window and the sounds.
class IPetBubble {
public:
    virtual ~IPetBubble() = default;

    /// Shows the bubble and plays its opening again.
    virtual void ShowBubble() = 0;
    virtual void HideBubble() = 0;
    virtual void SetBubbleText(std::string_view text) = 0;
    virtual void ShowExpression(PetExpression expression) = 0;
    virtual void HideExpression() = 0;
    virtual void PlaySound(int effect) = 0;
};

/// What the chatter knows of the player's pet; satiety and mood are read as signed values.
struct PetChatterPet {
    int32_t code = 0;
    int16_t satiety = 0;
    int16_t mood = 0;
};

/// The player's pet speaks up while the pet shop is open: once after the mall has opened, to introduce itself, and
/// then every 98 seconds about its hunger and its mood. The cycle runs from the end of loading whether the pet shop is
/// open or not, so that opening it late runs every event that has come due in one frame.
class CPetChatter {
public:
    static constexpr uint32_t kCycleMs = 98000;

    /// The screen has loaded: the introduction is due again, and the cycle starts at `now`.
    void Start(uint32_t now);
    /// One frame while the pet shop is open. `pet` is null without a pet; the events that need one pass over it.
    void Step(uint32_t now, const PetChatterPet* pet, IPetBubble& bubble);

private:
    std::array<bool, 4> m_introDue{};
    std::array<bool, 6> m_cycleDue{};
    uint32_t m_initTime = 0;
    uint32_t m_cycleStart = 0;
};
