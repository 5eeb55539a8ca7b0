#include "state/play/PlayCast.h"

#include "2DControl/QelUIMgr.h"
#include "avatar/AvatarBuilder.h"
#include "avatar/AvatarPacks.h"
#include "data/player/PlayerInfo.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"
#include "system/render/SceneMgr.h"

namespace {

constexpr uint32_t kGlideMs = 1000;
constexpr float kGlideShare = 0.1f;
constexpr int32_t kLifeMax = 1000;

/// Names over the heads, by team: none, A, B, C.
constexpr Color kTeamNameColors[] = {0xFFFFFECF, 0xFFFFA500, 0xFF4FE400, 0xFF53C8FF};
constexpr int kNameFontHeight = 14;
constexpr Color kNameShadowColor = 0xFF2B2B2B;
/// Centred over the point above the head.
constexpr Rect kNameRect{-60, -24, 60, 0};

}  // namespace

CPlayCast::CPlayCast(int32_t scene, TeamLayout layout, int leaderSlot, std::span<CPlayerInfo* const> seats)
    : m_pStage(std::make_unique<CStageScene>(scene)), m_layout(layout) {
    std::vector<StageSeat> seated;
    for (size_t slot = 0; slot < seats.size() && slot < kSeatCount; ++slot) {
        if (seats[slot]) seated.push_back({static_cast<uint8_t>(slot), seats[slot]->m_byTeam});
    }
    const Seating seating = SeatPlayers(layout, seated, leaderSlot);
    m_leadSlots = seating.leadSlots;

    const CPackScope pack(AvatarPack::kPlayers);
    for (const StartSpot& start : seating.spots) {
        const CPlayerInfo& player = *seats[start.slot];
        auto dancer = std::make_unique<CStageDancer>(player.IsMale(), CreateAvatar(player));
        dancer->m_nTeam = player.m_byTeam;
        dancer->m_nLifeMax = kLifeMax;
        dancer->m_vBasePos = start.spot;
        dancer->PlayIdle();
        m_members.push_back({start.slot, player.m_byTeam, start.row, player.m_szName, std::move(dancer)});
    }
    for (Member& member : m_members) member.dancer->LoadRandomDancePatterns();
}

CPlayCast::~CPlayCast() = default;

void CPlayCast::Link() {
    CSceneNode& root = CSceneMgr::Get().GetRoot();
    root.AddChild(m_pStage->GetNode());
    for (size_t i = 0; i < m_members.size(); ++i) {
        Member& member = m_members[i];
        if (member.dancer->m_pAvatar) root.AddChild(*member.dancer->m_pAvatar);
        member.dancer->ShowTeamRing();
        member.overhead = std::make_unique<Ctl2D::CCtlLabel>();
        member.overhead->Create("", {});
        member.nameLabel = std::make_unique<Ctl2D::CCtlLabel>();
        Ctl2D::CCtlLabel& label = *member.nameLabel;
        label.Create("", kNameRect);
        label.SetText(member.name);
        label.SetTextColor(kTeamNameColors[static_cast<size_t>(member.team) & 3]);
        label.SetFontHeight(kNameFontHeight);
        label.SetBold();
        label.SetAlign(TextFlags::Center);
        label.SetShadow(OutlineKind::Thick, kNameShadowColor);
        // One overlay window for each dancer, which the play screens order by depth.
        member.overhead->AddChild(label);
        if (auto* window = CQelUIMgr::Get().GetSubWindow(static_cast<int>(i))) window->AddChild(*member.overhead);
        member.dancer->m_pNameWindow = CtlHandle<>(member.overhead.get());
    }
}

uint8_t CPlayCast::GetDancerIndex(size_t slot) const {
    for (size_t i = 0; i < m_members.size(); ++i) {
        if (m_members[i].slot == slot) return static_cast<uint8_t>(i);
    }
    return kNoDancer;
}

CStageDancer* CPlayCast::DancerOfSlot(size_t slot) {
    const uint8_t index = GetDancerIndex(slot);
    return index == kNoDancer ? nullptr : m_members[index].dancer.get();
}

void CPlayCast::Remove(size_t slot) {
    const uint8_t index = GetDancerIndex(slot);
    if (index == kNoDancer) return;
    // A glide that names the leaving dancer ends where it is.
    for (auto& glide : m_glides) {
        if (glide && (glide->newLeader == slot || glide->oldLeader == slot)) glide.reset();
    }
    m_members.erase(m_members.begin() + index);
    for (int& lead : m_leadSlots) {
        if (lead == static_cast<int>(slot)) lead = -1;
    }
}

void CPlayCast::Update(int phase) {
    m_pStage->Update();
    for (size_t row = 0; row < m_glides.size(); ++row) StepGlide(row);
    for (Member& member : m_members) {
        member.dancer->UpdateMotion(phase);
        member.dancer->UpdatePlacement();
        member.dancer->UpdateHandTrails();
        member.dancer->UpdateEffects();
    }
}

void CPlayCast::UpdateLeader(std::optional<uint8_t> forcedLeader) {
    const bool free = m_layout == TeamLayout::Free;
    for (size_t row = 0; row < (free ? 1 : 3); ++row) {
        if (m_glides[row]) continue;
        const CStageDancer* current = DancerOfSlot(static_cast<size_t>(std::max(m_leadSlots[row], 0)));
        if (m_leadSlots[row] < 0) current = nullptr;
        int best = current && current->m_nLife > DancerGauges::kLifeFloor ? current->m_nScore : -1;
        int leader = m_leadSlots[row];
        if (forcedLeader && free) {
            leader = *forcedLeader;
        } else {
            for (const Member& member : m_members) {
                const bool candidate = free ? member.dancer->m_nLife > DancerGauges::kLifeFloor
                                            : static_cast<size_t>(member.team) == row + 1;
                if (candidate && member.dancer->m_nScore > best) {
                    best = member.dancer->m_nScore;
                    leader = member.slot;
                }
            }
        }
        CStageDancer* next = DancerOfSlot(static_cast<size_t>(std::max(leader, 0)));
        if (leader == m_leadSlots[row] || leader < 0 || !next) continue;
        const std::span<const Vec3> front = free ? FreeSpots(m_members.size()) : TeamSpots(m_layout, row);
        const bool hadLeader = m_leadSlots[row] >= 0 && DancerOfSlot(static_cast<size_t>(m_leadSlots[row]));
        m_glides[row] = Glide{.newLeader = static_cast<uint8_t>(leader),
                              .oldLeader = hadLeader ? std::optional<uint8_t>(m_leadSlots[row]) : std::nullopt,
                              .newTarget = front.empty() ? next->m_vBasePos : front[0],
                              .oldTarget = next->m_vBasePos,
                              .stamp = LocalTime().Now()};
        m_leadSlots[row] = leader;
        if (m_onMove) {
            m_onMove(m_glides[row]->newLeader, m_glides[row]->newTarget);
            if (m_glides[row]->oldLeader) m_onMove(*m_glides[row]->oldLeader, m_glides[row]->oldTarget);
        }
    }
}

void CPlayCast::StepGlide(size_t row) {
    std::optional<Glide>& glide = m_glides[row];
    if (!glide) return;
    uint32_t stamp = glide->stamp;
    const bool done = LocalTime().CheckElapsed(stamp, kGlideMs, false);
    const auto move = [done](CStageDancer* dancer, const Vec3& target) {
        if (dancer) dancer->m_vBasePos = done ? target : target * kGlideShare + dancer->m_vBasePos * (1 - kGlideShare);
    };
    move(DancerOfSlot(glide->newLeader), glide->newTarget);
    if (glide->oldLeader) move(DancerOfSlot(*glide->oldLeader), glide->oldTarget);
    if (done) glide.reset();
}

void CPlayCast::DrawTrails() const {
    for (const Member& member : m_members) {
        if (!member.dancer->m_bTrailsHidden) member.dancer->DrawHandTrails();
    }
}
