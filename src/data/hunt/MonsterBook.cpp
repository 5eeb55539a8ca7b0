/*
 * Keeps the fixed monster table, the player's standing with each monster, and the gauges that hold
 * a monster's strength. The book builds one entry for each table row, and the server's answers
 * then update those entries in place. Reading the states only records that something new appeared;
 * a separate call shows the notice. Gauges come either from a given maximum or from the notes of
 * an open song.
 */
#include "data/hunt/MonsterBook.h"

#include "2DControl/dialog/Notices.h"
#include "base/Math.h"
#include "net/msg/RoomTypes.h"
#include "system/config/ServerConfig.h"

namespace {

// clang-format off
constexpr CMonsterInfo kMonsters[kMonsterCount] = {
    {"矮脚驼", 1000145, 1.1f, 0},
    {"石头螃蟹", 1000146, 1.2f, 0},
    {"小猪", 1000147, 1.0f, 0},
    {"富贵草（红）", 1000148, 1.0f, 0},
    {"富贵草（金）", 1000149, 1.0f, 0},
    {"矮脚象", 1000150, 1.3f, 1},
    {"兔宝宝（女）", 1000151, 1.5f, 1},
    {"兔宝宝（男）", 1000152, 1.5f, 1},
    {"搜救犬", 1000153, 1.3f, 1},
    {"小胖猴", 1000154, 1.4f, 1},
    {"黑灵猫", 1000155, 1.5f, 1},
    {"小绵羊", 1000156, 1.3f, 1},
    {"长臂猴", 1000157, 1.3f, 1},
    {"小线人（绿）", 1000158, 1.3f, 1},
    {"小线人（褐）", 1000159, 1.3f, 1},
    {"迟钝变色龙（黄）", 1000160, 1.3f, 1},
    {"迟钝变色龙（红）", 1000161, 1.4f, 1},
    {"沙漠河马", 1000162, 1.3f, 2},
    {"番薯忍着（红）", 1000163, 1.4f, 2},
    {"番薯忍着（青）", 1000164, 1.4f, 2},
    {"核桃夹子小列兵（红）", 1000165, 1.5f, 2},
    {"核桃夹子小列兵（银）", 1000166, 1.6f, 2},
    {"机器大老板", 1000167, 1.6f, 2},
};
// clang-format on

class CMonsterGauge final : public IMonsterGauge {
public:
    explicit CMonsterGauge(int32_t max) : m_nMax(max), m_nCurrent(max) {}

    int32_t GetCurrent() const override { return m_nCurrent; }
    int32_t GetMax() const override { return m_nMax; }
    void SetCurrent(int32_t value) override {
        // A value out of range is ignored, not clamped.
        if (value >= 0 && value <= m_nMax) m_nCurrent = value;
    }
    void Decrease(int32_t amount) override {
        // Subtracting in double keeps an extreme amount from overflowing. The result is not held
        // at 0: 5 less 8 leaves -3, and from then on further decreases do nothing.
        if (m_nCurrent > 0) m_nCurrent = TruncToInt(static_cast<double>(m_nCurrent) - amount);
    }

private:
    int32_t m_nMax;
    int32_t m_nCurrent;
};

}  // namespace

std::unique_ptr<IMonsterGauge> CMonsterInfo::MakeGauge(int32_t max) {
    return max > 0 ? std::make_unique<CMonsterGauge>(max) : nullptr;
}

std::unique_ptr<IMonsterGauge> CMonsterInfo::MakeSongGauge(int32_t songCode, int players) const {
    const CSongInfo* song = FindSongByCode(songCode, CServerConfig::Get().GetSongs(SongMode::Normal).open.all);
    if (!song) return nullptr;
    // The monster's tier picks which difficulty's notes count. With 900 notes, factor 1.5 and 2
    // players the gauge holds 900 × 1.5 × 2 / 30 = 90.
    const double notes = song->header.noteCounts[tier];
    return std::make_unique<CMonsterGauge>(TruncToInt(notes * factor * players * (1.0f / 30)));
}

CPetInfo CMonsterInfo::MakePetRecord() const {
    return {.m_nKind = petKind, .m_byStage = 1, .m_bMonster = true};
}

CMonsterBook::CMonsterBook() {
    for (const CMonsterInfo& monster : kMonsters)
        m_entries.push_back({&monster, static_cast<uint16_t>(m_entries.size() + 1)});
}

const CMonsterBookEntry* CMonsterBook::Find(int32_t number) const {
    return number >= 1 && number <= std::ssize(m_entries) ? &m_entries[static_cast<size_t>(number - 1)] : nullptr;
}

std::span<const CMonsterBookEntry> CMonsterBook::Collect(int start, int count) const {
    // The spans point into m_entries, which does not grow after construction.
    if (start < 0 || count < 0) return m_entries;
    const auto rest = std::span(m_entries).subspan(std::min(static_cast<size_t>(start), m_entries.size()));
    // Both ends are cut to the list: of 23 monsters, start 20 and count 10 give the last 3, and a
    // start past the end gives an empty page.
    return rest.first(std::min(static_cast<size_t>(count), rest.size()));
}

void CMonsterBook::ReadStates(const MonsterBookAck& ack) {
    bool anyNew = false;
    for (CMonsterBookEntry& entry : m_entries) {
        const int16_t value = ack.values[entry.number - 1u];
        // A value below -1 keeps the former state, though it is still stored further down.
        if (value >= -1)
            entry.state = value < 0 ? MonsterState::Unseen : value == 0 ? MonsterState::Seen : MonsterState::Caught;
        // Must run before the value is overwritten. A monster is new when its value rises from
        // below 0, for example from -1 to 0.
        anyNew |= entry.value < 0 && value > entry.value;
        entry.value = value;
    }
    // Entries start at -1, so on the first read every monster already seen would look new; that
    // read therefore raises no notice. The exchange stands first so that the flag is cleared even
    // when nothing is new. Each read replaces a pending notice, also with none.
    m_bNewPending = !std::exchange(m_bFirstRead, false) && anyNew;
}

void CMonsterBook::NotifyNew() {
    if (std::exchange(m_bNewPending, false)) Notice("您的怪兽大图鉴中有新的怪兽显示了，请赶快去查看一下吧！");
}

std::optional<int32_t> CMonsterBook::FindPetKind(int32_t number) const {
    const CMonsterBookEntry* entry = Find(number);
    return entry ? std::optional(entry->info->petKind) : std::nullopt;
}

std::unique_ptr<IMonsterGauge> CMonsterBook::MakeSongGauge(int32_t number, int32_t songWireId, int players) const {
    const CMonsterBookEntry* entry = Find(number);
    // The wire id is reduced to the plain song code, by which the open songs are searched.
    const int32_t songCode = SongIdFromWire(songWireId) % CSongInfo::kCodeModulus;
    return entry ? entry->info->MakeSongGauge(songCode, players) : nullptr;
}
