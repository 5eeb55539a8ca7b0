#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct PlayerInfoAck;

/// The honours of which a player shows at most one at a time.
constexpr bool IsSpecialItemId(int32_t id) {
    return (id >= 100168 && id <= 100172) || (id >= 101311 && id <= 101313);
}

struct HonourEntry {
    int32_t m_nId = 0;
    int32_t m_nProgress = 0;  ///< In percent.
    uint8_t m_byEquipped = 0;

    bool operator==(const HonourEntry&) const = default;
};

struct HonourLists {
    std::vector<HonourEntry> m_vecAll;  ///< By series; a finished entry has the honour's id instead.
    std::vector<HonourEntry> m_vecEquipped;
    std::vector<HonourEntry> m_vecDone;
};

/// Honour ids from `first` to `last`.
struct HonourIdRange {
    int32_t first = 0, last = 0;
};

/// The honours whose texts the hall's screens leave out.
constexpr HonourIdRange kHallBlankHonours[] = {{100101, 100111}};
/// Those whose texts the player card leaves out.
constexpr HonourIdRange kCardBlankHonours[] = {{100101, 100127}, {100157, 100162}};

struct HonourTexts {
    std::string name;
    std::string text;
};

/// The honours that exist, from HonourInfo.txt, as one screen reads it: each screen that shows honour texts keeps its
/// own, read with its own blank ranges. Main thread.
class CHonourTable {
public:
    /// Reads HonourInfo.txt, with an empty text for the honours in `blankTexts`; without the file nothing changes. A
    /// line whose id is no number is named in the log and left out. False when the file is missing or names no honour.
    bool LoadHonourTable(std::span<const HonourIdRange> blankTexts);
    void ClearHonours() { m_mapHonourTexts.clear(); }
    /// The first texts given for an id hold.
    void AddHonour(int32_t id, const std::string& name, const std::string& text);
    /// Of an honour or a series; null if it is unknown.
    const HonourTexts* GetHonourTexts(int32_t id) const;
    /// The series of every line, repeats too, in the file's order.
    const std::vector<int32_t>& Series() const { return m_vecHonourSeries; }
    /// The first series given for the honour; null if it is unknown.
    const int32_t* FindSeries(int32_t id) const;

private:
    std::map<int32_t, HonourTexts> m_mapHonourTexts;
    std::vector<int32_t> m_vecHonourSeries;
    std::map<int32_t, int32_t> m_mapHonourSeries;
};

/// The honours (badges) that exist, as the hall reads them, and those that each player has. Nicknames are compared
/// exactly. Main thread.
class CHonours {
public:
    bool LoadHonourTable(std::span<const HonourIdRange> blankTexts) { return m_table.LoadHonourTable(blankTexts); }
    const CHonourTable& Table() const { return m_table; }

    /// Null until the player has been looked up.
    const HonourLists* GetHonourLists(const std::string& player) const;
    std::optional<int32_t> FindHonourProgress(const std::string& player, std::vector<HonourEntry> HonourLists::*list,
                                              int32_t id) const;
    /// How many honours the player can show.
    std::optional<int32_t> GetHonourSlots(const std::string& player) const;
    void SetHonourSlots(const std::string& player, int32_t slots) { m_mapHonourSlots[player] = slots; }

    /// Replaces the player's lists and slots with the server's answer.
    void Apply(const PlayerInfoAck& ack);
    /// Whether anything was put on or taken off.
    bool SetHonourEquipped(const std::string& player, int32_t id, uint8_t equipped);

private:
    void ResetHonourLists(const std::string& player);
    void SetHonourProgress(const std::string& player, int32_t id, int32_t series, int32_t percent, uint8_t equipped);

    CHonourTable m_table;
    std::map<std::string, HonourLists> m_mapHonours;
    std::map<std::string, int32_t> m_mapHonourSlots;
};
