/*
 * Files the step rows by level and direction set, then fills one list of picks from them according
 * to the mode. The constructor does all the work: it puts pointers to its own rows into the level
 * lists and calls Pick, which seeds the generator and appends whole levels or random draws.
 * ForRoom and ForGame gather its inputs. Clients agree only if rows, song, seed, mode and the
 * order of the draws are the same.
 */
#include "note/keyseq/StepPicker.h"

#include <algorithm>

#include "base/Random.h"
#include "data/room/RoomData.h"
#include "system/config/DomTable.h"
#include "system/config/ServerConfig.h"

namespace {

/// An unknown mode plays as Normal, so it needs Normal's steps; 100 to 108 have rows of their own.
int PickingMode(int mode) {
    return mode > 9 && (mode < 100 || mode > 108) ? 0 : mode;
}

/// How many bars of play the song has beyond its first fifteen.
int32_t BarsPastFifteen(CStepPicker::Song song) {
    return song.lastBar - (song.firstBar + 15);
}

}  // namespace

CStepPicker::CStepPicker(std::vector<StepInfoRow> rows, Song song, uint32_t seed, int mode)
    : m_rows(std::move(rows)), m_nLow(song.firstBar), m_nHigh(song.lastBar) {
    for (const StepInfoRow& row : m_rows) {
        // The lists point into m_rows, so it must not grow or be reordered after this loop. Level
        // 0 is filed too, but no pick starts below level 1.
        const auto level = static_cast<size_t>(row.keyCount);
        if (level >= m_vecLevelsAll.size()) continue;
        (row.IsFourDirection() ? m_vecLevels4 : m_vecLevels8)[level].push_back(&row);
        m_vecLevelsAll[level].push_back(&row);
    }
    Pick(seed, mode);
}

CStepPicker CStepPicker::ForRoom() {
    const CRoomData& room = CRoomData::Get();
    return ForGame(room.m_nKeySeqSongId, room.m_nRoomSeed, room.m_byKeySeqKind);
}

CStepPicker CStepPicker::ForGame(int32_t songId, uint32_t seed, int mode) {
    // An unlisted song keeps bars 10 to 80; a missing table gives no rows and so no picks.
    Song song;
    if (const CMusicInfo* music = FindMusicInfo(songId, CServerConfig::Get().GetMusic().listed)) {
        song = {music->firstBar, music->lastBar};
    }
    const CDomTable* table = GetDomTable(DomKind::StepInfo);
    return CStepPicker(table ? ReadStepInfo(*table) : std::vector<StepInfoRow>{}, song, seed, mode);
}

int32_t CStepPicker::TopLevel(int mode, Song song) {
    switch (PickingMode(mode)) {
    case 0:
    case 100:
    case 1:
    case 101: return 9;
    case 2:
    case 7:
    case 8:
    case 9:
    case 102:
    case 3:
    case 4:
    case 103:
    // Must agree with Pick: without bars past fifteen only LowDraw runs, and it ends at level 5.
    case 104: return BarsPastFifteen(song) > 0 ? 9 : 5;
    case 5:
    case 107:
    case 6:
    case 108: return StepInfoRow::kMaxLevel;
    default: return 0;
    }
}

void CStepPicker::Pick(uint32_t seed, int mode) {
    const int32_t a = BarsPastFifteen({m_nLow, m_nHigh});
    // Integer division makes both counts grow in jumps. Bars 10 to 80 give a = 55, so k = (28 /
    // 25) * 6 + 6 = 12 and k2 = (36 / 26) * 4 + 4 = 8.
    const int32_t k = ((a / 2 + 1) / 25) * 6 + 6;
    const int32_t k2 = (((m_nHigh - m_nLow) / 2 + 1) / 26) * 4 + 4;
    // The runtime's own generator, seeded so: what every client of the room draws.
    SeedRand(seed);
    switch (PickingMode(mode)) {
    case 0:
    case 100:
        AppendAll(m_vecLevels4, 1, 5);
        AppendAll(m_vecLevelsAll, 6, 9);
        break;
    case 1:
    case 101: AppendAll(m_vecLevelsAll, 6, 9); break;
    case 2:
    case 7:
    case 8:
    case 9:
    case 102:
        LowDraw();
        if (a > 0) HighDraw(m_vecLevels4, 9, k);
        break;
    case 3:
    case 4:
    case 103:
    case 104:
        LowDraw();
        if (a > 0) HighDraw(m_vecLevels8, 9, k);
        break;
    case 5:
    case 107: HighDraw(m_vecLevels4, 11, k2); break;
    case 6:
    case 108: HighDraw(m_vecLevels8, 11, k2); break;
    default: break;
    }
}

void CStepPicker::AppendAll(const Levels& levels, int32_t from, int32_t to) {
    for (int32_t level = from; level <= to; ++level) {
        for (const StepInfoRow* row : levels[static_cast<size_t>(level)]) m_picked.push_back(*row);
    }
}

void CStepPicker::LowDraw() {
    for (int32_t level = 1; level <= 5; ++level) AppendDrawn(m_vecLevels4[static_cast<size_t>(level)], level);
}

void CStepPicker::HighDraw(const Levels& levels, int32_t last, int32_t count) {
    for (int32_t level = 6; level <= last; ++level) {
        const auto& list = levels[static_cast<size_t>(level)];
        // With count 12, a level of 13 steps is drawn from, while one of 12 is taken whole in
        // table order and uses up no random numbers.
        if (count < static_cast<int32_t>(list.size())) AppendDrawn(list, count);
        else AppendAll(levels, level, level);
    }
}

void CStepPicker::AppendDrawn(const std::vector<const StepInfoRow*>& list, int32_t count) {
    // A thin table gives what it has: asking for more distinct steps than there are would never end.
    const auto n = static_cast<int32_t>(list.size());
    std::vector<int32_t> drawn;
    for (int32_t j = 0; j < std::min(count, n); ++j) {
        // A repeat is drawn again and uses up another number, so a change here shifts the picks
        // that follow. With an empty list the loop does not run, so n is not zero.
        int32_t position = Rand() % n;
        while (std::ranges::find(drawn, position) != drawn.end()) position = Rand() % n;
        drawn.push_back(position);
        m_picked.push_back(*list[static_cast<size_t>(position)]);
    }
}
