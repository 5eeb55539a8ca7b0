/*
 * Shows a big heart for each couple and lights small hearts along its outline as the partners
 * score, with a wink that runs over them. Build seats the couples and makes the sprites; AddHeart
 * and OnPlayerLeft then only change the records, apart from freeing an abandoned heart. Update
 * turns the scores into visible hearts and steps the wink, while StepMoves carries the big hearts
 * to the targets that MoveGroup has set. Couple `c` owns positions 2c and 2c + 1 of
 * m_abyPositions, and its index also selects its heart and its drift.
 */
#include "state/play/ReplayHearts.h"

#include <algorithm>

#include "base/Random.h"
#include "system/InstanceMgr.h"
#include "system/render/UIPicMgr.h"

namespace {

constexpr std::string_view kBigHeart = "Hearts\\big_heart.an", kFill = "Hearts\\big_heart_f.an";
constexpr std::string_view kSmallHeart = "Hearts\\small_heart.an", kMiddleHeart = "Hearts\\middle_heart.an";
constexpr std::string_view kWink = "Hearts\\small_heart_wink.an";
constexpr Vec2 kBigSize{256, 256}, kSmallSize{16, 16}, kMiddleSize{32, 32};
constexpr float kBigScale = 0.3f;
constexpr Vec3 kBigHeartPlaces[] = {{0, 60, 10}, {-90, 60, 105}, {90, 60, 105}};
constexpr uint32_t kFramePeriod = 100, kWinkPeriod = 200;
// Follows from the outline: the tip is 0, the two sides take 1 to 40, so the middle heart is 41.
// It and kSecondBase must change with the length of kLeftSide.
constexpr size_t kMiddle = 41;
/// The first small heart of the second partner, less one.
constexpr int kSecondBase = 20;
constexpr uint8_t kFirstHeartGroup = 0xF0, kMiddleHeartGroup = 0xE0;

/// Small hearts 1 to 20 go up the left of the big heart from its tip; 21 to 40 are their mirror images.
constexpr Vec2 kLeftSide[] = {{-11, -77}, {-24, -70}, {-34, -62}, {-44, -53}, {-53, -44}, {-62, -35}, {-72, -24},
                              {-80, -13}, {-85, -1},  {-89, 11},  {-91, 24},  {-91, 37},  {-87, 49},  {-81, 60},
                              {-72, 69},  {-62, 76},  {-49, 80},  {-34, 78},  {-21, 72},  {-12, 63}};
constexpr Vec2 kTip{0, -87}, kMiddlePoint{0, 47};

Vec2 OutlinePoint(size_t heart) {
    if (heart == 0) return kTip;
    if (heart == kMiddle) return kMiddlePoint;
    if (heart <= std::size(kLeftSide)) return kLeftSide[heart - 1];
    // Heart 21 takes entry 0, {-11, -77}, and the negated x puts it at {11, -77}.
    const Vec2 left = kLeftSide[heart - 1 - std::size(kLeftSide)];
    return {-left.x, left.y};
}

}  // namespace

CReplayHearts::CReplayHearts() {
    m_abyPositions.fill(kNobody);
}

CReplayHearts::~CReplayHearts() = default;

void CReplayHearts::Build(const std::array<uint8_t, kPositions>& couplePositions,
                          const std::array<uint8_t, kCouples>& heartModes, int playerCount) {
    ReleaseHearts();
    m_abyPositions = couplePositions;
    // An odd player out gets no heart: five players make two couples. A negative count makes none.
    const size_t couples = std::min(static_cast<size_t>(std::max(playerCount, 0)) / 2, kCouples);
    for (size_t couple = 0; couple < couples; ++couple) {
        // 255 leaves the choice to chance. Of the other values 1 gives the alternate wink, and the
        // rest the running one.
        const uint8_t mode = heartModes[couple] == 255 ? static_cast<uint8_t>(Rand() % 2) : heartModes[couple];
        BuildHeart(couple, mode == 1 ? WinkMode::Alternate : WinkMode::Running);
    }
    m_winkFrames.clear();
    CUIPicMgr::Get().GetPic(kWink, &m_winkFrames);
}

void CReplayHearts::BuildHeart(size_t index, WinkMode mode) {
    Couple& couple = m_couples[index];
    // Clears the scores and the shown flags along with the old sprites, so a rebuilt couple starts
    // from nothing.
    couple = {};
    Heart& heart = couple.heart;
    heart.big = std::make_unique<CNodeSprite>();
    heart.big->Create(kBigHeart, kBigSize, kBigHeartPlaces[index], kBigScale);
    heart.big->SetLoop(true);
    heart.fill = std::make_unique<CNodeSprite>();
    // The fill hangs on the big heart and the small hearts on the fill, so their positions are
    // relative, and moving the big heart takes the whole group along.
    heart.fill->Create(kFill, kBigSize, {0, 0, -1}, 1, heart.big.get());
    heart.fill->SetLoop(true);
    const uint32_t now = LocalTime().Now();
    heart.wink = {.mode = mode, .stamp = {now, now}};
    for (size_t i = 0; i < kSmallHearts; ++i) {
        auto& small = heart.small[i];
        small = std::make_unique<CNodeSprite>();
        const Vec2 point = OutlinePoint(i);
        const bool middle = i == kMiddle;
        small->Create(middle ? kMiddleHeart : kSmallHeart, middle ? kMiddleSize : kSmallSize,
                      {point.x, point.y, middle ? -2.0f : -1.0f}, 1, heart.fill.get());
        small->SetLoop(false);
        // Hidden until ShowScores finds it earned.
        small->SetVisible(false);
    }
}

void CReplayHearts::Heart::Release() {
    // Children go before the sprite that they were created under.
    for (auto& heart : small) heart.reset();
    fill.reset();
    big.reset();
}

void CReplayHearts::ReleaseHearts() {
    for (Couple& couple : m_couples) couple.heart.Release();
    m_drifts = {};
}

void CReplayHearts::OnPlayerLeft(uint8_t slot) {
    for (uint8_t& position : m_abyPositions) {
        if (position == slot) position = kNobody;
    }
    // One partner who stays keeps the heart; it goes when both places are empty. The sprites alone
    // are freed, and Update passes over a couple without them.
    for (size_t couple = 0; couple < kCouples; ++couple) {
        if (SlotAt(couple, 0) == kNobody && SlotAt(couple, 1) == kNobody) m_couples[couple].heart.Release();
    }
}

void CReplayHearts::MoveGroup(size_t group, const Vec3& target) {
    if (group >= kCouples) return;
    // The drift belongs to the index and is not exchanged by Swap: after a swap of 0 and 1, the
    // target given for 0 moves the heart that was couple 1's.
    m_drifts[group] = StageGlide::To(target);
    // Moves come in pairs: the first call only notes its group, and the second exchanges the two
    // couples and clears the note.
    if (!m_pendingSwap) {
        m_pendingSwap = group;
        return;
    }
    Swap(group, *std::exchange(m_pendingSwap, std::nullopt));
}

void CReplayHearts::Swap(size_t first, size_t second) {
    if (first == second) return;
    std::swap(m_couples[first], m_couples[second]);
    std::swap(m_abyPositions[first * 2], m_abyPositions[second * 2]);
    std::swap(m_abyPositions[first * 2 + 1], m_abyPositions[second * 2 + 1]);
}

void CReplayHearts::AddHeart(uint8_t slot) {
    // Codes from 0xE0 up name a couple in their low four bits, not a partner: 0xF1 lights the tip
    // of couple 1, 0xE1 its middle heart. The lower codes are positions, so 5 is couple 2, partner
    // 1.
    if (slot >= kMiddleHeartGroup) {
        const size_t couple = slot & 0x0F;
        if (couple < kCouples) m_couples[couple].shown[slot >= kFirstHeartGroup ? 0 : 1] = true;
        return;
    }
    const size_t couple = slot / 2;
    if (couple >= kCouples) return;
    int& score = m_couples[couple].score[slot & 1];
    score = std::min(score + 1, kMaxScore);
}

void CReplayHearts::Update() {
    for (Couple& couple : m_couples) {
        // Must come before StepWink: it sets the still hearts back to the plain picture and renews
        // the wink's limits, so afterwards it would wipe out the wink just shown.
        if (couple.heart.big && couple.heart.fill) ShowScores(couple);
    }
    for (Couple& couple : m_couples) {
        Heart& heart = couple.heart;
        if (!heart.big || !heart.fill) continue;
        // The running wink rests on the first frame for a while between its beats; the alternate one never rests.
        const bool rests = heart.wink.mode == WinkMode::Running;
        heart.big->SetRandomPause(rests);
        heart.fill->SetRandomPause(rests);
        heart.big->Update(kFramePeriod, !rests, rests);
        heart.fill->Update(kFramePeriod, !rests, rests);
        StepWink(heart);
        for (auto& small : heart.small) small->Update(kFramePeriod, true, false);
    }
}

void CReplayHearts::ShowScores(Couple& couple) {
    Heart& heart = couple.heart;
    // The middle heart lies outside this loop, so once shown it stays visible until the heart is
    // released.
    for (size_t i = 0; i < kMiddle; ++i) heart.small[i]->SetVisible(false);
    if (couple.shown[0]) heart.small[0]->SetVisible(true);
    if (couple.shown[1]) heart.small[kMiddle]->SetVisible(true);
    // A heart that has winked shows a still picture, which goes back to the plain heart until it winks again.
    for (size_t i = 1; i < kSmallHearts && !m_winkFrames.empty(); ++i) {
        if (heart.small[i]->IsSingleFrame()) heart.small[i]->SetSingleFrame(m_winkFrames[0]);
    }
    for (size_t partner = 0; partner < 2; ++partner) {
        const int base = partner == 0 ? 0 : kSecondBase;
        bool limitSet = false;
        for (int n = 1; n <= couple.score[partner]; ++n) {
            CNodeSprite& small = *heart.small[static_cast<size_t>(base + n)];
            small.SetVisible(true);
            // The newest heart that still pops up is as far as the wink runs.
            if (!limitSet && small.IsAnimating()) {
                // With hearts 1 and 2 at rest and 3 still popping up, the limit becomes 4. When
                // none is popping up, the last limit stands.
                heart.wink.limit[partner] = n + 1;
                limitSet = true;
            }
        }
    }
}

void CReplayHearts::ShowWink(Heart& heart, size_t index) {
    if (index > 0 && index < kSmallHearts && m_winkFrames.size() > 1)
        heart.small[index]->SetSingleFrame(m_winkFrames[1]);
}

void CReplayHearts::StepWink(Heart& heart) {
    Wink& wink = heart.wink;
    const ILocalTime& clock = LocalTime();
    if (wink.mode == WinkMode::Running) {
        for (size_t partner = 0; partner < 2; ++partner) {
            const int counter = wink.counter[partner];
            // Both ends stand for the middle heart, which does not wink: 41 directly for the first
            // partner, and 20 + 21 for the second.
            const int end = partner == 0 ? static_cast<int>(kMiddle) : kSecondBase + 1;
            if (counter != 0 && counter != end)
                ShowWink(heart, static_cast<size_t>((partner == 0 ? 0 : kSecondBase) + counter));
            // The counter moves only when the period has passed, and starts again from 0 beyond
            // the limit. Each partner has a stamp and a counter, so the two sides run
            // independently.
            if (clock.CheckElapsed(wink.stamp[partner], kWinkPeriod, true) &&
                ++wink.counter[partner] > wink.limit[partner])
                wink.counter[partner] = 0;
        }
        return;
    }
    // Both sides share the first counter and stamp here. An even count winks hearts 2, 4 and 22,
    // 24; an odd one 1, 3 and 21, 23, as far as the limits reach.
    const int parity = wink.counter[0] & 1;
    for (int n = 1; n <= wink.limit[0]; ++n) {
        if ((n & 1) == parity) ShowWink(heart, static_cast<size_t>(n));
    }
    for (int n = kSecondBase + 1; n <= kSecondBase + wink.limit[1]; ++n) {
        if ((n & 1) == parity) ShowWink(heart, static_cast<size_t>(n));
    }
    if (clock.CheckElapsed(wink.stamp[0], kWinkPeriod, true)) ++wink.counter[0];
}

void CReplayHearts::StepMoves() {
    for (size_t couple = 0; couple < kCouples; ++couple) {
        std::optional<StageGlide>& drift = m_drifts[couple];
        if (!drift) continue;
        CNodeSprite* big = m_couples[couple].heart.big.get();
        // Asked once, so that the last position and the end of the drift agree. A drift whose
        // heart has gone still runs out and is cleared.
        const bool done = drift->HasArrived();
        if (big) big->SetPosition(drift->PositionAfter(big->GetPosition(), done));
        if (done) drift.reset();
    }
}

std::optional<CReplayHearts::Partner> CReplayHearts::FindPartner(uint8_t slot) const {
    for (size_t position = 0; position < kPositions; ++position) {
        // Position 3 is couple 1, partner 1. Swaps and departures alter the positions, so a result
        // holds only until the next of them.
        if (m_abyPositions[position] == slot) return Partner{position / 2, position % 2};
    }
    return std::nullopt;
}

std::optional<Vec3> CReplayHearts::BigHeartPosition(size_t couple) const {
    if (!HasHeart(couple)) return std::nullopt;
    return m_couples[couple].heart.big->GetPosition();
}

bool CReplayHearts::IsSmallHeartShown(size_t couple, size_t heart) const {
    // `couple` must be below kCouples. A heart number out of range or a released sprite gives
    // false.
    const auto& small = m_couples[couple].heart.small;
    return heart < small.size() && small[heart] && small[heart]->IsVisible();
}
