#include "data/star/SuperStarData.h"

#include "base/Gbk.h"
#include "data/player/PlayerInfoMgr.h"
#include "system/InstanceMgr.h"

namespace {

/// The value under a position that is below the number of values held; an empty one if it was never set.
template <class T>
std::optional<T> AtPosition(const std::map<int32_t, T>& values, int32_t position) {
    if (static_cast<size_t>(position) >= values.size()) return std::nullopt;
    return values.contains(position) ? values.at(position) : T{};
}

void SetRankEntry(StarRanking& ranking, int32_t value, int32_t position, std::string nameText, std::string extraText) {
    ranking.entries[position] = {value, std::to_string(int64_t{position} + 1), std::move(nameText),
                                 std::move(extraText)};
}

}  // namespace

std::optional<StarRankEntry> StarRanking::GetRankEntry(int32_t position) const {
    return AtPosition(entries, position);
}
bool StarRanking::IsOwnRankBeyondList() const {
    return LeadingInt(own.rankText) > total;
}

CSuperStarData::CSuperStarData() {
    m_messages.On(this, &CSuperStarData::OnStarList);
    CPlayerInfoMgr::Get().m_onOwnRecordCreated.Add(m_lifetime, RequestStars);
    CPlayerInfoMgr::Get().m_onCleared.Add(m_lifetime, [this] { ClearStars(); });
}

void CSuperStarData::RequestStars() {
    Send(StarListReq{});
}

void CSuperStarData::AddStar(const std::string& owner, StarInfo star) {
    m_ownerOfStar[star.id] = owner;
    m_tables[owner].Insert(std::move(star));
}

void CSuperStarData::RemoveStarById(const std::string& owner, int32_t id) {
    if (const StarInfo* star = StarsOf(owner).FindById(id)) RemoveStarByName(owner, star->name);
}

void CSuperStarData::ClearStars() {
    m_tables.clear();
    m_ownerOfStar.clear();
}

StarTable& CSuperStarData::StarsOf(const std::string& owner) {
    const auto found = m_tables.find(owner);
    return found == m_tables.end() ? m_noStars : found->second;
}

StarTable& CSuperStarData::OwnStars() {
    return OwnPlayer() ? StarsOf(OwnPlayer()->m_szName) : m_noStars;
}

StarTable& CSuperStarData::TableOfStar(int32_t id) {
    return m_ownerOfStar.contains(id) ? StarsOf(m_ownerOfStar.at(id)) : m_noStars;
}

int CSuperStarData::GetStarIndex(int32_t id) {
    const StarInfo* star = FindStarById(id);
    return star ? TableOfStar(id).IndexOf(star->name) : -1;
}

void CSuperStarData::SetStarState(int32_t id, StarState state) {
    if (const StarInfo* star = FindStarById(id)) TableOfStar(id).SetState(star->name, state);
}

bool CSuperStarData::CanStarLevelUp(size_t index) {
    const StarInfo* star = OwnStars().GetAt(index);
    if (!star || star->level >= kTopLevel) return false;
    const auto next = starLevelExp.find(star->level + 1);
    return next != starLevelExp.end() && static_cast<uint32_t>(star->exp) >= static_cast<uint32_t>(next->second);
}

bool CSuperStarData::CanAnyStarLevelUp() {
    for (size_t index = 0; index < OwnStars().GetCount(); ++index) {
        if (CanStarLevelUp(index)) return true;
    }
    return false;
}

std::optional<CSuperStarData::LevelProgress> CSuperStarData::GetStarLevelProgress(size_t index) {
    const StarInfo* star = OwnStars().GetAt(index);
    const auto need = star && star->level < INT32_MAX ? AtPosition(starLevelExp, star->level + 1) : std::nullopt;
    return need ? std::optional(LevelProgress{star->exp, *need}) : std::nullopt;
}

std::optional<std::string> CSuperStarData::GetCustomerName(int32_t index) const {
    return AtPosition(customerNames, index);
}

bool CSuperStarData::SetSellRankEntry(int32_t value, int32_t position, std::string nameText, std::string extraText) {
    if (nameText.empty() || extraText.empty()) return false;
    SetRankEntry(sellRanking, value, position, std::move(nameText), std::move(extraText));
    return true;
}

void CSuperStarData::SetLevelRankEntry(int32_t value, int32_t position, std::string nameText, std::string extraText) {
    SetRankEntry(levelRanking, value, position, std::move(nameText), std::move(extraText));
}

void CSuperStarData::AddFriend(const std::string& nickname) {
    if (std::ranges::find(friends, nickname) == friends.end()) friends.push_back(nickname);
}

void CSuperStarData::OnStarList(const StarListAck& ack) {
    if (const CPlayerInfo* own = OwnPlayer()) {
        for (const StarSheet& sheet : ack.stars) AddStar(own->m_szName, {sheet});
    }
    Send(StarItemsReq{});
}
