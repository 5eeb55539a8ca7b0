/*
 * Holds the stars of each owner and keeps the own player's in step with the server's answers. When
 * the own record is created the star list is requested; its answer files the stars and calls
 * RequestStarItems, and an items answer sets the default outfits and then the items. Wear and
 * take-off requests are remembered as they are sent, and their answers are applied to the
 * remembered request. Lookups of an unknown owner or star id end in the shared empty table
 * m_noStars, so callers get no star instead of having to check for a table.
 */
#include "data/star/SuperStarData.h"

#include "2DControl/dialog/Notices.h"
#include "base/Gbk.h"
#include "data/player/DressInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/security/SecurityPassword.h"

namespace {

// The fixed parts of a star's figure.
constexpr int32_t kStarFace = 900001;
constexpr int32_t kMaleStarHands = 900005, kOtherStarHands = 900011;
constexpr size_t kFacePosition = 0, kHandsPosition = 4;
constexpr uint8_t kMaleStarHeight = 110, kOtherStarHeight = 90;

constexpr int32_t kWorn = 1;
constexpr int32_t kNeedsRenewal = 2;
constexpr int32_t kNoSuchStar = 1, kTooLittleMoney = 2;

/// The value under a position that is below the number of values held; an empty one if it was never set.
template <class T>
std::optional<T> AtPosition(const std::map<int32_t, T>& values, int32_t position) {
    // The limit is the number of values, not the highest key: with keys 0, 1 and 5, position 2
    // gives an empty value and position 5 nothing. A negative position turns into a huge size_t
    // and gives nothing too.
    if (static_cast<size_t>(position) >= values.size()) return std::nullopt;
    return values.contains(position) ? values.at(position) : T{};
}

void SetRankEntry(StarRanking& ranking, int32_t value, int32_t position, std::string nameText, std::string extraText) {
    // Positions count from 0 and the rank text from 1, so position 0 reads "1". The sum is done in
    // 64 bits because the highest int32 position would overflow.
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

CPlayerInfo MakeStarFigure(const StarInfo& star, const StarOutfit& outfit) {
    CPlayerInfo figure(star.name);
    figure.m_bySex = star.IsMale() ? kMale : kFemale;
    figure.m_byBodySize = star.IsMale() ? kMaleStarHeight : kOtherStarHeight;
    // Every place starts without an item, since the face, the hands and the costume types need not
    // cover all of them. The costumes go to positions 1, 2, 3 and 5, so they never overwrite the
    // face at 0 or the hands at 4.
    figure.m_anEquip.fill(kNoItem);
    figure.m_anEquip[kFacePosition] = kStarFace;
    figure.m_anEquip[kHandsPosition] = star.IsMale() ? kMaleStarHands : kOtherStarHands;
    for (int32_t type = 0; type < StarCostumeType::kCount; ++type) {
        // An outfit marks an empty place with 0, while a figure marks it with kNoItem.
        figure.m_anEquip[StarCostumeType::kFigurePositions[type]] = outfit[type] != 0 ? outfit[type] : kNoItem;
    }
    return figure;
}

// Collects the four costume positions of `wear` into an outfit by type, which MakeStarFigure
// spreads over the same positions again.
CPlayerInfo MakeStarModelFigure(const StarInfo& star) {
    StarOutfit outfit{};
    for (int32_t type = 0; type < StarCostumeType::kCount; ++type) {
        outfit[type] = star.wear[StarCostumeType::kFigurePositions[type]];
    }
    CPlayerInfo figure = MakeStarFigure(star, outfit);
    // Replaces the height from MakeStarFigure, which tests for gender 1: here every gender but 0
    // gets the male height, so a gender of 2 has 110 instead of 90.
    figure.m_byBodySize = star.gender != 0 ? kMaleStarHeight : kOtherStarHeight;
    return figure;
}

CSuperStarData::CSuperStarData() {
    m_messages.On(this, &CSuperStarData::OnStarList);
    m_messages.On(this, &CSuperStarData::OnStarItems);
    m_messages.On(this, &CSuperStarData::OnWearResult);
    m_messages.On(this, &CSuperStarData::OnTakeOffResult);
    m_messages.On(this, &CSuperStarData::OnBuyItemResult);
    CPlayerInfoMgr::Get().m_onOwnRecordCreated.Add(m_lifetime, RequestStars);
    CPlayerInfoMgr::Get().m_onCleared.Add(m_lifetime, [this] { ClearStars(); });
}

void CSuperStarData::RequestStars() {
    Send(StarListReq{});
}

void CSuperStarData::AddStar(const std::string& owner, StarInfo star) {
    // Must come before the next line, which moves the star away. TableOfStar needs this entry to
    // get from an id to the owner's table.
    m_ownerOfStar[star.id] = owner;
    m_tables[owner].Insert(std::move(star));
}

void CSuperStarData::RemoveStarById(const std::string& owner, int32_t id) {
    if (const StarInfo* star = StarsOf(owner).FindById(id)) RemoveStarByName(owner, star->name);
}

// Drops the stars of every owner, not only the own ones. The rankings, friends and default outfits
// stay.
void CSuperStarData::ClearStars() {
    m_tables.clear();
    m_ownerOfStar.clear();
    // A new session owes nothing to the requests of the last.
    m_pendingWears = CAwaitedAnswers<PendingDress>();
    m_pendingTakeOffs = CAwaitedAnswers<PendingDress>();
}

StarTable& CSuperStarData::StarsOf(const std::string& owner) {
    const auto found = m_tables.find(owner);
    // The empty table is shared by all unknown owners, so a star inserted through this reference
    // would show up for each of them. AddStar therefore goes to m_tables directly.
    return found == m_tables.end() ? m_noStars : found->second;
}

StarTable& CSuperStarData::OwnStars() {
    // Without an own record the table is empty, so the loops over own stars do nothing.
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
    // Goes through the table, because writing the star's state directly would leave the table's
    // order of state changes behind.
    if (const StarInfo* star = FindStarById(id)) TableOfStar(id).SetState(star->name, state);
}

bool CSuperStarData::CanStarLevelUp(size_t index) {
    const StarInfo* star = OwnStars().GetAt(index);
    if (!star || star->level >= kTopLevel) return false;
    const auto next = starLevelExp.find(star->level + 1);
    // A level without an entry never allows the step, whereas GetStarLevelProgress can report a
    // need of 0 for a gap in the table.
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
    // The test against INT32_MAX keeps level + 1 from overflowing.
    const auto need = star && star->level < INT32_MAX ? AtPosition(starLevelExp, star->level + 1) : std::nullopt;
    return need ? std::optional(LevelProgress{star->exp, *need}) : std::nullopt;
}

std::optional<std::string> CSuperStarData::GetCustomerName(int32_t index) const {
    return AtPosition(customerNames, index);
}

bool CSuperStarData::SetSellRankEntry(int32_t value, int32_t position, std::string nameText, std::string extraText) {
    // An entry without a name or extra text is refused and the old one at that position stays; the
    // level ranking takes empty texts.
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
        // Only the sheet is filled in, and Insert replaces a star of the same name, so its items
        // and wear are lost until the items answer arrives. Stars that the list leaves out are not
        // removed.
        for (const StarSheet& sheet : ack.stars) AddStar(own->m_szName, {sheet});
    }
    RequestStarItems();
}

// Stores the outfit under 1 for gender 1 and under 0 for any other, then dresses every own star
// again, those of the other gender included. Whatever the stars wore before is overwritten.
void CSuperStarData::SetDefaultWear(int32_t gender, const StarOutfit& outfit) {
    m_defaultWear[gender == 1] = outfit;
    StarTable& stars = OwnStars();
    for (size_t index = 0; index < stars.GetCount(); ++index) {
        StarInfo& star = *stars.GetAt(index);
        star.bodySize = star.IsMale() ? kMaleStarHeight : kOtherStarHeight;
        const StarOutfit& own = m_defaultWear[star.IsMale()];
        for (int32_t type = 0; type < StarCostumeType::kCount; ++type) {
            star.wear[StarCostumeType::kFigurePositions[type]] = own[type];
        }
    }
}

int32_t CSuperStarData::GetDefaultWear(int32_t gender, int32_t index) const {
    // 0 is also how an outfit says that a place is empty.
    if (index < 0 || index >= StarCostumeType::kCount) return 0;
    return m_defaultWear[gender == 1][index];
}

void CSuperStarData::ClearOwnStarItems() {
    StarTable& stars = OwnStars();
    for (size_t index = 0; index < stars.GetCount(); ++index) stars.GetAt(index)->items.clear();
}

void CSuperStarData::SetOwnStarItem(const std::string& starName, int32_t slot, int32_t itemCode, int32_t worn,
                                    int32_t remaining) {
    StarInfo* star = OwnStars().Find(starName);
    if (!star) return;
    const int32_t type = StarCostumeType::Of(slot);
    // Slot 103 is type 3 and goes to figure position 5. Other types, and the negative ones that a
    // negative slot gives, are not shown on the figure but are still filed below.
    if (worn == kWorn && type >= 0 && type < StarCostumeType::kCount) {
        star->wear[StarCostumeType::kFigurePositions[type]] = itemCode;
    }
    star->SetItem(slot, itemCode, worn, remaining);
}

bool CSuperStarData::GetOwnStarItems(size_t index, int32_t slot, std::vector<StarItem>& out) {
    const StarInfo* star = OwnStars().GetAt(index);
    return star && star->GetItems(slot, out);
}

// Unlike GetOwnStarItems this empties `out` first and compares the type, so type 2 finds the items
// of slots 102 and 202 alike.
bool CSuperStarData::GetOwnStarItemsWorn(size_t index, int32_t type, int32_t worn, std::vector<StarItem>& out) {
    out.clear();
    const StarInfo* star = OwnStars().GetAt(index);
    if (!star) return false;
    for (const StarItem& item : star->items) {
        if (item.worn == worn && (type == StarCostumeType::kAll || StarCostumeType::Of(item.slot) == type)) {
            out.push_back(item);
        }
    }
    return !out.empty();
}

void CSuperStarData::RequestWear(int32_t itemCode, int32_t slot, const std::string& starName) {
    Send(StarWearReq{starName, itemCode, slot});
    // Remembered because OnWearResult takes the star, item and slot from here and reads only the
    // result from the answer.
    m_pendingWears.Begin({starName, itemCode, slot});
}

void CSuperStarData::RequestTakeOff(int32_t itemCode, int32_t slot, const std::string& starName) {
    StarTakeOffReq request;
    request.starName = starName;
    request.itemCode = itemCode;
    request.slot = slot;
    Send(request);
    m_pendingTakeOffs.Begin({starName, itemCode, slot});
}

void CSuperStarData::RequestBuyItem(int32_t productId, const std::string& starName) {
    // Without a valid product id nothing is sent, and the player is told to get the product's
    // information from the shop.
    if (productId <= 0) return Notice("请去商城获得商品信息");
    // A purchase goes out through the security password, while wear and take-off requests use the
    // plain Send.
    CSecurityPassword::Get().Send(StarBuyItemReq{starName, productId});
}

void CSuperStarData::OnStarItems(const StarItemsAck& ack) {
    if (ack.result != 0) return;
    // Both outfits must be set before the items: each call resets the wear of all own stars, and
    // the worn items below then replace the defaults at their positions.
    SetDefaultWear(1, ack.maleOutfit);
    SetDefaultWear(0, ack.otherOutfit);
    // The answer is the full list, so items that it no longer names must not linger.
    ClearOwnStarItems();
    for (const StarItemRow& row : ack.items) {
        SetOwnStarItem(row.starName, row.slot, row.itemCode, row.worn, row.remaining);
        // An expired item stays listed, and the server is asked to take it off even if it is not
        // marked as worn.
        if (row.remaining <= 0) RequestTakeOff(row.itemCode, row.slot, row.starName);
    }
}

void CSuperStarData::OnWearResult(const StarWearAck& ack) {
    // Taken whatever the result is, so that a refused request is not left over for a later answer.
    const std::optional<PendingDress> request = m_pendingWears.Take();
    if (ack.result == 0) {
        if (!request) return;
        // This order matters: the new item shares the type being cleared, so clearing afterwards
        // would take it off again. Wearing an item of slot 202 takes off one of slot 102, as both
        // are type 2.
        TakeOffPendingSlot(*request);
        SetPendingItemWorn(*request, kWorn);
    } else if (ack.result == kNeedsRenewal) {
        Notice("请续费");
    }
}

void CSuperStarData::OnTakeOffResult(const StarTakeOffAck& ack) {
    const std::optional<PendingDress> request = m_pendingTakeOffs.Take();
    if (ack.result == 0 && request) SetPendingItemWorn(*request, 0);
}

void CSuperStarData::TakeOffPendingSlot(const PendingDress& request) {
    StarInfo* star = OwnStars().Find(request.starName);
    if (!star) return;
    for (StarItem& item : star->items) {
        if (StarCostumeType::Of(item.slot) == StarCostumeType::Of(request.slot)) item.worn = 0;
    }
}

// True means that the star was found; an item that it does not hold is passed over without a sign.
bool CSuperStarData::SetPendingItemWorn(const PendingDress& request, int32_t worn) {
    StarInfo* star = OwnStars().Find(request.starName);
    if (!star) return false;
    if (const auto item = std::ranges::find(star->items, request.itemCode, &StarItem::code);
        item != star->items.end()) {
        item->worn = worn;
    }
    return true;
}

void CSuperStarData::OnBuyItemResult(const StarBuyItemAck& ack) {
    if (ack.result == kNoSuchStar) return Notice("该人物未找到");
    if (ack.result == kTooLittleMoney) return Notice("账号余额不足");
    // Any other failure ends without a notice.
    if (ack.result != 0) return;

    StarInfo* star = OwnStars().Find(ack.starName);
    if (!star) return;
    const IDressInfo* dress = IDressInfo::TryGet();
    // The answer names a shop product, while items are filed by costume code. Without the dress
    // data the code is 0, and the player gets the notice about a wrong id instead of an item.
    const int32_t code = dress ? dress->GetStarCostumeCode(ack.productId) : 0;
    if (code == 0) return Notice("该物品ID错误,请去商城购买");
    // Filed by code, so buying a costume that the star already has renews its entry instead of
    // adding a second one.
    star->SetItem(ack.slot, code, ack.worn, ack.remaining);
    Notice("购买或续费成功,请去背包查看");
}
