/*
 * Takes the pet through its two kinds of progress, evolving and learning motions. Each starts with
 * a question to the player, sends its request on consent and reports the result when the reply
 * comes. An evolution goes through m_evolution, so a reply that nothing is waiting for is ignored;
 * a motion is requested directly, and its reply is compared with the pet on show by code. After a
 * success both ask for the balances again.
 */
#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/dialog/ResultTexts.h"
#include "avatar/AvatarPacks.h"
#include "base/Format.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/pet/PetCabinet.h"
#include "dialog/pet/PetGrowth.h"
#include "dialog/pet/PetWindow.h"
#include "net/msg/Hall.h"
#include "net/msg/Player.h"
#include "sound/SoundEffectMgr.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"

using namespace Ctl2D;

namespace {

constexpr int kEvolutionSound = 150;
constexpr int kEvolutionEffect = 78;

// An evolution refused for another reason shows nothing.
const CResultTexts kEvolveRefusals(
    {{1, "没有这个伙伴"}, {2, "伙伴已过期，请续费后再进化"}, {3, "未满足进化条件"}, {4, "您的余额不足"}},
    kOtherResultsPassInSilence);
// Learning a motion shows nothing for 5 and the other results that it does not list.
const CResultTexts kLearnRefusals({{1, "没有这个伙伴"},
                                   {2, "您的伙伴已过期，请续费"},
                                   {3, "您的伙伴等级不足，尚不能学习该动作"},
                                   {4, "您的余额不足，学习失败"},
                                   {6, "伙伴已学会该动作，动作可在等待舞台播放"}},
                                  kOtherResultsPassInSilence);

// Hidden as a group before one is shown, so that a picture from an earlier opening does not stay
// beside the new one.
constexpr std::string_view kPreviews[] = {"maonv2", "maonv3", "girl2", "girl3"};

}  // namespace

void CPetCabinet::BindGrowth() {
    OnClick("elevel1", [this] { OnEvolveClick(); });
    OnClick("evolutionok", [this] { OnEvolveConfirm(); });
    OnClick("evolutioncancel", [this] { OnEvolveCancel(); });
    Find("Petevolution").Hide().Disable();
    for (const std::string_view preview : kPreviews) HideCtrl(preview);
    OnMessage(this, &CPetCabinet::OnEvolveAck);
    OnMessage(this, &CPetCabinet::OnLearnMotionAck);
}

// Opens the question with the fee and the preview for the pet's kind and stage. If there is no pet
// or no next step, the label is empty, which also removes the text of an earlier opening. PetInfo
// stays disabled until OnEvolveCancel enables it again.
void CPetCabinet::OnEvolveClick() {
    for (const std::string_view preview : kPreviews) HideCtrl(preview);
    std::string text;
    if (const CPetInfo* pet = m_window.CurrentPet()) {
        if (const auto step = PetGrowth::NextEvolution(pet->m_nKind, pet->m_byStage)) {
            text = Format("伙伴进化需要%dM币，确定要进化吗？", step->fee);
        }
        if (const std::string_view preview = PetGrowth::EvolutionPreview(pet->m_nKind, pet->m_byStage);
            !preview.empty())
            ShowCtrl(preview);
    }
    Find<CCtlLabel>("labelevolution").SetText(text);
    Find("Petevolution").Show().Enable();
    DisableCtrl("PetInfo");
}

void CPetCabinet::OnEvolveConfirm() {
    const CPetInfo* pet = m_window.CurrentPet();
    // Doubles as the closing step of a confirmed evolution, and runs before the check so that the
    // window also goes away when there is no pet.
    OnEvolveCancel();
    if (!pet) return;
    // An evolution costs M coins; while the security password is asked, its dialog is what the player waits on.
    if (m_evolution.Send(PetEvolveReq{pet->m_nCode}) && !m_evolution.IsHeld()) ShowWaiting("请稍候……");
}

void CPetCabinet::OnEvolveCancel() {
    Find("Petevolution").Hide().Disable();
    EnableCtrl("PetInfo");
}

void CPetCabinet::OnEvolveAck(const PetUpdateAck& ack) {
    // A repeated answer would raise the pet again.
    if (!m_evolution.TakeAnswer()) return;
    // The waiting box has no button: whatever the answer, it goes.
    CQelUIMgr::Get().CloseMessageBox();
    if (ack.result != 0) {
        kEvolveRefusals.Show(ack.result);
        return;
    }
    // The stage is stored before the view is rebuilt and the models are shown, so that both work
    // from the evolved pet.
    if (CPetInfo* pet = m_window.CurrentPet()) pet->m_byStage = ack.value;
    {
        // The inner block ends the pack's scope before the views are rebuilt.
        const CPackScope pack(AvatarPack::kPets);
        CSoundEffectMgr::Get().PlaySE(kEvolutionSound);
    }
    m_window.RebuildCurrentPetView();
    ShowPetModels();

    // Play receives the camera's address and the effect goes on after this method returns; being
    // static keeps that address valid.
    static const EffectCamera camera{Matrix::LookAt({0, 0, -1000}, {}, {0, 1, 0}),
                                     Matrix::Ortho(kScreenWidth, kScreenHeight, 100, 10000)};
    m_evolutionEffect.Stop();
    m_evolutionEffect.SetTransform({-35, 10, 0}, {0, 0, 0}, {50, 50, 50});
    m_evolutionEffect.Play(kEvolutionEffect, EffectClass::Always, EffectPass::Overlay, &camera);
    DisableCtrl("elevel1");
    Send(BalancesReq{});
}

// Checks level and learned motions on the client first, so that a request which is bound to be
// refused is answered with a notice at once.
void CPetCabinet::AskToLearn(int slot) {
    const CPetInfo* pet = m_window.CurrentPet();
    const int index = m_nMotionStart + slot;
    const PetGrowth::Motion* motion = PetGrowth::FindMotion(index);
    if (!pet || !motion) return;
    if (pet->m_byLevel < motion->level) {
        Notice("您的伙伴等级不足，尚不能学习该动作");
        return;
    }
    // One bit for each motion, lowest first, with room for indices 0 to 31. With a mask of 10
    // (binary 1010), index 3 gives 10 >> 3 = 1, already learned, while index 2 gives 10 >> 2 = 2,
    // whose lowest bit is 0, not learned. The unsigned cast makes the shift bring in zeros even
    // when the top bit is set.
    if ((static_cast<uint32_t>(pet->m_nLearnedMotions) >> index & 1) != 0) {
        Notice("伙伴已学会该动作，动作可在等待舞台播放");
        return;
    }
    m_nMotionSlot = slot;
    const std::string_view name = PetGrowth::MotionName(*motion, pet->m_nKind);
    std::string text =
        Format("使您的伙伴在等待舞台中做出各种可爱动作\n确定要给“%s”学习“%s”动作吗？", pet->m_szName, name);
    // The bear and the panda learn for nothing, and their question names no fee.
    if (PetGrowth::LearnsForFee(pet->m_nKind))
        text += Format("\n学费为%d M币", PetGrowth::MotionFee(*motion, pet->m_nKind));
    // Fixed before the question is shown and copied into its handler, so scrolling or changing the
    // pet while the box is open does not alter what is learned or by whom.
    const PetMotionLearnReq request{pet->m_nCode, static_cast<uint8_t>(index)};
    Ask(MessageKind::OkCancel, text, [this, request] { OnLearnMotionConfirm(request); });
}

void CPetCabinet::OnLearnMotionConfirm(const PetMotionLearnReq& request) {
    Send(request);
}

void CPetCabinet::OnLearnMotionAck(const PetMotionLearnAck& ack) {
    if (ack.result != 0) {
        kLearnRefusals.Show(ack.result);
        return;
    }
    const CPetInfo* pet = m_window.CurrentPet();
    std::string text = "您的伙伴：";
    // Another pet may be on show by now; its name is then left out rather than credited with the
    // motion.
    if (pet && pet->m_nCode == ack.pet) text += pet->m_szName;
    text += "已经学会了动作：";
    if (const PetGrowth::Motion* motion = PetGrowth::FindMotion(ack.value)) text += motion->name;
    Notice(text);
    // The learned mask is not changed here. The new pet list has to bring it, and until then
    // AskToLearn still sees the old one.
    m_window.RequestPetList();
    Send(BalancesReq{});
}
