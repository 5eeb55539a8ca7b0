#pragma once

#include "base/Singleton.h"
#include "data/family/FamilyShop.h"
#include "net/MessageTable.h"
#include "net/msg/Family.h"

class CPlayerInfo;

/// The hosts first, then the guests, each by duty and then by level, both falling.
bool FamilyRoomOrder(const FamilyRoomEntry& a, const FamilyRoomEntry& b);

enum class FamilyCentreTab : int32_t { AllFamilies = 1, OwnFamily = 2 };

/// The duties of a family's members, highest last.
namespace FamilyDuty {
constexpr uint8_t kMember = 0, kManager = 1, kViceHead = 2, kHead = 255;
}

/// A formal member of a family, not an applicant; false without an own record.
bool IsInFamily(const CPlayerInfo* player);

/// A date and time as the family server writes it, "20260314093000", for a list: "2026-03-14  09:30", or the date
/// alone. A text that is not fourteen digits is shown as it came.
std::string FamilyDateText(std::string_view stamp, bool withTime = true);

/// What the server says about families. Replies add to the lists: a screen empties a list before it asks for it, and
/// shows it once no more parts follow. Main thread.
class CFamilyMgr final : public CSingleton<CFamilyMgr> {
public:
    /// Loads the shop's catalogue, if there is one.
    CFamilyMgr();

    /// Rankings, search results, members, applicants and the family room's list; other messages are ignored.
    void OnNetMsg(const CMsg& msg) { m_messages.Dispatch(msg); }
    /// For the screen that asked, which also gives the player their input back.
    void OnShopItemCodes(const FamilyItemsAck& ack) { m_shopItemCodes = ack.codes; }

    /// True if all six sections were read. Without the file nothing changes.
    bool LoadShopFile(std::string_view path);
    /// Keeps the slogan, the members and the applicants.
    void ResetOwnFamily();
    /// Asks for the own family's details and, anew, its members.
    void RefreshOwnFamily(const std::string& name, int32_t id);
    /// A detail of the own family (7546) becomes the own record; its members and applicants stay.
    void AdoptOwnDetail(const FamilyRecord& detail, bool withSlogan);
    /// Among the members, then the applicants; the name must match exactly.
    FamilyMember* FindMember(std::string_view name);

    /// Lobbies put their earlier selection back only if the player returns to the same channel.
    void NoteChannel(uint16_t areaId, uint16_t channel);
    bool HasChannelChanged() const { return m_bChannelChanged; }

    TopFamily m_topFamily;
    std::vector<FamilyRecord> m_popularityRanking, m_honourRanking, m_searchResults;
    FamilyRecord m_ownFamily;
    std::vector<FamilyRoomEntry> m_roomList;
    bool m_bMoreSearchResults = true;  ///< Until the first reply, so that no empty list is shown.
    bool m_bMoreMembers = false, m_bMoreApplicants = false, m_bMoreInRoom = false;

    int32_t m_nVisitedId = FamilyRecord::kNoFamily;
    std::string m_strVisitedName;
    FamilyCentreTab m_tabFromRoom = FamilyCentreTab::AllFamilies, m_tabFromShop = FamilyCentreTab::AllFamilies;

    FamilyShopCatalogue m_shop;
    std::vector<int32_t> m_shopItemCodes;

private:
    void OnSearchResults(const FamilySearchAck& ack);
    void OnPopularityRanking(const FamilyPopularityAck& ack);
    void OnHonourRanking(const FamilyHonourAck& ack);
    void OnTopFamily(const TopFamilyAck& ack);
    void OnApplicants(const FamilyApplicantsAck& ack);
    void OnMembers(const FamilyMembersAck& ack);
    void OnFamilyRoomList(const FamilyRoomListAck& ack);

    CMessageTable m_messages;
    std::pair<uint16_t, uint16_t> m_lastChannel;
    bool m_bChannelChanged = false;
};
