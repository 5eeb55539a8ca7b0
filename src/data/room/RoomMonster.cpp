/*
 * Makes the hunt's gauge from the book and forwards strength changes to it, which are dropped
 * while there is none. Select takes a given maximum and also sets the pet kind; SelectForSong goes
 * by the song and the number of seated players and leaves the kind alone.
 */
#include "data/room/RoomMonster.h"

#include <algorithm>

#include "data/room/RoomData.h"

void CRoomMonster::Select(int32_t number, int32_t max) {
    const auto petKind = m_pBook ? m_pBook->FindPetKind(number) : std::nullopt;
    if (!petKind) return;
    m_pGauge = m_pBook->MakeGauge(number, max);
    m_nPetKind = *petKind;
}

void CRoomMonster::SelectForSong(int32_t number) {
    if (!m_pBook || !m_pBook->FindPetKind(number)) return;
    const CRoomData& room = CRoomData::Get();
    const auto seats = std::span(room.m_apPlayer).first<kSeatCount>();
    const auto players = static_cast<int>(std::ranges::count_if(seats, [](auto* player) { return player != nullptr; }));
    if (players == 0) return;
    // For an unknown song the old gauge stays.
    if (auto gauge = m_pBook->MakeSongGauge(number, room.m_nCurSongWireId, players)) m_pGauge = std::move(gauge);
}

void CRoomMonster::SetCurrent(int32_t value) {
    if (m_pGauge) m_pGauge->SetCurrent(value);
}

void CRoomMonster::Decrease(int32_t amount) {
    if (m_pGauge) m_pGauge->Decrease(amount);
}
