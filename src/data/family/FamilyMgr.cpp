/*
 * Keeps what the family server has reported, in public members that screens read directly. The
 * constructor registers a handler for each kind of reply, and OnNetMsg dispatches to them. List
 * handlers append, and those with a `more` flag copy it after adding their part. The own family's
 * record is the exception: it is rebuilt by ResetOwnFamily or AdoptOwnDetail, which carry over the
 * parts that come from other replies.
 */
#include "data/family/FamilyMgr.h"

#include <algorithm>

#include "2DControl/dialog/Notices.h"
#include "data/player/PlayerInfoMgr.h"
#include "platform/FileSystem.h"
#include "system/InstanceMgr.h"

namespace {

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& part) {
    list.insert(list.end(), part.begin(), part.end());
}

// Only a database error is shown to the player; any other nonzero result just makes the handler
// drop the reply.
bool Succeeded(int32_t result) {
    if (result == kFamilyDatabaseError) Notice("数据库错误");
    return result == 0;
}

}  // namespace

bool FamilyRoomOrder(const FamilyRoomEntry& a, const FamilyRoomEntry& b) {
    // Comparing with > makes all three keys fall, and since true is greater than false, hosts come
    // before guests whatever their duty.
    return std::tie(a.isHost, a.duty, a.level) > std::tie(b.isHost, b.duty, b.level);
}

CFamilyMgr::CFamilyMgr() {
    m_messages.On(this, &CFamilyMgr::OnSearchResults);
    m_messages.On(this, &CFamilyMgr::OnPopularityRanking);
    m_messages.On(this, &CFamilyMgr::OnHonourRanking);
    m_messages.On(this, &CFamilyMgr::OnTopFamily);
    m_messages.On(this, &CFamilyMgr::OnApplicants);
    m_messages.On(this, &CFamilyMgr::OnMembers);
    m_messages.On(this, &CFamilyMgr::OnFamilyRoomList);
    LoadShopFile(".\\FamilyShop.dat");
}

bool CFamilyMgr::LoadShopFile(std::string_view path) {
    const auto bytes = FileSystem::Read(path);
    // A missing file must not reach the parser, which empties the catalogue before it reads.
    return bytes && ParseFamilyShop(*bytes, m_shop);
}

void CFamilyMgr::ResetOwnFamily() {
    // Fields not named here return to their defaults. The new record is complete before it is
    // assigned, so the old one can still be read while it is built.
    m_ownFamily = {.slogan = m_ownFamily.slogan, .members = m_ownFamily.members, .applicants = m_ownFamily.applicants};
}

void CFamilyMgr::RefreshOwnFamily(const std::string& name, int32_t id) {
    Send(FamilyDetailReq{name});
    // OnMembers appends, so without this the refreshed members would be listed twice.
    m_ownFamily.members.clear();
    Send(FamilyMembersReq{id});
}

// The pointer leads into one of the two vectors, so use it at once: a reply that appends may move
// the elements.
FamilyMember* CFamilyMgr::FindMember(std::string_view name) {
    for (auto* list : {&m_ownFamily.members, &m_ownFamily.applicants}) {
        const auto found = std::ranges::find(*list, name, &FamilyMember::name);
        if (found != list->end()) return &*found;
    }
    return nullptr;
}

void CFamilyMgr::NoteChannel(uint16_t areaId, uint16_t channel) {
    const std::pair entered(areaId, channel);
    // The exchange stores the new pair and gives back the old one. Entering area 3, channel 5
    // twice in a row sets the flag to false the second time.
    m_bChannelChanged = std::exchange(m_lastChannel, entered) != entered;
}

void CFamilyMgr::OnSearchResults(const FamilySearchAck& ack) {
    Append(m_searchResults, ack.families);
    m_bMoreSearchResults = ack.more;
}

void CFamilyMgr::OnPopularityRanking(const FamilyPopularityAck& ack) {
    if (Succeeded(ack.result)) Append(m_popularityRanking, ack.families);
}

void CFamilyMgr::OnHonourRanking(const FamilyHonourAck& ack) {
    if (Succeeded(ack.result)) Append(m_honourRanking, ack.families);
}

void CFamilyMgr::OnTopFamily(const TopFamilyAck& ack) {
    if (Succeeded(ack.result)) m_topFamily = ack.family;
}

void CFamilyMgr::OnApplicants(const FamilyApplicantsAck& ack) {
    Append(m_ownFamily.applicants, ack.people);
    m_bMoreApplicants = ack.more;
}

void CFamilyMgr::OnMembers(const FamilyMembersAck& ack) {
    Append(m_ownFamily.members, ack.people);
    for (const FamilyMember& member : ack.people) CPlayerInfoMgr::Get().FindOrAddPlayer(member.name);
    m_bMoreMembers = ack.more;
}

void CFamilyMgr::OnFamilyRoomList(const FamilyRoomListAck& ack) {
    for (const FamilyRoomEntry& person : ack.people) {
        // The server's entry is copied and the host mark worked out here, so m_nVisitedId must be
        // set before the list arrives.
        m_roomList.emplace_back(person).isHost = person.familyId == m_nVisitedId;
        CPlayerInfoMgr::Get().FindOrAddPlayer(person.name);
    }
    // The whole list is sorted again after each part, since a later part may bring hosts. Equals
    // keep their order of arrival.
    std::ranges::stable_sort(m_roomList, FamilyRoomOrder);
    m_bMoreInRoom = ack.more;
}

bool IsInFamily(const CPlayerInfo* player) {
    return player && !player->m_szFamilyName.empty() && player->m_bFamilyMember;
}

std::string FamilyDateText(std::string_view stamp, bool withTime) {
    constexpr size_t kDigits = 14;
    // Only length and digits are checked, not whether the date exists. The length also keeps the
    // substr calls below in range.
    if (stamp.size() != kDigits || !std::ranges::all_of(stamp, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::string(stamp);
    }
    const auto part = [stamp](size_t from, size_t length) { return std::string(stamp.substr(from, length)); };
    std::string text = part(0, 4) + "-" + part(4, 2) + "-" + part(6, 2);
    if (withTime) text += "  " + part(8, 2) + ":" + part(10, 2);
    return text;
}

// The notice stays the old one in any case, the slogan unless `withSlogan` is set. The two lists
// are moved out before the old record is overwritten, and replace whatever lists came with the
// detail.
void CFamilyMgr::AdoptOwnDetail(const FamilyRecord& detail, bool withSlogan) {
    FamilyRecord adopted = detail;
    adopted.notice = m_ownFamily.notice;
    if (!withSlogan) adopted.slogan = m_ownFamily.slogan;
    adopted.members = std::move(m_ownFamily.members);
    adopted.applicants = std::move(m_ownFamily.applicants);
    m_ownFamily = std::move(adopted);
}
