#pragma once

#include "base/Singleton.h"
#include "data/activity/ActPrizeTable.h"
#include "net/MessageTable.h"
#include "net/msg/Activity.h"
#include "system/config/Transfer.h"

/// Keeps a prize won during a song in `notes`, which then hold at most one prize of an even kind followed by one of an
/// odd kind: an even kind starts the list again, an odd one follows an even one or takes the place of another odd one.
void KeepPrizeNote(std::vector<ActPrizeNote>& notes, const ActPrizeNote& note);

/// The running activities and their prizes, kept in a file that is downloaded when the server has another. Main thread.
class CActAddPrizeMgr final : public CSingleton<CActAddPrizeMgr> {
public:
    CActAddPrizeMgr();

    /// A file that is missing or damaged changes nothing, so the server is asked for it again.
    void LoadDefaultCacheFile();
    /// Tells the server which file this is; its answer is handled here.
    void RequestUpdate();
    void OnNetMessage(const CMsg& msg) { m_messages.Dispatch(msg); }

    const ActPrizeTable& GetTable() const { return m_table; }
    /// Only the table's first three activities have a counter.
    int32_t GetCounter(size_t position) const { return position < m_counters.size() ? m_counters[position] : 0; }

    /// Won during the current song: the play screens append, the result screen reads.
    std::vector<ActPrizeNote> m_prizeNotes;

private:
    void OnFilePiece(const CMsg& msg);
    void OnActivityCounter(const ActivityCounterAck& ack);

    ActPrizeTable m_table;
    std::array<int32_t, 3> m_counters{};
    CTransfer m_download;
    CMessageTable m_messages;
};
