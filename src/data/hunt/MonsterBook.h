#pragma once

#include <span>

#include "data/room/RoomMonster.h"
#include "net/msg/Hunt.h"
#include "net/msg/PlayerData.h"

struct CMonsterInfo {
    /// The value at which a monster can be tamed.
    static constexpr int16_t kRequiredValue = 100;

    std::string_view name;
    int32_t petKind;
    float factor;
    size_t tier;  ///< Also the difficulty whose notes give it its strength.

    /// Null unless `max` is above 0.
    static std::unique_ptr<IMonsterGauge> MakeGauge(int32_t max);
    /// Null for a song that is not open.
    std::unique_ptr<IMonsterGauge> MakeSongGauge(int32_t songCode, int players) const;
    CPetInfo MakePetRecord() const;
};

enum class MonsterState { Unseen, Seen, Caught };

struct CMonsterBookEntry {
    const CMonsterInfo* info;
    uint16_t number;  ///< From 1.
    MonsterState state = MonsterState::Unseen;
    int16_t value = -1;
};

/// The monsters, and how the player stands with each. Main thread.
class CMonsterBook final : public IMonsterBook {
public:
    CMonsterBook();

    const CMonsterBookEntry* Find(int32_t number) const;
    size_t GetCount() const { return m_entries.size(); }
    /// A page of the book, or all of it if either argument is negative.
    std::span<const CMonsterBookEntry> Collect(int start, int count) const;

    void ReadStates(const MonsterBookAck& ack);
    /// Says so, once, if the last states showed a monster for the first time.
    void NotifyNew();

    std::optional<int32_t> FindPetKind(int32_t number) const override;
    std::unique_ptr<IMonsterGauge> MakeGauge(int32_t, int32_t max) const override {
        return CMonsterInfo::MakeGauge(max);
    }
    std::unique_ptr<IMonsterGauge> MakeSongGauge(int32_t number, int32_t songWireId, int players) const override;

private:
    std::vector<CMonsterBookEntry> m_entries;
    bool m_bFirstRead = true;
    bool m_bNewPending = false;
};
