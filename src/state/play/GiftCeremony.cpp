#include "state/play/GiftCeremony.h"

#include <algorithm>

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/dialog/UiScope.h"
#include "2DControl/effects/CtlEffect.h"
#include "avatar/motion/MotionDb.h"
#include "note/keyseq/VQRules.h"
#include "scene/dancer/StageDancer.h"
#include "sound/SoundEffectMgr.h"
#include "state/play/VQFestival.h"
#include "system/InstanceMgr.h"
#include "system/render/CameraMgr.h"

using namespace Ctl2D;

namespace {

constexpr Vec3 kCameraEye{2, 120, -257}, kCameraTarget{15, -22, 187};
/// Motion lists: the stance in the line, the givers' gesture, a reaction to gifts and to none.
constexpr int kLineList = 21, kGiveList = 64, kThanksList = 65, kNoGiftList = 63;
constexpr int kGiftShownSound = 258, kGivingSound = 262, kOwnGiftSound = 260, kNoGiftSound = 263;
constexpr size_t kOwnGiftRows = 6;

size_t LongestOf(const std::vector<std::vector<GiftEntry>>& lists) {
    size_t longest = 0;
    for (const auto& list : lists) longest = std::max(longest, list.size());
    return longest;
}

}  // namespace

CGiftCeremony::CGiftCeremony(const std::vector<GiftEntry>& gifts, std::vector<Member> members, CUiScope& ui,
                             Festival festival)
    : m_members(std::move(members)),
      m_byGiver(m_members.size()),
      m_byReceiver(m_members.size()),
      m_ui(ui),
      m_festival(festival),
      m_pCamera(std::make_unique<CCamera>(kCameraEye, kCameraTarget)) {
    for (const GiftEntry& gift : gifts) {
        for (size_t i = 0; i < m_members.size(); ++i) {
            if (gift.giver == m_members[i].name) m_byGiver[i].push_back(gift);
            if (gift.receiver == m_members[i].name) m_byReceiver[i].push_back(gift);
        }
    }
    m_nLongest = LongestOf(m_byGiver);
    CCameraMgr& cameras = CCameraMgr::Get();
    cameras.SetStageCameraHold(true);
    cameras.ChangeCamera(m_pCamera.get());
    const std::span<const Vec2> places = CeremonyPlaces(m_members.size());
    for (size_t i = 0; i < m_members.size() && i < places.size(); ++i) {
        CStageDancer* dancer = m_members[i].dancer;
        if (!dancer) continue;
        if (MotionPtr motion = CMotionDb::Get().GetRandomMotion(kLineList, dancer->m_bMale)) dancer->PlayLooped(motion);
        dancer->m_vBasePos = {places[i].x, 0, places[i].y};
        dancer->SetFacing(WalkDirection::Down);
        dancer->UpdatePlacement();
    }
    m_ui.ShowCtrl("WinGift");
    m_ui.HideCtrl("NoGift");
    for (size_t row = 0; row < kOwnGiftRows; ++row)
        m_ui.Find<CCtlLabel>(Format("GiftFrom%d", row)).With([](CCtlLabel& label) { label.SetText(""); });
    if (m_festival.windows) {
        const auto [first, second] = m_festival.windows->OpeningEffects();
        if (first) first->Restart();
        m_pOpening = second;
    }
    m_nStamp = LocalTime().Now();
}

bool CGiftCeremony::Step() {
    const ILocalTime& clock = LocalTime();
    switch (m_nStep) {
    case 0:
        if (!clock.HasElapsed(m_nStamp, kOpeningMs)) return false;
        if (m_pOpening && !std::exchange(m_bOpeningStarted, true)) m_pOpening->Restart();
        // An effect that cannot run would never end and hold the ceremony here.
        if (m_pOpening && m_pOpening->CanRun() && !m_pOpening->HasEnded()) return false;
        for (size_t i = 0; i < m_members.size(); ++i) {
            if (m_byGiver[i].empty()) continue;
            PlayOnce(i, kGiveList);
            const GiftKind kind = GiftKindOf(m_byGiver[i].front().code);
            if (kind == GiftKind::None) continue;
            if (m_festival.windows)
                m_festival.windows->ShowGiven(m_members[i].slot, kind, static_cast<int>(m_byGiver[i].size()));
            CSoundEffectMgr::Get().PlaySE(kGiftShownSound);
        }
        m_nStamp = clock.Now();
        m_nStep = 1;
        return false;
    case 1:
        if (!clock.HasElapsed(m_nStamp, kGivingMs)) return false;
        Give();
        return false;
    case 2:
        if (clock.CheckElapsed(m_nStamp, kGiftMs, true)) ShowOwnGift();
        return false;
    case 3:
        if (!clock.HasElapsed(m_nStamp, kReactionMs)) return false;
        React();
        return false;
    case 4:
        if (!clock.HasElapsed(m_nStamp, kReactionMs)) return false;
        m_nStep = -1;
        return true;
    default: return true;
    }
}

void CGiftCeremony::Remove(size_t slot) {
    for (Member& member : m_members) {
        if (member.slot == slot) member.dancer = nullptr;
    }
}

void CGiftCeremony::Give() {
    for (size_t i = 0; i < m_members.size(); ++i) {
        if (m_byGiver[i].empty()) continue;
        CSoundEffectMgr::Get().PlaySE(kGivingSound);
        if (m_festival.windows)
            m_festival.windows->StartGiving(m_members[i].slot, GiftKindOf(m_byGiver[i].front().code));
    }
    m_nLongest = std::max<size_t>(LongestOf(m_byReceiver), 1);
    m_nCounter = 0;
    m_nStamp = LocalTime().Now();
    m_nStep = 2;
}

void CGiftCeremony::ShowOwnGift() {
    for (size_t i = 0; i < m_members.size(); ++i) {
        if (!m_members[i].own) continue;
        const std::vector<GiftEntry>& received = m_byReceiver[i];
        if (m_nCounter < received.size() && m_nCounter < kOwnGiftRows) {
            const GiftEntry& gift = received[m_nCounter];
            m_ui.Find<CCtlLabel>(Format("GiftFrom%d", m_nCounter)).With([&](CCtlLabel& label) {
                label.SetTextF("%s", gift.giver);
            });
            if (m_festival.windows) {
                const std::optional<int> amount =
                    m_festival.showAmounts ? std::optional<int>(gift.amount) : std::nullopt;
                m_festival.windows->ShowOwnGift(m_members[i].slot, m_nCounter, GiftKindOf(gift.code), gift.giver,
                                                amount);
            }
            CSoundEffectMgr::Get().PlaySE(kOwnGiftSound);
        } else if (received.empty()) {
            m_ui.ShowCtrl("NoGift");
            if (m_festival.windows) m_festival.windows->ShowNoGift(m_members[i].slot);
            CSoundEffectMgr::Get().PlaySE(kNoGiftSound);
        }
    }
    if (++m_nCounter < m_nLongest) return;
    // What everybody else was given, counted by kind over their heads.
    for (size_t i = 0; i < m_members.size(); ++i) {
        if (m_members[i].own || !m_members[i].dancer) continue;
        const auto& received = m_byReceiver[i];
        const auto kindA =
            std::ranges::count_if(received, [](const GiftEntry& g) { return GiftKindOf(g.code) == GiftKind::A; });
        const auto kindB =
            std::ranges::count_if(received, [](const GiftEntry& g) { return GiftKindOf(g.code) == GiftKind::B; });
        m_ui.FindOptional<CCtlLabel>(Format("GiftGot%d", i)).With([&](CCtlLabel& label) {
            label.SetText(received.empty() ? std::string("-") : Format("A x%d  B x%d", kindA, kindB));
        });
        if (!m_festival.windows) continue;
        if (received.empty()) m_festival.windows->ShowNoGift(m_members[i].slot);
        else m_festival.windows->ShowReceived(m_members[i].slot, static_cast<int>(kindA), static_cast<int>(kindB));
    }
    m_nStamp = LocalTime().Now();
    m_nStep = 3;
}

void CGiftCeremony::React() {
    for (size_t i = 0; i < m_members.size(); ++i) PlayOnce(i, m_byReceiver[i].empty() ? kNoGiftList : kThanksList);
    m_nStamp = LocalTime().Now();
    m_nStep = 4;
}

void CGiftCeremony::PlayOnce(size_t member, int list) const {
    CStageDancer* dancer = m_members[member].dancer;
    if (!dancer) return;
    if (MotionPtr motion = CMotionDb::Get().GetRandomMotion(list, dancer->m_bMale)) dancer->PlayOnce(motion);
}
