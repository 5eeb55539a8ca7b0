#pragma once

#include "2DControl/dialog/AwaitedReply.h"
#include "base/Delegate.h"
#include "base/Singleton.h"
#include "data/star/StarTable.h"
#include "net/MessageTable.h"
#include "system/InstanceMgr.h"

struct StarLevelRow {
    int32_t level = 0, expBase = 0, studyExp = 0, studyCost = 0, fastStudyCost = 0;
};

struct StarRankEntry {
    int32_t value = 0;
    std::string rankText, nameText, extraText;
};

struct StarRanking {
    static constexpr int32_t kPageSize = 10;

    int32_t GetPages() const { return total / kPageSize + (total % kPageSize > 0); }
    /// Nothing for a position that is not below the number of entries held.
    std::optional<StarRankEntry> GetRankEntry(int32_t position) const;
    bool IsOwnRankBeyondList() const;

    std::map<int32_t, StarRankEntry> entries;  ///< By position, from 0.
    StarRankEntry own;
    int32_t total = 0;
};

class CPlayerInfo;

/// A player record that dresses a star's figure: the star's name and gender, the fixed face and hands, and `outfit` by
/// costume type (0 for none). Its body size is the tall one for gender 1 only, as the record dialog, the mall and the
/// street show a star.
CPlayerInfo MakeStarFigure(const StarInfo& star, const StarOutfit& outfit);
/// The figure of a star's model in what it wears: the same, but tall for every gender byte other than 0, as the talent
/// scouts' candidates and a friend's studying star are shown.
CPlayerInfo MakeStarModelFigure(const StarInfo& star);

/// The star agency's stars, by owner, with its level tables and rankings. Create it after the player cache. Main
/// thread.
class CSuperStarData final : public CSingleton<CSuperStarData> {
public:
    static constexpr int32_t kTopLevel = 100;

    struct LevelProgress {
        int32_t exp, need;
    };

    CSuperStarData();

    void OnNetMessage(const CMsg& msg) { m_messages.Dispatch(msg); }
    static void RequestStars();

    // What the own stars wear and own. An own star's index is its place in the order of their names.

    static void RequestStarItems() { Send(StarItemsReq{}); }
    /// Stores the default outfit of gender 1, or of every other gender, and dresses every own star of it in it.
    void SetDefaultWear(int32_t gender, const StarOutfit& outfit);
    /// Of costume type `index`; 0 for an index outside 0 to 3.
    int32_t GetDefaultWear(int32_t gender, int32_t index) const;
    void ClearOwnStarItems();
    /// Nothing for a name that is not an own star's. A worn costume of types 0 to 3 also dresses the figure.
    void SetOwnStarItem(const std::string& starName, int32_t slot, int32_t itemCode, int32_t worn, int32_t remaining);
    /// The items of that slot code, or all for 255; false also when there is no such star.
    bool GetOwnStarItems(size_t index, int32_t slot, std::vector<StarItem>& out);
    /// Empties `out`, then the items whose worn flag is `worn` and whose costume type is `type`, or of any type for
    /// 255.
    bool GetOwnStarItemsWorn(size_t index, int32_t type, int32_t worn, std::vector<StarItem>& out);
    void RequestWear(int32_t itemCode, int32_t slot, const std::string& starName);
    void RequestTakeOff(int32_t itemCode, int32_t slot, const std::string& starName);
    /// Asks for the costume of that catalogue product for the star, through the security-password gate; refuses a
    /// product id that is not positive.
    static void RequestBuyItem(int32_t productId, const std::string& starName);
    /// The star that the wardrobe shows.
    int32_t dressStarIndex = 0;

    void AddStar(const std::string& owner, StarInfo star);
    void RemoveStarByName(const std::string& owner, const std::string& name) { StarsOf(owner).Remove(name); }
    void RemoveStarById(const std::string& owner, int32_t id);
    void ClearStars();
    /// An empty table for an owner without stars.
    StarTable& StarsOf(const std::string& owner);
    StarTable& OwnStars();
    size_t GetStarCount(const std::string& owner) { return StarsOf(owner).GetCount(); }
    /// In the order of the names; null past the end.
    StarInfo* GetStarAt(const std::string& owner, size_t index) { return StarsOf(owner).GetAt(index); }

    // By id, whoever the owner is.
    StarInfo* FindStarById(int32_t id) { return TableOfStar(id).FindById(id); }
    /// -1 if there is no such star.
    int GetStarIndex(int32_t id);
    void SetStarState(int32_t id, StarState state);

    // The own stars, by index.
    bool CanStarLevelUp(size_t index);
    bool CanAnyStarLevelUp();
    std::optional<LevelProgress> GetStarLevelProgress(size_t index);

    /// Levels count from 1; null outside the table.
    const StarLevelRow* GetLevelRow(size_t level) const {
        return level - 1 < levelRows.size() ? &levelRows[level - 1] : nullptr;
    }
    /// Nothing for an index that is not below the number of names held.
    std::optional<std::string> GetCustomerName(int32_t index) const;
    /// False, and nothing is stored, if either text is empty.
    bool SetSellRankEntry(int32_t value, int32_t position, std::string nameText, std::string extraText);
    void SetLevelRankEntry(int32_t value, int32_t position, std::string nameText, std::string extraText);
    void AddFriend(const std::string& nickname);

    // The agency's screen and dialogs fill and read these directly.
    std::map<int32_t, int32_t> starLevelExp;  ///< The experience that each level needs.
    std::vector<StarLevelRow> levelRows;
    std::map<int32_t, std::string> customerNames;
    StarRanking sellRanking, levelRanking;
    std::vector<std::string> friends;
    int32_t friendPage = 0, friendFirst = 0, friendLast = 0;

private:
    void OnStarList(const StarListAck& ack);
    void OnStarItems(const StarItemsAck& ack);
    void OnWearResult(const StarWearAck& ack);
    void OnTakeOffResult(const StarTakeOffAck& ack);
    void OnBuyItemResult(const StarBuyItemAck& ack);
    /// A wear or take-off request that waits for its result, which names neither star nor item.
    struct PendingDress {
        std::string starName;
        int32_t itemCode = 0, slot = 0;
    };
    /// Every item of the request's star of the request's costume type is taken off.
    void TakeOffPendingSlot(const PendingDress& request);
    /// The first item of the request's code of its star. False when there is no such star.
    bool SetPendingItemWorn(const PendingDress& request, int32_t worn);
    StarTable& TableOfStar(int32_t id);

    std::array<StarOutfit, 2> m_defaultWear{};  ///< Of every other gender, and of gender 1.
    // The server answers each kind of request in the order in which they went out.
    CAwaitedAnswers<PendingDress> m_pendingWears, m_pendingTakeOffs;
    std::map<std::string, StarTable> m_tables;
    std::map<int32_t, std::string> m_ownerOfStar;
    StarTable m_noStars;
    CMessageTable m_messages;
    CLifetime m_lifetime;
};
