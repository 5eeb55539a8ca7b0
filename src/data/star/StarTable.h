#pragma once

#include <map>
#include <optional>

#include "base/Geometry.h"
#include "net/msg/Star.h"

enum class ProductKind : int32_t { None, Record, Film, Magazine };

struct StarItem {
    int32_t slot = 0;
    int32_t code = 0;
    bool worn = false;
    int32_t remaining = 0;  ///< 0 or less has expired.
};

/// Its name, id and state change only through its table.
struct StarInfo : StarSheet {
    std::array<int32_t, 6> wear{};
    int32_t bodySize = 0;
    int32_t studyHours = 0, studyKind = 0;
    int32_t produceMinutes = 0, produceAmount = 0;
    ProductKind produceKind = ProductKind::None;
    int32_t remainSeconds = 0;
    ProductKind shelfKind = ProductKind::None;
    std::array<int32_t, 4> stock{};  ///< By ProductKind.
    std::vector<StarItem> items;

    /// By how fast the star grows.
    Color GetGradeColor() const;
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
