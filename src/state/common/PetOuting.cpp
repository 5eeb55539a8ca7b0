/*
 * Turns the answer about a pet's outing into a notice line or a reward dialog. A happening picks
 * its text by index, while a find becomes a list of rewards in m_pending, which is opened on
 * arrival if the screen is free and otherwise by a later Update. The style decides whether finds
 * queue up, whether money is credited and what counts as busy.
 */
#include "state/common/PetOuting.h"

#include "data/player/PlayerInfoMgr.h"
#include "dialog/lobby/RiskResultDlg.h"
#include "net/msg/Player.h"
#include "system/InstanceMgr.h"

namespace {

constexpr size_t kMostRewards = 5;

constexpr std::string_view kHappenings[] = {
    "您的伙伴终于摆脱了火星人,安全返回! ",
    "您的伙伴与别人打架了，经验值增加 ",
    "您的伙伴在外面结交了新朋友，心情增加了 ",
    "您的伙伴在外遇到了坏人，心情变坏了 ",
    "您的伙伴被火星人抓走了！！回来时容光焕发、酒足饭饱!",
    "您的伙伴被火星人抓走，然后勇敢的挣脱了! ",
    "您的伙伴在网吧玩了会【Tarvio】，心情大好 ",
    "您的伙伴在外打工，经验值增加了",
};

}  // namespace

std::vector<int32_t> PetOutingRewards(const PetOutingNotice& notice) {
    // The dialog has room for five; more would run past it.
    std::vector<int32_t> rewards(notice.items.begin(), notice.items.begin() + static_cast<ptrdiff_t>(std::min(
                                                                                  notice.items.size(), kMostRewards)));
    // The bag takes a place only if one is left: four items and some money give five entries,
    // while five items leave the bag out.
    if (notice.money > 0 && rewards.size() < kMostRewards) rewards.push_back(MoneyBagOf(notice.money));
    return rewards;
}

CPetOuting::CPetOuting(CUiScope& screen, PetOutingStyle style) : CUiComponent(screen), m_style(style) {
    OnMessage(this, &CPetOuting::OnPetOutingResult);
}

void CPetOuting::OnPetOutingResult(const PetOutingNotice& notice) {
    if (notice.result == 0 && notice.kind == PetOutingNotice::kHappening) {
        if (notice.happening >= 0 && notice.happening < std::ssize(kHappenings)) Notice(kHappenings[notice.happening]);
    } else if (notice.result == 0 && notice.kind == PetOutingNotice::kFinds) {
        CPlayerInfo* own = OwnPlayer();
        if (own && m_style.addsMoney) own->Credit(Currency::GCoins, notice.money);
        std::vector<int32_t> rewards = PetOutingRewards(notice);
        if (!rewards.empty()) {
            // Without queueing, a find that still waits is dropped here, so at most one is ever
            // pending.
            if (!m_style.queueFinds) m_pending.clear();
            m_pending.push_back(std::move(rewards));
            if (!IsBusy(m_style.busy)) OpenNext();
        } else if (notice.items.empty() && notice.money == 0) {
            Notice("很遗憾,您的伙伴一无所获,下次努力吧!  ");
        }
    }
    Send(OwnRecordReq{});
}

void CPetOuting::Update() {
    // Arrival tests `busy` but waiting tests `stillBusy`; if neither is set, IsBusy falls back to
    // whether any dialog is open.
    if (!m_pending.empty() && !IsBusy(m_style.stillBusy ? m_style.stillBusy : m_style.busy)) OpenNext();
}

bool CPetOuting::IsBusy(const std::function<bool()>& busy) {
    // The result dialog takes the dialogs' layer: one that waits for its answer would lose it.
    if (Dialogs().IsAwaitingReply()) return true;
    return busy ? busy() : !Dialogs().IsEmpty();
}

// Needs a non-empty m_pending, which both callers ensure; front() on an empty deque is undefined.
void CPetOuting::OpenNext() {
    Open<CRiskResultDlg>(std::move(m_pending.front()));
    m_pending.pop_front();
}
