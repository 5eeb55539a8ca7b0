#pragma once

#include "base/Singleton.h"
#include "data/hunt/MonsterBook.h"
#include "net/MessageTable.h"
#include "net/msg/Item.h"

/// The hunting points at which a rank begins and at which the next one begins.
struct HuntBand {
    int32_t lower;
    int32_t upper;

    bool operator==(const HuntBand&) const = default;
};

/// The monster book, the hunting balls and items, and taming. Create it after the room data. Main thread.
class CMonsterHuntMgr final : public CSingleton<CMonsterHuntMgr> {
public:
    static constexpr int kNoBall = -1;

    CMonsterHuntMgr();
    ~CMonsterHuntMgr();

    void OnNetMsg(const CMsg& msg) { m_messages.Dispatch(msg); }
    CMonsterBook& GetMonsterBook() { return m_book; }
    /// Empty below the first rank.
    static std::string_view GetHunterRankName(int32_t points);
    /// The band of the own points; nothing in the top rank, which has no end.
    static std::optional<HuntBand> GetHuntBand();

    /// By the last bag list. Flags 0 to 2 are the balls, 4 to 6 the hunting items 101028 to 101030.
    const std::array<bool, 8>& GetOwnedFlags() const { return m_owned; }
    const std::array<int32_t, 3>& GetEquippedItems() const { return m_equipped; }
    /// 0 to 2 are the balls, 3 to 5 the hunting items.
    bool IsEquipped(int index) const;

    bool HasAnyBall() const { return m_owned[0] || m_owned[1] || m_owned[2]; }
    /// These go round the owned balls and kNoBall.
    int NextOwnedBall() { return StepBall(1); }
    int PrevOwnedBall() { return StepBall(-1); }
    int FirstOwnedBall();
    void SetSelectedBall(int ball);
    int GetSelectedBall() const { return m_nSelectedBall; }
    /// What the own avatar holds to show the selected ball; 0 for none.
    int32_t GetSelectedBallItem() const;
    /// -1 is shown as a word.
    int32_t GetBallCount() const { return m_nBallCount; }
    void SetBallCount(int32_t count) { m_nBallCount = count; }

    void EquipSelectedBall() const;
    static void RequestTame(uint8_t monster);
    static void RequestTameNamed(uint8_t monster, std::string nickname);
    static void RequestMonsterBook();
    /// Of the last answer to equipping or taming.
    int32_t GetLastResult() const { return m_nLastResult; }

private:
    int StepBall(int direction);
    int32_t SelectedBallCode() const;
    void OnBagList(const BagListAck& ack);
    void OnEquipBallReply(const EquipBallAck& ack);
    void OnTameReply(const TameAck& ack);
    static void OnDelayCard();

    CMonsterBook m_book;
    std::array<bool, 8> m_owned{};
    std::array<int32_t, 3> m_equipped = Filled<3>(kNoItem);
    int m_nSelectedBall = kNoBall;
    int m_nBallCursor = kNoBall;
    int32_t m_nBallCount = 0;
    int32_t m_nLastResult = 0;
    CMessageTable m_messages;
};
