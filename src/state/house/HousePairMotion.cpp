/*
 * Plays a card's motion with two figures and gives back the marks taken from them when it ends.
 * The card's code and sub-index make a kind from 0 to 19, which decides the motion list, the
 * distances and whether the figures swap places or go to a fixed spot. Start settles the initiator
 * first and then places the partner from it, so the order of its steps matters. Update ends a pose
 * once its motion stops, and after the last one PutBack returns figures that were taken to the
 * spot. What was saved in between lies in m_seats, under the index that the figures have in Start
 * and Update.
 */
#include "state/house/HousePairMotion.h"

#include <algorithm>
#include <span>

#include "avatar/motion/MotionDb.h"
#include "net/msg/InterMotion.h"
#include "scene/actor/SceneActor.h"

namespace {

/// Each card's first motion; its sub-index counts on from there.
struct CardRow {
    int32_t code;
    int first;
};
// The -1 makes sub-index 1 of card 101181 kind 0 and sub-index 2 kind 1; its sub-index 0 gives -1
// and is turned away by InterMotionKindOf.
constexpr CardRow kCards[] = {
    {100893, 15}, {100894, 14}, {101180, 5},  {101181, -1}, {101182, 2},  {101190, 8},  {101191, 9},
    {101192, 10}, {101195, 11}, {101196, 12}, {101197, 13}, {101255, 16}, {101291, 17}, {101292, 18},
};
constexpr int kKinds = 20;

constexpr std::string_view kMotionNames[kKinds] = {
    "贴面舞步",     "乖乖听话", "激情拥抱",     "嘻哈",         "友好拥抱",     "双手击掌",     "顶牛牛",
    "扛起",         "不倒翁",   "双人舞动作卡", "双人舞动作卡", "双人舞动作卡", "双人舞动作卡", "双人舞动作卡",
    "双人舞动作卡", "野蛮动作", "甜蜜调皮",     "打雪仗",       "就是欺负你",   "你最漂亮",
};

/// Feature bits: the wings, the cloud, two rides, the seesaw, four mounts and the balloon.
constexpr size_t kHoldBits[] = {0, 9, 3, 2, 26, 21, 22, 23, 24, 27};
// TakeHoldMarks and RestoreHoldMarks match saved values to bits by position, so a bit added to the
// list needs a HoldMarks of the same new size.
static_assert(std::size(kHoldBits) == std::tuple_size_v<HoldMarks>);

/// The cards of the dances that hold the two figures together.
bool PairsFigures(int32_t code) {
    return (code >= 101190 && code <= 101192) || (code >= 101195 && code <= 101197);
}

constexpr int kCloseKind = 0;
/// The kinds that swap the figures, and those that play at one spot of the house.
constexpr int kSwapKinds[] = {15, 16}, kSpotKinds[] = {18, 19};
constexpr Vec3 kMotionSpot{-270, 10, 45};
constexpr Vec3 kFallback{-66, 1, -112}, kCloseFallback{-72, 1, -112};
// The two rooms are also the partner's distances in PartnerPlaceOf, so MakeRoom tests the very
// point where the partner of kinds 0 to 8 will stand.
constexpr float kRoom = 36, kCloseRoom = 42, kSideStep = 20;

bool IsOneOf(int kind, std::span<const int> kinds) {
    return std::ranges::find(kinds, kind) != kinds.end();
}

}  // namespace

std::optional<int> InterMotionKindOf(int32_t code, uint8_t subIndex) {
    const auto card = std::ranges::find(kCards, code, &CardRow::code);
    if (card == std::end(kCards)) return std::nullopt;
    const int kind = card->first + subIndex;
    // A sub-index has no limit of its own, only the sum has: 101292 with sub-index 1 gives 19,
    // with 2 it gives 20 and no kind.
    if (kind < 0 || kind >= kKinds) return std::nullopt;
    return kind;
}

std::string_view InterMotionName(int kind) {
    return kind >= 0 && kind < kKinds ? kMotionNames[kind] : std::string_view();
}

HoldMarks TakeHoldMarks(Features& marks) {
    HoldMarks saved{};
    for (size_t i = 0; i < saved.size(); ++i) {
        saved[i] = marks[kHoldBits[i]];
        marks.reset(kHoldBits[i]);
    }
    return saved;
}

void RestoreHoldMarks(Features& marks, const HoldMarks& saved) {
    // Writes the cleared values as well as the set ones, so a hold mark that changed during the
    // pose is overwritten by the saved state.
    for (size_t i = 0; i < saved.size(); ++i) marks.set(kHoldBits[i], saved[i]);
}

std::optional<PairMotionChoice> PairMotionOf(int kind, bool initiator, bool initiatorMale, bool partnerMale) {
    // Several kinds have separate entries for a pair of the same sex and a mixed one. In kind 4,
    // list 90, two men take entries 0 and 1, while a man and a woman take 2 and 3, the initiator
    // the lower one.
    const bool same = initiatorMale == partnerMale;
    const bool male = initiator ? initiatorMale : partnerMale;
    const bool blend = IsOneOf(kind, kSwapKinds) || IsOneOf(kind, kSpotKinds);
    const auto choice = [&](int list, size_t entry) { return PairMotionChoice{list, entry, male, blend}; };
    constexpr int kFirstList = 86;
    if (kind >= 0 && kind <= 2) return choice(kFirstList + kind, initiator ? 0 : 1);
    if ((kind >= 3 && kind <= 6) || kind == 8) {
        const size_t entry = initiator ? 0 : 1;
        return choice(kFirstList + kind, same ? entry : entry + 2);
    }
    // The initiator's entry depends on whether the sexes match, the partner's on its own sex
    // alone: 1 for a man, 0 for a woman.
    if (kind == 7) return choice(93, initiator ? (same ? 0 : 2) : static_cast<size_t>(partnerMale));
    // Both figures take entry 0 here; the sex passed along with the choice is what tells their
    // motions apart.
    if (kind >= 9 && kind <= 14) return choice(kFirstList + kind, 0);
    switch (kind) {
    case 15: return choice(40, 0);
    case 16: return choice(39, 0);
    case 18: return choice(128, 0);
    case 19: return choice(129, 0);
    default: return std::nullopt;
    }
}

// None leaves the figure facing as it did; the kinds played at the fixed spot get their facing in
// Start instead.
std::optional<float> PairHeadingOf(int32_t code, bool male) {
    if (PairsFigures(code)) return 0.0f;
    if (code >= 101180 && code <= 101182) return 270.0f;
    if (code == 100893) return male ? 90.0f : -90.0f;
    if (code == 100894) return male ? -90.0f : 90.0f;
    return std::nullopt;
}

// Stays when there is room on the +x side, else steps back by the same distance, straight first
// and then 20 to either side. For kind 0 at x = 0 it tests 42, then tries -42, from where the
// partner's place is 0 again. If no point is walkable, a fixed place is taken.
Vec3 MakeRoom(const CSceneActor& initiator, Vec3 at, int kind) {
    const float room = kind == kCloseKind ? kCloseRoom : kRoom;
    if (initiator.IsWalkable({at.x + room, at.y, at.z})) return at;
    for (const float dz : {0.0f, kSideStep, -kSideStep}) {
        const Vec3 point{at.x - room, at.y, at.z + dz};
        if (initiator.IsWalkable(point)) return point;
    }
    return kind == kCloseKind ? kCloseFallback : kFallback;
}

Vec3 PartnerPlaceOf(Vec3 initiator, int kind, bool partnerMale) {
    float dx = 2;
    if (kind == kCloseKind) dx = kCloseRoom;
    else if (kind >= 1 && kind <= 8) dx = kRoom;
    else if (kind == 15) dx = partnerMale ? -28 : 28;
    else if (kind == 16) dx = partnerMale ? 40 : -40;
    else if (IsOneOf(kind, kSpotKinds)) return kMotionSpot;
    return {initiator.x + dx, initiator.y, initiator.z};
}

bool CHousePairMotion::Start(const std::array<PairFigure, 2>& figures, const InterMotionStart& start) {
    CSceneActor* first = figures[0].actor;
    CSceneActor* second = figures[1].actor;
    // All that can fail is tested before a figure is touched, so a false return leaves both as
    // they were. Play uses the avatars without testing them again.
    if (!first || !second || !first->GetAvatar() || !second->GetAvatar()) return false;
    // Any name other than that of figure 0 makes figure 1 the initiator.
    const uint8_t lead = first->m_szName == start.initiator ? 0 : 1;
    const auto other = static_cast<uint8_t>(1 - lead);
    // A card that names no motion moves nobody: its figures would wait for a motion that never plays.
    const std::optional<int> kind = InterMotionKindOf(start.code, start.variant);
    if (!kind) return false;
    m_nCode = start.code;
    m_nKind = *kind;
    m_bRunning = true;

    CSceneActor& initiator = *figures[lead].actor;
    CSceneActor& partner = *figures[other].actor;
    const bool initiatorMale = figures[lead].male, partnerMale = figures[other].male;

    if (initiator.IsWalking()) initiator.LockPose();
    Pose(lead, initiator, initiatorMale, other, start.code);
    // A woman who starts kind 15 or 16 takes the partner's place, so the pair plays there; the
    // partner is then placed from that point below.
    if (IsOneOf(m_nKind, kSwapKinds) && !initiatorMale) {
        const Vec3 there = partner.GetPosition();
        partner.SetPosition(initiator.GetPosition());
        initiator.SetPosition(there);
    }
    if (IsOneOf(m_nKind, kSpotKinds)) {
        for (uint8_t seat : {lead, other}) {
            CSceneActor& actor = *figures[seat].actor;
            actor.m_fFacing = 0;
            m_seats[seat].moved = true;
            // Saved before the move, as PutBack needs the old place. These kinds alone set moved,
            // so other motions leave the figures where they ended.
            m_seats[seat].position = actor.GetPosition();
            actor.SetPosition(kMotionSpot);
        }
    }
    initiator.SetPosition(MakeRoom(initiator, initiator.GetPosition(), m_nKind));
    Play(lead, initiator, true, initiatorMale, partnerMale);
    // Has to follow Pose, which turned the figure to 270 for the cards of this kind.
    if (m_nKind == 5 && !initiatorMale && partnerMale) initiator.m_fFacing = 90;

    Pose(other, partner, partnerMale, lead, start.code);
    // Reads the initiator's position after MakeRoom, which may have shifted it; placed earlier,
    // the partner could stand at the wrong distance.
    partner.SetPosition(PartnerPlaceOf(initiator.GetPosition(), m_nKind, partnerMale));
    Play(other, partner, false, initiatorMale, partnerMale);
    m_bKeepSpot = true;
    return true;
}

void CHousePairMotion::Pose(uint8_t seat, CSceneActor& actor, bool male, uint8_t other, int32_t code) {
    Seat& pose = m_seats[seat];
    // Read before the card's heading is applied, since EndPose turns an unpaired figure back to
    // this value.
    pose.heading = actor.m_fFacing;
    if (PairsFigures(code)) {
        pose.pairedWith = other;
        m_seats[other].pairedWith = seat;
    }
    if (const std::optional<float> heading = PairHeadingOf(code, male)) actor.m_fFacing = *heading;
    pose.posed = true;
    // Saved before the wings are taken off, so that they come back when the pose ends.
    pose.hold = TakeHoldMarks(actor.m_styles.flags);
    actor.SetAtSeat(true);
}

void CHousePairMotion::Play(uint8_t seat, CSceneActor& actor, bool initiator, bool initiatorMale, bool partnerMale) {
    // Cleared first, so that a missing choice or motion leaves it false and the next Update ends
    // the pose instead of waiting for it.
    m_seats[seat].playing = false;
    const std::optional<PairMotionChoice> choice = PairMotionOf(m_nKind, initiator, initiatorMale, partnerMale);
    if (!choice) return;
    MotionPtr motion = CMotionDb::Get().GetMotion(choice->list, choice->entry, choice->male);
    if (!motion) return;
    actor.GetAvatar()->PlayMotion(std::move(motion), false, choice->blend);
    actor.m_bHeldByScreen = true;
    m_seats[seat].playing = true;
}

void CHousePairMotion::Update(const std::array<CSceneActor*, 2>& actors) {
    if (!m_bRunning) return;
    for (uint8_t seat = 0; seat < m_seats.size(); ++seat) {
        CSceneActor* actor = actors[seat];
        if (!m_seats[seat].posed) continue;
        if (!actor) {
            // Resets the whole seat, moved included, so the return from the spot is skipped for
            // both figures.
            m_seats[seat] = {};
            continue;
        }
        CAvatar* model = actor->GetAvatar();
        // Losing m_bHeldByScreen ends the pose too, so other code can break it off by clearing
        // that flag.
        const bool ended =
            !m_seats[seat].playing || !actor->m_bHeldByScreen || !model || !model->GetMotionPlayer().IsPlaying();
        if (ended) EndPose(seat, *actor);
    }
    // A figure that finishes first gets its marks back at once, but the motion runs on and nobody
    // is moved until the other has finished.
    if (std::ranges::any_of(m_seats, &Seat::posed)) return;
    m_bRunning = false;
    if (!m_seats[0].moved || !m_seats[1].moved) return;
    for (uint8_t seat = 0; seat < m_seats.size(); ++seat) {
        // A figure may have gone after its pose ended; its seat was then not reset, so the null is
        // met here.
        if (actors[seat]) PutBack(seat, *actors[seat]);
    }
}

void CHousePairMotion::EndPose(uint8_t seat, CSceneActor& actor) {
    Seat& pose = m_seats[seat];
    // A paired figure keeps the heading of the dance. The pairing outlasts the pose, until
    // CancelPairing or a reset of the seat.
    if (!pose.pairedWith) actor.m_fFacing = pose.heading;
    RestoreHoldMarks(actor.m_styles.flags, pose.hold);
    actor.SetAtSeat(false);
    actor.m_bHeldByScreen = false;
    pose.posed = false;
    pose.playing = false;
}

void CHousePairMotion::PutBack(uint8_t seat, CSceneActor& actor) {
    if (seat >= m_seats.size() || !m_seats[seat].moved) return;
    // Cleared with the move, so a second call does nothing.
    m_seats[seat].moved = false;
    actor.SetPosition(m_seats[seat].position);
}

void CHousePairMotion::CancelPairing(uint8_t seat) {
    if (seat >= m_seats.size()) return;
    // Pairings are set on both seats and have to go from both. If this comes before the pose ends,
    // EndPose turns the figures back to their saved headings.
    if (const std::optional<uint8_t> other = std::exchange(m_seats[seat].pairedWith, std::nullopt))
        m_seats[*other].pairedWith.reset();
}
