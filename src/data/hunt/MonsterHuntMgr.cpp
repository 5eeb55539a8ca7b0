/*
 * Tracks which hunting balls and items the player owns and has equipped, and sends the requests to
 * equip and tame. The constructor hooks the book to the room's monster and registers the handlers;
 * incoming messages then reach them through the message table. Bag lists rebuild the ownership
 * flags that ball cycling reads. Cycling moves a cursor of its own, so the ball that gets equipped
 * changes only through SetSelectedBall. Replies to equipping and taming share one last result.
 */
#include "data/hunt/MonsterHuntMgr.h"

#include "2DControl/dialog/Notices.h"
#include "2DControl/dialog/ResultTexts.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "system/InstanceMgr.h"
#include "system/Screens.h"

namespace {

const CResultTexts kEquipRefusals({{-1, "狩猎球Itemcode不正确！"},
                                   {-2, "您必须在房间中才能装备狩猎球！"},
                                   {-3, "您没有狩猎球！"}});

const CResultTexts kTameRefusals({{1, "驯服失败"},
                                  {-1, "怪物ID错误"},
                                  {-2, "您未达到指定驯服度！"},
                                  {-3, "该怪兽已驯服！"},
                                  {-4, "昵称不合法！"},
                                  {-5, "宠物重名了！"},
                                  {-6, "宠物数已满！"},
                                  {-7, "您的宠物亲密度不足，无法驯服！"}});

struct HunterRank {
    std::string_view name;
    std::optional<HuntBand> band;  ///< The top rank has none.
};

/// Each bound belongs to the higher rank.
HunterRank HunterRankOf(int32_t points) {
    constexpr HunterRank kRanks[] = {{"", HuntBand{0, 240}},
                                     {"见习火枪手", HuntBand{240, 960}},
                                     {"初级狩猎者", HuntBand{960, 3600}},
                                     {"雇佣猎头", HuntBand{3600, 11400}},
                                     {"职业赏金猎人", HuntBand{11400, 32400}},
                                     {"王牌赏金猎人", std::nullopt}};
    // The last rank has no band and so matches any points, which means the search cannot come back
    // empty. 240 points fail the first bound and give the second rank; negative points fall in the
    // first.
    return *std::ranges::find_if(kRanks,
                                 [&](const HunterRank& rank) { return !rank.band || points < rank.band->upper; });
}

int32_t OwnHuntPoints() {
    return OwnPlayer() ? OwnPlayer()->m_nHuntPoints : 0;
}

}  // namespace

CMonsterHuntMgr::CMonsterHuntMgr() {
    // The room keeps a pointer to the book inside this object, so the destructor has to take it
    // back.
    CRoomData::Get().Monster().Attach(&m_book);
    m_messages.On(this, &CMonsterHuntMgr::OnBagList);
    m_messages.On(this, &CMonsterHuntMgr::OnEquipBallReply);
    m_messages.On(this, &CMonsterHuntMgr::OnTameReply);
    m_messages.On(&m_book, &CMonsterBook::ReadStates);
    m_messages.On<MonsterDelayCardNotice>(OnDelayCard);
}

CMonsterHuntMgr::~CMonsterHuntMgr() {
    // The room data must still exist here, hence the order of creation that the class asks for.
    CRoomData::Get().Monster().Attach(nullptr);
}

std::string_view CMonsterHuntMgr::GetHunterRankName(int32_t points) {
    return HunterRankOf(points).name;
}

std::optional<HuntBand> CMonsterHuntMgr::GetHuntBand() {
    return HunterRankOf(OwnHuntPoints()).band;
}

bool CMonsterHuntMgr::IsEquipped(int index) const {
    // Negative indexes end here, so the cast below cannot wrap. Index 4 reads the second equipped
    // item.
    if (index < kBallKinds) return index >= 0 && index == m_nSelectedBall;
    const auto item = static_cast<size_t>(index - kBallKinds);
    return item < m_equipped.size() && m_equipped[item] != kNoItem;
}

int CMonsterHuntMgr::FirstOwnedBall() {
    // With no ball owned the cursor keeps its place.
    if (!HasAnyBall()) return kNoBall;
    // Stepping on from kNoBall finds the lowest owned ball.
    m_nBallCursor = kNoBall;
    return NextOwnedBall();
}

int CMonsterHuntMgr::StepBall(int direction) {
    constexpr int kPositions = kBallKinds + 1;
    do {
        // Positions are shifted by one so that kNoBall counts as 0, and adding kPositions keeps
        // the remainder from going negative. With three balls, a step back from kNoBall is (0 - 1
        // + 4) % 4 - 1 = 2.
        m_nBallCursor = (m_nBallCursor - kNoBall + direction + kPositions) % kPositions + kNoBall;
    } while (m_nBallCursor != kNoBall && !m_owned[static_cast<size_t>(m_nBallCursor)]);
    return m_nBallCursor;
}

void CMonsterHuntMgr::SetSelectedBall(int ball) {
    if (ball >= kNoBall && ball < kBallKinds) m_nSelectedBall = ball;
}

int32_t CMonsterHuntMgr::GetSelectedBallItem() const {
    constexpr int32_t kFirstForWomen = 16144, kFirstForMen = 16147;
    if (m_nSelectedBall == kNoBall) return 0;
    // Without an own player the women's items are used. Ball 1 on a man gives 16148.
    return m_nSelectedBall + (OwnPlayer() && OwnPlayer()->IsMale() ? kFirstForMen : kFirstForWomen);
}

int32_t CMonsterHuntMgr::SelectedBallCode() const {
    return m_nSelectedBall == kNoBall ? kNoItem : kBallItems[static_cast<size_t>(m_nSelectedBall)];
}

void CMonsterHuntMgr::EquipSelectedBall() const {
    // With no ball selected this sends kNoItem.
    Send(EquipBallReq{SelectedBallCode()});
}
void CMonsterHuntMgr::RequestTame(uint8_t monster) {
    Send(TameReq{monster});
}
void CMonsterHuntMgr::RequestTameNamed(uint8_t monster, std::string nickname) {
    Send(TameReq{monster, std::move(nickname)});
}
void CMonsterHuntMgr::RequestMonsterBook() {
    Send(MonsterBookReq{});
}

void CMonsterHuntMgr::OnBagList(const BagListAck& ack) {
    constexpr int16_t kFirstItemPosition = 49, kLastItemPosition = 51;
    constexpr uint32_t kCodeOfFirstFlag = 101024, kFirstItem = 101028;
    // Each list replaces what was known, so anything missing from it counts as neither owned nor
    // equipped.
    m_owned = {};
    m_equipped.fill(kNoItem);
    for (const CBagItem& item : ack.items) {
        // A ball counts in whatever slot it lies; the flags below are set only for slots 49 to 51.
        for (size_t ball = 0; ball < kBallItems.size(); ++ball) m_owned[ball] |= item.code == kBallItems[ball];
        if (item.slot < kFirstItemPosition || item.slot > kLastItemPosition) continue;

        const auto code = static_cast<uint32_t>(item.code);
        // Unsigned arithmetic makes a code below the first one wrap and fail the test. Code 101029
        // sets flag 5 and, if equipped, fills m_equipped[1].
        if (code - kCodeOfFirstFlag < m_owned.size()) m_owned[code - kCodeOfFirstFlag] = true;
        if (item.equipped && code - kFirstItem < m_equipped.size()) m_equipped[code - kFirstItem] = item.code;
    }
}

void CMonsterHuntMgr::OnEquipBallReply(const EquipBallAck& ack) {
    m_nLastResult = ack.result;
    // A refusal leaves the ball count and the player's ball unchanged.
    if (ack.result != 0) return Notice(kEquipRefusals.TextFor(ack.result));
    m_nBallCount = ack.ballCount;
    if (CPlayerInfo* own = OwnPlayer()) own->m_nHuntBall = SelectedBallCode();
}

void CMonsterHuntMgr::OnTameReply(const TameAck& ack) {
    m_nLastResult = ack.result;
    // Success shows nothing here; callers can read it from GetLastResult.
    if (ack.result != 0) Notice(kTameRefusals.TextFor(ack.result));
}

void CMonsterHuntMgr::OnDelayCard() {
    const StateId screen = IScreens::Get().GetCurrentId();
    // No notice appears while a song is being played on either gameplay screen.
    if (screen != StateId::Gameplay && screen != StateId::GamePlayVQ) Notice("恭喜获得怪兽延时卡快去伙伴道具栏查看！");
}
