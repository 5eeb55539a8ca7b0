/*
 * Keeps the table of prize activities in memory and in a cache file, and replaces both once the
 * server's answer has arrived in full. LoadDefaultCacheFile belongs before RequestUpdate, because
 * the request carries the version of the table held at that moment. The answer comes in pieces
 * through the message table to OnFilePiece, which joins them in m_download.
 */
#include "data/activity/ActAddPrizeMgr.h"

#include "platform/FileSystem.h"
#include "system/InstanceMgr.h"

namespace {

constexpr std::string_view kCacheFile = ".\\ActAddPrizeFile.dat";

ActPrizeTable ParseTable(ByteView bytes) {
    CByteReader reader(bytes);
    return ReadRecord<ActPrizeTable>(reader);
}

}  // namespace

CActAddPrizeMgr::CActAddPrizeMgr() {
    m_messages.On(ActPrizeFileAck::kId, [this](const CMsg& msg) { OnFilePiece(msg); });
    m_messages.On(this, &CActAddPrizeMgr::OnActivityCounter);
}

void CActAddPrizeMgr::LoadDefaultCacheFile() {
    try {
        // ParseTable throws before the assignment, so bad bytes leave m_table as it was.
        if (const auto bytes = FileSystem::Read(kCacheFile)) m_table = ParseTable(*bytes);
    } catch (const CBadInput& error) {
        LogWarning("CActAddPrizeMgr::LoadCacheFile", "%s: %s", kCacheFile, error.what());
    }
}

void CActAddPrizeMgr::RequestUpdate() {
    // Pieces kept from an earlier request must not be joined to those of the new answer.
    m_download.Abandon();
    Send(ActPrizeFileReq{m_table.version});
}

void CActAddPrizeMgr::OnFilePiece(const CMsg& msg) {
    if (ActPrizeFileAck::IsCurrent(msg.Reader().I32())) return;
    const auto file = m_download.Append(msg.Payload());
    if (!file) return;
    // The parse comes before the save, so bytes that ParseTable rejects by throwing never reach
    // the cache file.
    m_table = ParseTable(*file);
    if (!FileSystem::Save(kCacheFile, *file))
        LogError("CActAddPrizeMgr::WriteCacheFile", "cannot write %s", kCacheFile);
}

void CActAddPrizeMgr::OnActivityCounter(const ActivityCounterAck& ack) {
    if (ack.counted) m_counters.back() = ack.count;
}

void KeepPrizeNote(std::vector<ActPrizeNote>& notes, const ActPrizeNote& note) {
    if (note.kind % 2 == 0) {
        notes.assign(1, note);
        return;
    }
    // A negative odd kind leaves the list as it is.
    if (note.kind % 2 != 1) return;
    switch (notes.size()) {
    case 0: notes.push_back(note); break;
    case 1:
        // Kinds 3 and then 5 leave only 5, while 2, 3 and then 5 leave 2 and 5.
        if (notes.front().kind % 2 != 0) notes.clear();
        notes.push_back(note);
        break;
    case 2: notes.back() = note; break;
    default: break;
    }
}
