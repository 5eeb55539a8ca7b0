#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "net/msg/KeySeq.h"
#include "system/render/Camera.h"

class CStageDancer;
class CUiScope;
class CVQFestival;
namespace Ctl2D {
class CCtlEffect;
}

/// After a game, the gifts that the players gave each other: the dancers line up before a fixed camera, the givers
/// show what they gave, the own player is shown what it received one gift at a time with the giver's name, everyone
/// reacts, and the screen fades back to the room.
class CGiftCeremony {
public:
    struct Member {
        std::string name;
        CStageDancer* dancer = nullptr;
        bool own = false;
        size_t slot = 0;
    };
    /// In a festival, the seats' gift windows show the gifts; `showAmounts` is false where the festival hides them.
    struct Festival {
        CVQFestival* windows = nullptr;
        bool showAmounts = true;
    };
    /// Between the own gifts shown, and the longest waits of the steps.
    static constexpr uint32_t kOpeningMs = 3000, kGivingMs = 1300, kGiftMs = 1500, kReactionMs = 5000;

    /// `members` in dancer order; gifts whose names match nobody are dropped.
    CGiftCeremony(const std::vector<GiftEntry>& gifts, std::vector<Member> members, CUiScope& ui, Festival festival);
    CGiftCeremony(const CGiftCeremony&) = delete;
    CGiftCeremony& operator=(const CGiftCeremony&) = delete;

    /// One step of a frame; true once the ceremony is over and the room is due.
    bool Step();
    int GetStep() const { return m_nStep; }
    const std::vector<GiftEntry>& ReceivedBy(size_t member) const { return m_byReceiver.at(member); }
    /// Before the seat's dancer goes: the others go on without it.
    void Remove(size_t slot);

private:
    void Give();
    void ShowOwnGift();
    void React();
    void PlayOnce(size_t member, int list) const;

    std::vector<Member> m_members;
    std::vector<std::vector<GiftEntry>> m_byGiver, m_byReceiver;
    CUiScope& m_ui;
    Festival m_festival;
    /// In a festival, the second of the opening pair, which the first step waits for once it has started it.
    Ctl2D::CCtlEffect* m_pOpening = nullptr;
    bool m_bOpeningStarted = false;
    std::unique_ptr<CCamera> m_pCamera;
    int m_nStep = 0;
    size_t m_nCounter = 0, m_nLongest = 0;
    uint32_t m_nStamp = 0;
};
