#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Singleton.h"
#include "net/msg/Shapes.h"
#include "net/msg/StarAgency.h"

/// One star agency: the own one, or a friend's.
struct SuperStarCompanyInfo {
    static constexpr size_t kLookSlots = 20;

    std::string ownerName;
    int32_t takings = 0;  ///< Star coins earned by sales, less what upgrades cost.
    int32_t level = 0;
    int32_t exp = 0;
    int32_t satisfaction = 0;                             ///< Points that the player can spend on customers.
    int32_t evaluation = 0;                               ///< In percent.
    int32_t popularity = 0;                               ///< How many customers walk, and how fast.
    std::array<int32_t, kFacilityCount> facilityLevel{};  ///< By FacilityKind.
    int32_t researchTech = 0;                             ///< Counted from 1; 0 none.
    std::array<int32_t, kLookSlots> look = Filled<kLookSlots>(kNoItem);  ///< The owner's look, by dress slot.
    int32_t customerCount = 0;                                           ///< Customers that the company has unlocked.
    // Kept and copied; the client has no use for them.
    int32_t extraA = 0, extraB = 0;
    uint8_t extraC = 0, extraD = 0;
};

/// A technology's effect texts at its current level and the next.
struct TechEntry {
    std::optional<std::string> current;
    /// Of the next level's text, or of the technology's last, among every technology's texts in the file's order.
    size_t nextPosition = 0;
    std::optional<std::string> next;
};

/// The technologies whose effects the agency reads, by their place in the technology table; the numbers in their
/// effect texts are percentages unless said otherwise.
namespace AgencyTech {
constexpr size_t kRecordCost = 0, kFilmCost = 1, kMagazineCost = 2;  ///< Less of the production's cost.
constexpr size_t kUpgradeTime = 3;                                   ///< Faster facility upgrades.
constexpr size_t kOutput = 4;                                        ///< More of each production.
constexpr size_t kShelf = 5;                                         ///< Larger shelves.
constexpr size_t kCustomers = 6;     ///< Its second number: the star coins of a fulfilled wish.
constexpr size_t kStudy = 7;         ///< More experience of a study, and its cost.
constexpr size_t kSatisfaction = 9;  ///< Points added to the satisfaction's maximum.
}  // namespace AgencyTech

/// A line of CompanyInfo.txt. The line `level - 1` describes a company of that level; the experience that it needs to
/// leave its level is on the next line.
struct CompanyLevelRow {
    int32_t level = 0;
    int32_t shelfSize = 0;        ///< Of each star's shelf.
    int32_t satisfactionMax = 0;  ///< Before the technology's bonus.
    int32_t output = 0;           ///< Of a production's half hour.
    int32_t maxStars = 0;
    int32_t exp = 0;  ///< Needed to leave the level of the line before.
};

/// The n-th number, from 0, written in an effect text: a run of the digits 0-9 (a minus sign is not part of it). 0
/// when the text holds fewer.
int32_t NumberInText(std::string_view text, size_t n);

/// The agency that the star agency's screen shows, the friends' agencies and the own technologies. It outlives the
/// screen: an agency still held when the screen starts is a friend's that the player is visiting. Main thread.
class CSuperStarCompanyMgr final : public CSingleton<CSuperStarCompanyMgr> {
public:
    CSuperStarCompanyMgr() = default;
    ~CSuperStarCompanyMgr() { Clear(); }

    /// Forgets the technologies and the company on screen; the friends' companies stay.
    void Clear();

    /// Null until the own company's information arrives or a friend's is copied here.
    SuperStarCompanyInfo* GetCompany() { return m_pCompany.get(); }
    /// Makes the company on screen, all zero, if there is none.
    SuperStarCompanyInfo& MakeCompany();
    void SetCompany(const SuperStarCompanyInfo& company) { MakeCompany() = company; }

    void AddTech(TechEntry entry) { m_techs.push_back(std::move(entry)); }
    void ClearTechs() { m_techs.clear(); }
    /// Of technology `index`, from 0; nothing for one that is not held.
    void SetTech(size_t index, TechEntry entry);
    const std::vector<TechEntry>& GetTechs() const { return m_techs; }
    /// The n-th number, from 0, of the technology's current effect text; 0 without one.
    int32_t GetTechValue(size_t index, size_t n) const;

    /// The company-level table, which the screen reads as it starts.
    void SetCompanyLevels(std::vector<CompanyLevelRow> rows) { m_levels = std::move(rows); }
    /// Line `row` of it, from 0; null beyond it.
    const CompanyLevelRow* GetCompanyLevelRow(int64_t row) const;
    /// Of the company on screen: its level's row, or null for a level that the table lacks.
    const CompanyLevelRow* GetCurrentLevelRow() const;
    /// The experience that the company on screen needs to leave its level; nothing when the table lacks it.
    std::optional<int32_t> GetExpToLevelUp() const;
    /// What each star's shelf of the company on screen holds, with the technology's bonus.
    std::optional<uint32_t> GetShelfCapacity() const;

    /// The star slot list: how many of its slots hold an own star. The star list's refresh gives the slots only.
    void SetFilledSlots(size_t filled, size_t listed) {
        m_nFilledSlots = filled;
        m_nListedSlots = listed;
    }
    void SetListedSlots(size_t listed) { m_nListedSlots = listed; }
    /// A slot of the last list holds no star.
    bool HasFreeStarSlot() const { return m_nFilledSlots < m_nListedSlots; }

    /// Keeps a copy, unless a company of that owner is held.
    void AddFriendCompany(const SuperStarCompanyInfo& company);
    std::optional<SuperStarCompanyInfo> FindFriendCompany(std::string_view ownerName) const;
    void ClearFriendCompanies() { m_friends.clear(); }
    const std::vector<SuperStarCompanyInfo>& GetFriendCompanies() const { return m_friends; }

private:
    std::unique_ptr<SuperStarCompanyInfo> m_pCompany;
    std::vector<SuperStarCompanyInfo> m_friends;
    std::vector<TechEntry> m_techs;
    std::vector<CompanyLevelRow> m_levels;
    size_t m_nFilledSlots = 0, m_nListedSlots = 0;
};
