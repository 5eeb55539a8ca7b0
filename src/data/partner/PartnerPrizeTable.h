#pragma once

#include "data/partner/PartnerTeamInfo.h"

struct PrizeRequirement {
    int32_t key = 0;
    /// 0 and 1 are the team's exchange counters; the code of a partner card asks for that card. Others always hold.
    int32_t type = 0;
    uint16_t amount = 0;
};

struct CPartnerPrize {
    static constexpr size_t kSlotCount = 15;
    /// The two counters, then the thirteen cards.
    using Missing = std::bitset<kSlotCount>;

    int32_t id = 0;
    int16_t secondValue = 0;
    std::array<PrizeRequirement, kSlotCount> slots;  ///< By key.
    std::vector<int32_t> usedKeys;                   ///< In the file's order.

    bool CheckRequirements(const PartnerTeamInfo& team, Missing* missing = nullptr) const;
    /// Whether CheckRequirements found a requirement of this type missing.
    static bool Lacks(const Missing& missing, int32_t type);
};

/// What a team can exchange its counters for. A prize is open to teams whose level is at least its position.
class CPartnerPrizeTable {
public:
    /// Adds the prizes of a file in the thread's pack; false if there is no such file.
    bool Load(std::string_view name);
    /// An entry without requirements, with a key out of range or cut short is left out.
    void Parse(std::string_view text);

    const std::vector<CPartnerPrize>& GetPrizes() const { return m_prizes; }

private:
    std::vector<CPartnerPrize> m_prizes;
};
