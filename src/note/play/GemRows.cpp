/*
 * Runs the rows of gems that grow with missed notes and shrink when marked notes are hit. The draw
 * lists own every gem, while m_rows points to those still in play, so a removed gem leaves the
 * rows at once but stays visible until its shot lands and the burst ends. OnJudged starts the
 * changes, RemoveGems marks and counts the hits, and Update moves the pictures and calls Land. Row
 * changes and misses are reported through OnGems.
 */
#include "note/play/GemRows.h"

#include <algorithm>

#include "base/Bytes.h"
#include "base/Random.h"
#include "note/NoteView.h"
#include "note/play/NotePlay.h"
#include "sound/PlaySE.h"

namespace {

constexpr int kShotY = 30;
constexpr int kMaxBurstCount = 6;
constexpr int kSmallBurstSound = 264, kMediumBurstSound = 265, kBigBurstSound = 266;
constexpr uint32_t kFlying = GemFlag::kShot | GemFlag::kBomb;

uint8_t RandomKind() {
    return static_cast<uint8_t>(Rand() % 3 + 1);
}

// The flags add up: two removed gems set small and medium, and Land plays the sound of the biggest
// one set.
uint32_t BurstFlags(int removed) {
    return (removed >= 1 ? GemFlag::kSmallBurst : 0) | (removed >= 2 ? GemFlag::kMediumBurst : 0) |
           (removed >= 3 ? GemFlag::kBigBurst : 0);
}

void StartBursting(Gem& gem, uint32_t now) {
    // Dropping the flying flags keeps Update from landing the same shot again, and dropping kHit
    // keeps later shots from restarting the burst.
    gem.flags = GemFlag::kRemoving | (gem.flags & GemFlag::kBigBurst);
    gem.removalStamp = now;
}

}  // namespace

void CGemRows::InitGemRows() {
    for (size_t row = 0; row < kRowCount; ++row) {
        AddGem(row, RandomKind());
        m_rows[row].back()->y = kBottomY;
    }
}

void CGemRows::AddGem(size_t row, uint8_t kind) {
    if (row >= kRowCount || kind >= kBombKind || m_rows[row].size() >= kRowCapacity) return;
    std::vector<Gem*>& gems = m_rows[row];
    // If the last gem is still near the top, the new one starts one gem height above it, so that
    // the two do not overlap.
    const int y = !gems.empty() && gems.back()->y < kGemHeight ? gems.back()->y - kGemHeight : 0;
    gems.push_back(&m_drawLists[row].emplace_back(Gem{.kind = kind, .flags = GemFlag::kInRow, .y = y}));
    if (gems.size() < kRowCapacity) return;
    m_bOver = true;
    OnGems.Invoke(kRowFull);
}

void CGemRows::AddGemToShortestRow() {
    size_t shortest = 0;
    for (size_t row = 1; row < kRowCount; ++row) {
        // With <= the last of equally short rows wins: sizes 2, 1, 1 choose row 2.
        if (m_rows[row].size() <= m_rows[shortest].size()) shortest = row;
    }
    AddGem(shortest, RandomKind());
}

void CGemRows::AddGarbageGems(int count) {
    if (m_bOver) return;
    // Full rounds give every row the same number, and the remainder goes to the shortest rows.
    // With 3 rows, 7 gems make two rounds and one single.
    const int singles = count % static_cast<int>(kRowCount);
    for (int gem = 0; gem < count - singles; ++gem) AddGem(gem % kRowCount, RandomKind());
    for (int gem = 0; gem < singles; ++gem) AddGemToShortestRow();
}

int CGemRows::RemoveGems(size_t row, uint8_t kind) {
    if (row >= kRowCount || kind > kBombKind) return 0;
    // The shot joins only the draw list, so it falls like a gem but never counts towards the row's
    // size.
    Gem& shot = m_drawLists[row].emplace_back(Gem{.kind = kind, .flags = GemFlag::kShot, .y = kShotY});
    if (kind == kBombKind) {
        shot.flags = GemFlag::kBomb | GemFlag::kBigBurst;
        // A bomb takes the kind of the lane's last gem and hits that kind in all rows. In an empty
        // lane it keeps kBombKind, which AddGem never lets into a row, so it hits nothing.
        if (!m_rows[row].empty()) shot.kind = m_rows[row].back()->kind;
        for (const auto& gems : m_rows) {
            for (Gem* gem : gems) gem->flags |= gem->kind == shot.kind ? GemFlag::kHit | GemFlag::kBigBurst : 0;
        }
    } else {
        // Starts from the free place on top of the row, so the shot reaches the gem below it and
        // also those beside it in the neighbouring rows.
        MarkGemGroup(row, m_rows[row].size(), kind);
    }

    int removed = 0;
    for (auto& gems : m_rows)
        removed += static_cast<int>(std::erase_if(gems, [](const Gem* gem) { return gem->flags & GemFlag::kHit; }));
    for (auto& gems : m_drawLists) {
        for (Gem& gem : gems) gem.flags |= gem.flags & (GemFlag::kHit | kFlying) ? BurstFlags(removed) : 0;
    }
    shot.burstCount = static_cast<uint8_t>(std::min(removed, kMaxBurstCount));
    return removed;
}

void CGemRows::MarkGemGroup(size_t row, size_t column, uint8_t kind) {
    // Below 0 an index wraps round, and so fails the same check as one that is too large.
    const auto spread = [&](size_t r, size_t c) {
        if (r >= kRowCount || c >= m_rows[r].size()) return;
        Gem& gem = *m_rows[r][c];
        if (gem.kind != kind || gem.flags & GemFlag::kHit) return;
        // Marked before the recursion, or two neighbours would call each other without end.
        gem.flags |= GemFlag::kHit;
        MarkGemGroup(r, c, kind);
    };
    spread(row, column + 1);
    spread(row, column - 1);
    spread(row - 1, column);
    spread(row + 1, column);
}

void CGemRows::OnJudged(size_t lane, int grade, int mark) {
    if (m_bOver || lane >= kRowCount) return;
    if (mark != 0 && grade >= NoteGrade::kCool) OnGems.Invoke(RemoveGems(lane, static_cast<uint8_t>(mark)));
    // A marked note that is missed adds no gem. When a miss fills the row, listeners get kRowFull
    // from AddGem before kMissAddedGem.
    if (mark != 0 || grade != NoteGrade::kMiss) return;
    AddGem(lane, RandomKind());
    OnGems.Invoke(kMissAddedGem);
}

void CGemRows::ReadPeerGems(CByteReader& reader) {
    constexpr size_t kGemsPerByte = 4;
    decltype(m_peerRows) rows;
    for (auto& row : rows) {
        const size_t count = reader.U32();
        const ByteView packed = reader.ReadBytes((count + kGemsPerByte - 1) / kGemsPerByte);
        // Each gem takes two bits, lowest first, stored as kind - 1: the byte 0x24 gives kinds 1,
        // 2, 3, 1. Five gems take two bytes.
        for (size_t i = 0; i < count; ++i) row.push_back((packed[i / kGemsPerByte] >> 2 * (i % kGemsPerByte) & 3) + 1);
    }
    m_peerRows = std::move(rows);
}

std::vector<uint8_t> CGemRows::GetRow(size_t row) const {
    std::vector<uint8_t> kinds;
    for (const Gem* gem : m_rows.at(row)) kinds.push_back(gem->kind);
    return kinds;
}

void CGemRows::Update(uint32_t now, uint32_t elapsed, uint32_t noteCount, CNoteView& view) {
    const int fall = static_cast<int>(std::min<uint32_t>(elapsed, kNotePlaneHeight));
    for (auto& gems : m_drawLists) {
        int floor = kBottomY;
        for (Gem& gem : gems) {
            // Gems that are hit or bursting still take up a place, so those above them sink only
            // after the burst has been removed.
            gem.y = std::min(gem.y + fall, floor);
            if (gem.y == floor && gem.flags & kFlying) Land(gem, now, noteCount, view);
            floor -= kGemHeight;
        }
        gems.remove_if(
            [&](const Gem& gem) { return gem.flags & GemFlag::kRemoving && now - gem.removalStamp >= kBurstMs; });
    }
}

void CGemRows::Land(Gem& shot, uint32_t now, uint32_t noteCount, CNoteView& view) {
    // The sound is chosen before StartBursting, which clears the small and medium flags.
    if (shot.flags & GemFlag::kBigBurst) PlaySE(kBigBurstSound);
    else if (shot.flags & GemFlag::kMediumBurst) PlaySE(kMediumBurstSound);
    else if (shot.flags & GemFlag::kSmallBurst) PlaySE(kSmallBurstSound);
    StartBursting(shot, now);
    if (shot.burstCount >= 2) {
        // Whole-number division makes this 0 below 40 notes. With 400 notes and 4 gems it is 7 *
        // 10 * 5 = 350, shown with burst index 1.
        const uint32_t value = ((1u << (shot.burstCount - 1)) - 1) * (noteCount * 10 / 400) * 5;
        view.StartComboBurst(shot.burstCount / 2 - 1, static_cast<int>(value));
    }
    for (auto& gems : m_drawLists) {
        for (Gem& gem : gems) {
            if (gem.flags & GemFlag::kHit) StartBursting(gem, now);
        }
    }
}
