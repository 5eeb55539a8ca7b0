#pragma once

#include <map>
#include <optional>

#include "base/Geometry.h"
#include "net/msg/Star.h"

enum class ProductKind : int32_t { None, Record, Film, Magazine };

struct StarItem {
    int32_t slot = 0;  ///< Modulo 100, the costume's type.
    int32_t code = 0;
    int32_t worn = 0;       ///< 1 worn, 0 only owned.
    int32_t remaining = 0;  ///< 0 or less has expired.
};

/// The costume types that a star's figure shows, and their places among its parts.
namespace StarCostumeType {
constexpr int32_t kCount = 4;
constexpr int32_t kAll = 255;  ///< Of a slot filter.
/// Of head, upper clothes, lower clothes and shoes.
constexpr std::array<size_t, kCount> kFigurePositions = {1, 2, 3, 5};
constexpr int32_t Of(int32_t slotCode) {
    return slotCode % 100;
}
}  // namespace StarCostumeType

/// Its name, id and state change only through its table.
struct StarInfo : StarSheet {
    /// What the figure wears, by figure position; the costume types fill positions 1, 2, 3 and 5.
    std::array<int32_t, 6> wear{};
    int32_t bodySize = 0;
    int32_t studyHours = 0, studyKind = 0;
    int32_t produceMinutes = 0, produceAmount = 0;
    ProductKind produceKind = ProductKind::None;
    int32_t remainSeconds = 0;
    ProductKind shelfKind = ProductKind::None;
    std::array<int32_t, 4> stock{};  ///< By ProductKind.
    std::vector<StarItem> items;     ///< At most one of each item code.

    /// By how fast the star grows.
    Color GetGradeColor() const;
    bool IsMale() const { return gender == 1; }
    /// Files the item, or changes the entry that has its code.
    StarItem& SetItem(int32_t slot, int32_t itemCode, int32_t worn, int32_t remaining);
    /// Appends the items of that slot code, or all for StarCostumeType::kAll. True when `out` then holds any.
    bool GetItems(int32_t slot, std::vector<StarItem>& out) const;
};

/// The stars of one owner. They are numbered in the order of their names; those in one state keep the order in which
/// they entered it.
class StarTable {
public:
    /// Replaces the star of that name.
    StarInfo& Insert(StarInfo star);
    void Remove(const std::string& name);
    void SetState(const std::string& name, StarState state);

    size_t GetCount() const { return m_byName.size(); }
    StarInfo* GetAt(size_t index);
    StarInfo* Find(const std::string& name);
    StarInfo* FindById(int32_t id);
    /// -1 if absent.
    int IndexOf(const std::string& name) const;

    std::vector<StarInfo*> GetStarsInState(StarState state);
    /// Puts the cursor on the state's n-th star or, if it has none, gives null and puts it on its first.
    StarInfo* FirstInState(StarState state, size_t n);
    StarInfo* GetCursorStar() { return m_cursor ? Find(*m_cursor) : nullptr; }
    /// Null, and no move, at the ends of the cursor's state.
    StarInfo* PrevInState() { return MoveCursor(-1); }
    StarInfo* NextInState() { return MoveCursor(1); }

private:
    StarInfo* MoveCursor(int step);

    std::map<std::string, StarInfo> m_byName;
    std::vector<std::string> m_stateOrder;  ///< By when each star last changed its state.
    std::optional<std::string> m_cursor;
};
