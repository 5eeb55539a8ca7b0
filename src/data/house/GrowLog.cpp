/*
 * Turns the raw fields of a visit or a friend's garden into list entries and appends them; the
 * page numbers are left alone.
 */
#include "data/house/GrowLog.h"

#include "base/Gbk.h"

namespace {

std::string_view FlowerName(uint8_t kind) {
    // The subtraction is in size_t, so a kind below 19 wraps to a huge number and fails the bound
    // test. Kind 21 gives index 2.
    constexpr size_t kFirstFlower = 19;
    constexpr std::string_view kNames[] = {"一品梅", "三色堇", "五色菊", "七色花"};
    return kind - kFirstFlower < std::size(kNames) ? kNames[kind - kFirstFlower] : "";
}

}  // namespace

void CGrowLog::AddLogEntry(std::string firstText, uint8_t flowerKind, uint8_t action, std::string visitor) {
    m_log.entries.push_back({std::move(firstText), FlowerName(flowerKind), action != 0, std::move(visitor)});
}

void CGrowLog::AddFriendEntry(std::string_view nickname, int32_t growth, uint8_t canWater, uint8_t canHarvest) {
    constexpr size_t kMaxNameBytes = 15;
    m_friends.entries.push_back(
        {std::string(Gbk::Cut(nickname, kMaxNameBytes)), growth, canWater == 1, canHarvest == 1});
}
