/*
 * Answers the result of a pet's outing with a notice for an adventure, or with a reward dialog for
 * a find. The message handler only queues finds, and Update opens the oldest one when no dialog is
 * up, so even a find that meets a free screen waits for the next Update.
 */
#include "state/common/PetOutings.h"

#include "dialog/lobby/RiskResultDlg.h"
#include "net/msg/Player.h"
#include "system/InstanceMgr.h"

namespace {

constexpr size_t kMostItemsShown = 5;

constexpr std::array<std::string_view, 8> kAdventureTexts = {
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

std::optional<std::vector<int32_t>> PetFindItems(const PetOutingAck& find) {
    std::vector<int32_t> shown(find.items.begin(), find.items.begin() + std::min(find.items.size(), kMostItemsShown));
    // Items come first, so the bag is what gives way: with three items it becomes the fourth
    // entry, with five it is left out.
    if (find.money > 0 && shown.size() < kMostItemsShown) shown.push_back(MoneyBagOf(find.money));
    if (shown.empty()) return std::nullopt;
    return shown;
}

CPetOutings::CPetOutings(CUiScope& screen) : CUiComponent(screen) {
    OnMessage(this, &CPetOutings::OnPetOutingResult);
}

void CPetOutings::Update() {
    if (!m_pending.empty() && Dialogs().IsEmpty()) {
        Open<CRiskResultDlg>(std::move(m_pending.front()));
        m_pending.pop_front();
    }
}

void CPetOutings::OnPetOutingResult(const PetOutingAck& ack) {
    // The outing has changed the pet, so the own record is asked for again.
    Send(OwnRecordReq{});
    // A failed outing shows nothing, but the record request above has already gone out.
    if (ack.result != 0) return;
    if (ack.kind == PetOutingAck::kAdventure) {
        if (ack.adventure >= 0 && static_cast<size_t>(ack.adventure) < kAdventureTexts.size())
            Notice(kAdventureTexts[static_cast<size_t>(ack.adventure)]);
    } else if (ack.kind == PetOutingAck::kFind) {
        if (auto items = PetFindItems(ack)) m_pending.push_back(std::move(*items));
        else if (ack.items.empty() && ack.money == 0) Notice("很遗憾,您的伙伴一无所获,下次努力吧!  ");
    }
}
