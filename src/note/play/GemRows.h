#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <vector>

#include "base/Delegate.h"

class CByteReader;
class CNoteView;

namespace GemFlag {
constexpr uint32_t kInRow = 0x01;
constexpr uint32_t kHit = 0x04;       ///< A shot has taken it out of its row.
constexpr uint32_t kRemoving = 0x08;  ///< It is bursting, since its removal stamp.
constexpr uint32_t kShot = 0x20;
constexpr uint32_t kBomb = 0x40;
constexpr uint32_t kBigBurst = 0x80, kMediumBurst = 0x100, kSmallBurst = 0x200;
}  // namespace GemFlag

struct Gem {
    uint8_t kind = 0;  ///< 1 to 3; 4 for a bomb that found nothing.
    uint32_t flags = 0;
    int y = 0;
    uint32_t removalStamp = 0;
    uint8_t burstCount = 0;  ///< Of a shot: how many gems it removed, at most 6.
};

/// The gem game of a gem-battle room: a row of gems under each of four lanes.
class CGemRows {
public:
    static constexpr size_t kRowCount = 4;
    static constexpr size_t kRowCapacity = 10;
    static constexpr uint8_t kBombKind = 4;
    static constexpr uint32_t kBurstMs = 650;
    /// Where a row's lowest gem rests, and how far above it each next one.
    static constexpr int kBottomY = 516, kGemHeight = 57;
    /// What OnGems tells besides the number of gems that a shot removed.
    static constexpr int kMissAddedGem = -1, kRowFull = -2;

    void InitGemRows();
    void AddGem(size_t row, uint8_t kind);
    void AddGemToShortestRow();
    /// Gems that another player has sent.
    void AddGarbageGems(int count);
    /// Shoots a gem into a row; gives the number of gems that it removes.
    int RemoveGems(size_t row, uint8_t kind);
    /// The rules for a judged note; `mark` is its gem kind, or 0.
    void OnJudged(size_t lane, int grade, int mark);
    /// Throws CBadInput, and changes nothing, if the rows are cut short.
    void ReadPeerGems(CByteReader& reader);
    /// Lets the gems fall, and the shots land and burst.
    void Update(uint32_t now, uint32_t elapsed, uint32_t noteCount, CNoteView& view);

    /// The kinds, bottom first.
    std::vector<uint8_t> GetRow(size_t row) const;
    const std::vector<uint8_t>& GetPeerRow(size_t row) const { return m_peerRows.at(row); }
    /// The row's gems together with its shots and the gems that are bursting.
    const std::list<Gem>& GetDrawList(size_t row) const { return m_drawLists.at(row); }

    CDelegateList<int> OnGems;

private:
    void MarkGemGroup(size_t row, size_t column, uint8_t kind);
    void Land(Gem& shot, uint32_t now, uint32_t noteCount, CNoteView& view);

    std::array<std::list<Gem>, kRowCount> m_drawLists;
    std::array<std::vector<Gem*>, kRowCount> m_rows;  ///< Into the draw lists.
    std::array<std::vector<uint8_t>, kRowCount> m_peerRows;
    bool m_bOver = false;
};
