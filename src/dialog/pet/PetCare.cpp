// What the player does for the pet on show, and the server's answers: rest, carry, explore, recall, abandon and buying
// an expired pet for good, and the storage and payment answers that come to the window.

#include <algorithm>
#include <cstdint>
#include "base/Math.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlScrollBar.h"
#include "2DControl/dialog/ResultTexts.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/security/SecurityPassword.h"
#include "dialog/pet/PetInfoDlg.h"
#include "dialog/pet/PetRules.h"
#include "net/msg/Pet.h"
#include "net/msg/Player.h"
#include "system/InstanceMgr.h"

namespace {

// Maps the server's result codes to the text shown to the player; the last argument is the text
// for a code that is not listed.
const CResultTexts kStateRefusals({{-1, "状态切换错误"},
                                   {-2, "已有伙伴在探险，不能再携带其他伙伴"},
                                   {-3, "已有伙伴在探险，不能再探险"},
                                   {-4, "未满足探险条件"},
                                   {-5, "没有这样的伙伴"},
                                   {-6, "伙伴过期"},
                                   {-7, "只有携带状态的伙伴才能探险"},
                                   {-8, "行动力全满时才可探险"},
                                   {-9, "处于饥饿的伙伴不能探险"}},
                                  "未知错误。");
// Renewal is refused with codes above zero, while the other three tables hold negative ones.
const CResultTexts kRenewRefusals(
    {{1, "续费失败!"}, {2, "没有这个伙伴"}, {3, "没有过期!"}, {4, "钱不够! "}, {5, "没有这种伙伴"}, {6, "币种不对"}});
const CResultTexts kAbandonRefusals({{-1, "没有这样的伙伴"}, {-2, "伙伴状态不对"}, {-3, "数据库错误"}}, "未知错误。");
const CResultTexts kPaymentRefusals(
    {{-1, "M币不够"}, {-2, "没有这样的伙伴"}, {-3, "伙伴状态不对"}, {-4, "数据库错误"}});

constexpr int32_t kMaxSpaceResult = -2;
constexpr int kScrollPage = 4;

// Blocks input to the dialogs while a request is under way. A refusal handler lifts the block
// itself; after a successful state change it is OnPetListAck that lifts it, once the new list has
// been drawn.
void LockWindow() {
    CQelUIMgr::Get().EnableDialogLayer(false);
}

// The order is the order of m_anStorageCapacity, as the position found here is used as its index:
// 1200 gives index 1 and 1000 gives index 3. Reordering would write capacities to the wrong
// storage.
constexpr int32_t kStorageKinds[] = {1100, 1200, 1300, 1000};

/// The capacity that an expansion of that kind grows; null for another kind.
int32_t* CapacityOf(CPlayerInfo& own, int32_t storage) {
    const auto* kind = std::ranges::find(kStorageKinds, storage);
    if (kind == std::end(kStorageKinds)) return nullptr;
    return &own.m_anStorageCapacity[static_cast<size_t>(kind - std::begin(kStorageKinds))];
}

}  // namespace

void CPetInfoDlg::BindCare() {
    OnClick("gorest", [this] { OnRestClick(); });
    OnClick("takeon", [this] { OnCarryClick(); });
    OnClick("goRisk", [this] { OnExploreClick(); });
    OnClick("callback", [this] { OnRecallClick(); });
    OnClick("yiqi", [this] { OnAbandonClick(); });
    OnClick("xufei", [this] { OnRenewPetClick(); });
    // These four start hidden, while the three state buttons below start enabled.
    for (const char* name : {"claim", "yiqi", "xufei", "callback"}) HideCtrl(name);
    for (const char* name : {"gorest", "takeon", "goRisk"}) EnableCtrl(name);
}

// Common end of rest, carry and explore. Without a pet on show nothing is sent and the window is
// not locked, since no answer would come to unlock it.
void CPetInfoDlg::SendState(PetState state) {
    const CPetInfo* pet = CurrentPet();
    if (!pet) return;
    Send(PetStateReq{pet->m_nCode, state});
    LockWindow();
}

void CPetInfoDlg::OnRestClick() {
    SendState(PetState::Resting);
}

void CPetInfoDlg::OnCarryClick() {
    SendState(PetState::Carried);
}

void CPetInfoDlg::OnExploreClick() {
    if (!CurrentPet()) return;
    // The callback looks the pet up again through SendState, so the request names the pet on show
    // when the player confirms.
    Ask(MessageKind::OkCancel, "确定要让伙伴外出探宝吗？（每次探宝需耗费30分钟） ", [this] { OnExploreConfirm(); });
}

void CPetInfoDlg::OnExploreConfirm() {
    SendState(PetState::Exploring);
}

void CPetInfoDlg::OnRecallClick() {
    Ask(MessageKind::OkCancel, "您的伙伴正在探险,确定召回吗?  ", &CPetInfoDlg::OnRecallConfirm);
}

void CPetInfoDlg::OnRecallConfirm() {
    Send(PetRecallReq{});
}

void CPetInfoDlg::OnAbandonClick() {
    const CPetInfo* pet = CurrentPet();
    if (!pet) return;
    // The code is copied because the question stays open for a while: the pet on show may change,
    // and a new list may replace the record behind the pointer. The request must name the pet that
    // the question named.
    const int32_t id = pet->m_nCode;
    Ask(
        MessageKind::OkCancel, Format("确定要遗弃伙伴%s吗?", pet->m_szName), [this, id] { OnAbandonConfirm(id, true); },
        [this, id] { OnAbandonConfirm(id, false); });
}

// Runs for both answers, because PetInfo has to be enabled again after a refusal too. The lock
// comes only with a confirmed request.
void CPetInfoDlg::OnAbandonConfirm(int32_t pet, bool confirmed) {
    EnableCtrl("PetInfo");
    if (!confirmed) return;
    LockWindow();
    CSecurityPassword::Get().Send(PetAbandonReq{pet});
}

void CPetInfoDlg::OnRenewPetClick() {
    const CPetInfo* pet = CurrentPet();
    if (!pet) return;
    // Copied for the same reason as in the abandon question.
    const int32_t id = pet->m_nCode;
    Ask(MessageKind::OkCancel,
        Format("您的伙伴已到期，花费%dM币，就能永久拥有伙伴%s!", PetRenewalPrice(pet->m_nKind), pet->m_szName),
        [id] { OnRenewPetConfirm(id); });
}

// A static method: its callback holds the pet's code alone and needs no dialog.
void CPetInfoDlg::OnRenewPetConfirm(int32_t pet) {
    CSecurityPassword::Get().Send(PetRenewReq{pet});
}

void CPetInfoDlg::OnPetStatusAck(const PetStatusAck& ack) {
    // The figures are applied only when a carried pet is set to receive them; the page is redrawn
    // either way.
    if (CPlayerInfo* own = OwnPlayer(); own && own->GetCurPet()) own->ApplyPetStatus(ack);
    ShowPetPage(CurrentPet());
}

void CPetInfoDlg::OnStateSwitchAck(const PetStateAck& ack) {
    if (ack.result == 0) {
        // The window stays locked on this path until the list arrives, whereas a refusal unlocks
        // it at once.
        Send(PetListReq{});
        // A pet that goes out takes the baby's place.
        if (CPlayerInfo* own = OwnPlayer(); own && own->m_pBaby) {
            own->m_pBaby.reset();
            own->m_nBabyCode = kNoBaby;
        }
        return;
    }
    kStateRefusals.Show(ack.result);
    CQelUIMgr::Get().EnableDialogLayer(true);
}

void CPetInfoDlg::OnRecallAck(const PetRecallAck& ack) {
    if (ack.result == 0) Send(PetListReq{});
}

void CPetInfoDlg::OnAbandonAck(const PetAbandonAck& ack) {
    CQelUIMgr::Get().EnableDialogLayer(true);
    if (ack.result != 0) return static_cast<void>(kAbandonRefusals.Show(ack.result));
    Send(PetListReq{});
    // The coming list may be shorter, so the old slot could lie past its end. The view returns to
    // slot 0, and if that holds no pet OnPetListAck looks for a carried one.
    m_nCurPet = 0;
}

void CPetInfoDlg::OnRenewPetAck(const PetRenewAck& ack) {
    if (ack.result != 0) return static_cast<void>(kRenewRefusals.Show(ack.result));
    // Nothing is changed locally; the pets and the player's own record are both asked for again.
    Send(PetListReq{});
    Send(OwnRecordReq{});
    Notice(Format("续费成功\n(本次续费使您获得%d知名度)", ack.fame));
}

void CPetInfoDlg::OnExpandAck(const PetExpandAck& ack) {
    // Full storage is the one failure with a notice; the other nonzero results end silently.
    if (ack.result == kMaxSpaceResult) return Notice("已达到最大空间 ");
    if (ack.result != 0) return;
    SetScrollMaximum(ack.capacity);
    Notice(Format("空间扩充至%d栏 ", ack.capacity));
    FindOptional<Ctl2D::CCtlScrollBar>("pet_scroll").With([&](Ctl2D::CCtlScrollBar& scroll) {
        // The range ends one page short of the capacity: 12 slots give 0 to 8. A capacity below 4
        // gives 0, so the range never turns negative.
        scroll.SetRange(0, std::max(SaturatingSub(ack.capacity, kScrollPage), 0));
    });
    if (CPlayerInfo* own = OwnPlayer()) {
        // An unknown storage kind changes no capacity, but the cost is still paid.
        if (int32_t* capacity = CapacityOf(*own, ack.storage)) *capacity = ack.capacity;
        own->Pay(Currency::GCoins, ack.cost);
    }
}

void CPetInfoDlg::OnPetPaymentAck(const PetPaymentAck& ack) {
    if (ack.result == 0) Send(PetListReq{});
    else kPaymentRefusals.Show(ack.result);
    // The server has taken the amount whatever came of it.
    // A senseless amount must not wrap the balance round.
    if (CPlayerInfo* own = OwnPlayer()) {
        // The subtraction is done in 64 bits and then clamped: a balance of 100 less an amount of
        // -2147483648 would be 2147483748, and is stored as 2147483647.
        own->m_nMCoin =
            static_cast<int32_t>(std::clamp<int64_t>(int64_t{own->m_nMCoin} - ack.amount, INT32_MIN, INT32_MAX));
    }
}
