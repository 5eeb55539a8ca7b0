// The page of the pet on show: its view, name, level, bars, skill, expiry and the marks and buttons of its state.

#include <algorithm>

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "avatar/AvatarPacks.h"
#include "avatar/CompanionBuilder.h"
#include "avatar/motion/PetMotionNames.h"
#include "data/hunt/MonsterPlacement.h"
#include "data/player/PetSkillText.h"
#include "dialog/pet/PetGrowth.h"
#include "dialog/pet/PetInfoDlg.h"
#include "dialog/pet/PetRules.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"

using namespace Ctl2D;

namespace {

constexpr Color kNameColor = 0xFF99EFFF, kNameOutline = 0xFF452C8D;
constexpr std::string_view kBlankPicture = "PetInfoDlg\\empty.png";
constexpr int kLevelLabels = 10, kBackPictures = 3;
constexpr int32_t kSecondIdlePet = 1000308;

/// The depth at which a pet of the usual size fills the view; a pet placed farther away is drawn smaller.
constexpr float kViewDepth = 7.5f;
/// The bubble's heights are those of a page whose view reaches this far higher up. A grown pet's bubble stays within
/// the page, at its top.
constexpr float kBubbleBase = 185.0f;
/// Every offset is taken from a pet that stands on the view's floor.
constexpr float kFloorLift = 12.0f;

// `offset` moves the view, `distance` divides kViewDepth to give the view's scale, and `scale`
// enlarges the model itself.
struct PetPlacement {
    Vec3 offset;
    float distance, scale;
};
// A distance of 3 gives a view scale of 7.5 / 3 = 2.5.
constexpr PetPlacement kUsualPlacement{{0, 0, 0}, 3.0f, 1.0f};

PetPlacement PlacementOf(const CPetInfo& pet) {
    if ((pet.m_nKind == PetKind::kCatGirl || pet.m_nKind == PetKind::kGirl) && pet.m_byStage >= 1 &&
        pet.m_byStage <= kLastPetStage)
        return kUsualPlacement;
    // A distance of 2 gives a view scale of 7.5 / 2 = 3.75, and the model is doubled on top of
    // that. The negative y offset belongs to this larger size, so change them together.
    if (pet.m_nKind >= 1000137 && pet.m_nKind <= 1000139) return {{0, -120, 0}, 2.0f, 2.0f};
    if (pet.m_nKind == 1000140) return {{0, -160, 0}, 2.0f, 2.0f};
    return kUsualPlacement;
}

std::string DigitPicture(int digit) {
    return Format("PetInfoDlg\\num\\%d.png", digit);
}

// Clamps to the range that the control itself reports, so BindPage must have set 0 to 100 before.
// A value of 130 then fills the bar to 100, and a negative one empties it.
void SetBar(const CtlHandle<CCtlProgressBar>& bar, int value) {
    bar.With(
        [value](CCtlProgressBar& control) { control.SetPos(std::clamp(value, control.GetMin(), control.GetMax())); });
}

}  // namespace

// Sets up what stays the same for whichever pet is shown: clicks, colours, bar ranges and the
// marks hidden at the start. The other methods of the page rely on it having run, above all on the
// bar ranges.
void CPetInfoDlg::BindPage() {
    OnClick("prev", [this] { OnPrevPet(); });
    OnClick("next", [this] { OnNextPet(); });
    for (int label = 0; label < kLevelLabels; ++label) {
        Find<CCtlLabel>(Format("lev%d", label)).With([](CCtlLabel& control) {
            control.SetTextColor(kNameColor);
            control.SetShadow(OutlineKind::Thin, kNameOutline);
        });
    }
    HideCtrlRange("back", 0, kBackPictures - 1);
    for (const char* bar : {"pro_hunger", "pro_hunger2", "pro_happy", "pro_happy2"}) HideCtrl(bar);
    const std::pair<const char*, Color> barLooks[] = {{"pro_exp", 0xFF045C99},     {"pro_hunger", 0xFFB65100},
                                                      {"pro_hunger2", 0xFFB65100}, {"pro_happy", 0xFF99042B},
                                                      {"pro_happy2", 0xFF99042B},  {"pro_pow", 0xFF198B7A}};
    for (const auto& [name, outline] : barLooks) {
        Find<CCtlProgressBar>(name).With([outline = outline](CCtlProgressBar& bar) {
            bar.SetRange(0, 100);
            bar.SetTextColor(0xFFFFFFFF);
            bar.GetLabel().SetShadow(OutlineKind::Thin, outline);
        });
    }
    for (const char* mark : {"xiedaiing", "resting", "risking", "petbeaway", "guoqi", "Bubble"}) HideCtrl(mark);
    Find<CCtlLabel>("lblGift").With([](CCtlLabel& label) {
        label.SetTextColor(0xFFFFFFFF);
        label.SetShadow(OutlineKind::Thin, 0xFFEC27B7);
    });
    // Stays disabled until TickCarryCountdown finds the remaining time at 0 and enables it.
    DisableCtrl("btnGiftCounter");
    HideCtrl("win_gift_counter");
    for (const char* name : {"time1", "time2"}) Find(name).SetPicture(kBlankPicture);
    for (const char* name : {"elevel1", "elevel", "labelelevel1"}) DisableCtrl(name);
}

// Fills one slot's view with a new avatar, places it and starts its idle action. Monsters take
// their placement from MonsterPlacementOf and leave early; other pets go through PlacePetInView.
void CPetInfoDlg::BuildPetView(const PetView& view, const CPetInfo& pet) const {
    CCtlAvtShow* control = view.Get();
    if (!control) return;
    // CreatePetAvatar gets this copy, so whatever it does to its argument can't reach the caller's
    // record.
    CPetInfo copy = pet;
    // The scope lasts until the method returns, so it covers the avatar creation of both branches.
    const CPackScope pack(AvatarPack::kPets);
    if (pet.m_bMonster) {
        control->Clear();
        control->SetModelNode(CreatePetAvatar(copy));
        // A monster without a placement entry gets neither offset nor scale here. With one, the
        // factor works like a distance: 5 gives a view scale of 7.5 / 5 = 1.5.
        if (const std::optional<MonsterPlacement> placement = MonsterPlacementOf(pet.m_nKind)) {
            control->SetViewOffset(placement->offset.x, placement->offset.y + kFloorLift, placement->offset.z);
            control->SetViewScale(kViewDepth / placement->factor);
        }
        return control->SetPetWithStage(PetAction::kIdle, pet.m_nKind, true, false, pet.m_byStage);
    }
    control->SetModelNode(CreatePetAvatar(copy));
    PlacePetInView(*control, pet);
    const int idle = pet.m_nKind == kSecondIdlePet ? PetAction::kShowIdle : PetAction::kIdle;
    // Kinds below kAngelBear are started without a stage, kinds above kPanda with one. A kind that
    // is neither gets no action from this method.
    if (pet.m_nKind < PetKind::kAngelBear) control->SetPet(idle, pet.m_nKind, true, false);
    else if (pet.m_nKind > PetKind::kPanda) control->SetPetWithStage(idle, pet.m_nKind, true, false, pet.m_byStage);
}

// The model node must already be in the view, because the scale is applied to what GetModel
// returns. Without a model the offset and the view scale are still set.
void CPetInfoDlg::PlacePetInView(CCtlAvtShow& view, const CPetInfo& pet) {
    const PetPlacement placement = PlacementOf(pet);
    view.SetViewOffset(placement.offset.x, placement.offset.y + kFloorLift, placement.offset.z);
    view.SetViewScale(kViewDepth / placement.distance);
    if (CAvatar* model = view.GetModel()) model->SetScale(placement.scale, placement.scale, placement.scale);
}

// Turns the stage's heights into y positions on the page. Stage 0 has text 220, bubble 225 and
// expression 215; the lift is min(185, 215) = 185, which gives 35, 40 and 30. Stage 3 has 80, 85
// and 75; the lift is then 75, which gives 5, 10 and 0, so the face never leaves the page at the
// top.
void CPetInfoDlg::RaiseBubble(int stage) const {
    const BubbleHeights heights = BubbleHeightsForStage(stage);
    const float lift = std::min(kBubbleBase, heights.expression);
    for (const auto& [name, y] : {std::pair{"labeltext", heights.text}, std::pair{"Bubble", heights.bubble},
                                  std::pair{"expre", heights.expression}}) {
        // x is kept and y is set outright rather than shifted, so repeated calls for the same
        // stage change nothing.
        Find(name).With([y = y, lift](CCtlBase& control) { control.SetPosition({control.GetPosition().x, y - lift}); });
    }
}

// Works in two passes: it first puts the buttons, marks and pictures back to a neutral state, then
// ShowState and ShowBars apply this pet's own. A null pet leaves the page as it was. The pet must
// be the one in slot m_nCurPet, as the view is taken from there.
void CPetInfoDlg::ShowPetPage(const CPetInfo* pet) {
    if (!pet) return;
    RaiseBubble(pet->m_byStage);
    m_bCarriedShown = pet->m_state == PetState::Carried;
    // Disabled first and enabled again below just for a pet that has a stage and that MayEvolve
    // accepts, so nothing is left over from the pet shown before.
    DisableCtrl("elevel1");
    HideCtrl("labelelevel1");
    const bool evolved = pet->m_byStage != 0;
    ShowCtrl("WinNormal", !evolved);
    ShowCtrl("WinPetJinghua", evolved);
    if (evolved && PetGrowth::MayEvolve(*pet)) EnableCtrl("elevel1");

    // ShowState disables buttons but enables none, so without this reset a button switched off for
    // one pet would stay off for the next.
    for (const char* button : {"takeon", "goRisk", "gorest"}) EnableCtrl(button);
    for (const char* hidden : {"pro_hunger", "pro_hunger2", "pro_happy", "pro_happy2", "xufei", "claim", "xiedaiing",
                               "resting", "risking", "guoqi", "petbeaway", "callback"})
        HideCtrl(hidden);
    for (const char* name : {"time1", "time2"}) Find(name).SetPicture(kBlankPicture);
    const PetView& view = m_views[static_cast<size_t>(m_nCurPet)];
    // Shown before ShowState, which hides it again for a pet that is away or exploring.
    view.Show();
    ShowCtrl("takeon");
    ShowCtrl("goRisk");

    // A list without pets has hidden them.
    ShowCtrl("pro_exp");
    ShowCtrl("pro_pow");
    for (const char* name : {"petname", "level"}) {
        Find<CCtlLabel>(name).Show().With([](CCtlLabel& label) {
            label.SetTextColor(kNameColor);
            label.SetShadow(OutlineKind::Thin, kNameOutline);
        });
    }
    Find<CCtlLabel>("petname").SetText(pet->m_szName);
    Find<CCtlLabel>("level").SetTextF("level:%2d", pet->m_byLevel);
    for (int label = 0; label < kLevelLabels; ++label) Find(Format("lev%d", label)).SetPicture(kBlankPicture);
    HideCtrlRange("back", 0, kBackPictures - 1);
    const std::string_view skill = PetSkillText(*pet);
    Find<CCtlLabel>("ability").SetText(skill);
    Find<CCtlLabel>("ability1").SetText(skill);
    SetCtrlTip("PetTip", PetExpiryTip(pet->m_szExpiry));

    // Has to follow the reset above, which would otherwise wipe the marks and digits set here.
    ShowState(*pet);
    SetCtrlTip("exp", "伙伴升级所需经验值 ");
    SetCtrlTip("hunger", "饱食度随时间消耗，喂食可以提高饱食度，饱食到0则伙伴不会再获得经验 ");
    SetCtrlTip("happy", "心情值可以提高探险中获取道具的概率，并能加快行动力回复速度 ");
    SetCtrlTip("pow", "探险及打折等行为会消耗行动力，携带伙伴可以恢复行动力 ");
    SetCtrlTip("labab", "伙伴拥有的特殊功能，伙伴等级越高能力越强 ");
    ShowBars(*pet);
}

// Applies the differences of one state to the neutral page that ShowPetPage has prepared. It
// undoes nothing from an earlier state, so it must not be called without that reset.
void CPetInfoDlg::ShowState(const CPetInfo& pet) const {
    const PetView& view = m_views[static_cast<size_t>(m_nCurPet)];
    switch (pet.m_state) {
    case PetState::Away:
        view.Hide();
        for (const char* button : {"takeon", "goRisk", "gorest"}) DisableCtrl(button);
        ShowCtrl("claim");
        ShowCtrl("yiqi");
        HideCtrl("petbeaway");
        break;
    // "goRisk" and "gorest" stay enabled from the reset: a carried pet can be sent off or laid to
    // rest.
    case PetState::Carried:
        DisableCtrl("takeon");
        ShowCtrl("xiedaiing");
        break;
    case PetState::Resting:
        view.Show();
        // An expired pet loses all three buttons, and "xufei" is offered unless it is a monster.
        // An unexpired one at rest keeps "takeon" as its enabled choice of the three.
        if (pet.m_bExpired) {
            for (const char* button : {"takeon", "gorest", "goRisk"}) DisableCtrl(button);
            if (!pet.m_bMonster) ShowCtrl("xufei");
            ShowCtrl("guoqi");
        } else {
            DisableCtrl("gorest");
            ShowCtrl("resting");
            DisableCtrl("goRisk");
        }
        break;
    case PetState::Exploring: {
        DisableCtrl("takeon");
        HideCtrl("goRisk");
        DisableCtrl("gorest");
        ShowCtrl("callback");
        view.Hide();
        ShowCtrl("risking");
        // Two digits: minutes beyond 99 show their last two.
        const int minutes = std::max(m_nExploreMinutes, 0);
        // 137 minutes give 13 % 10 = 3 and then 7, so "37" is shown; 7 minutes give "07". The
        // unset value -1 has been raised to 0 and gives "00".
        Find("time1").SetPicture(DigitPicture(minutes / 10 % 10));
        Find("time2").SetPicture(DigitPicture(minutes % 10));
        break;
    }
    default: break;
    }
}

void CPetInfoDlg::ShowBars(const CPetInfo& pet) const {
    SetBar(Find<CCtlProgressBar>("pro_exp"), PetExpPercent(pet.m_byLevel, pet.m_nExp));
    // Satiety and mood have two bars each, of which one is visible: 30 and above shows the first,
    // 29 and below the one whose name ends in 2. Both are given the value and the tip, so they
    // agree whichever is visible.
    const bool fed = pet.m_wSatiety > 29, glad = pet.m_wMood > 29;
    for (const auto& [name, shown] : {std::pair{"pro_hunger", fed}, std::pair{"pro_hunger2", !fed}}) {
        const auto bar = Find<CCtlProgressBar>(name);
        bar.SetVisible(shown).SetTipText(SatietyTip(pet.m_wSatiety));
        SetBar(bar, pet.m_wSatiety);
    }
    for (const auto& [name, shown] : {std::pair{"pro_happy", glad}, std::pair{"pro_happy2", !glad}}) {
        const auto bar = Find<CCtlProgressBar>(name);
        bar.SetVisible(shown).SetTipText(MoodTip(pet.m_wMood));
        SetBar(bar, pet.m_wMood);
    }
    SetBar(Find<CCtlProgressBar>("pro_pow"), pet.m_wActionPoints);
}

// The page without a pet: the main buttons stay in sight but disabled, and the name, bars, marks
// and views go. ShowPetPage brings the name, level and bars back, but not "prev" and "next".
void CPetInfoDlg::ClearPetPage() {
    for (const char* name : {"petname", "level", "pro_exp", "pro_pow", "prev", "next"}) HideCtrl(name);
    for (const char* name : {"takeon", "goRisk", "gorest", "risking", "yiqi"}) DisableCtrl(name);
    // "goRisk" may have been hidden by the exploring state, so disabling it alone would not bring
    // it back into sight.
    for (const char* name : {"takeon", "goRisk", "yiqi"}) ShowCtrl(name);
    for (const char* name : {"xufei", "claim", "xiedaiing", "resting", "risking", "guoqi", "petbeaway", "callback"})
        HideCtrl(name);
    for (const PetView& view : m_views) view.Hide();
    HideCtrlRange("back", 0, kBackPictures - 1);
}

// Meant to be called again and again with the current time; it draws first and then takes off at
// most one second per call. 125000 ms are drawn as 02:05, and minutes run on past 59, so 3700000
// ms give 61:40.
void CPetInfoDlg::TickCarryCountdown(uint32_t now) {
    if (m_nGiftMsLeft != 0) {
        // A negative remainder, such as the initial -1, is drawn as 00:00. It isn't yet finished:
        // the step below first turns it into 0, and the next call then enables the button.
        const int64_t seconds = std::max<int64_t>(m_nGiftMsLeft, 0) / 1000;
        Find<CCtlLabel>("lblGift").SetTextF("%02d:%02d", static_cast<int>(seconds / 60),
                                            static_cast<int>(seconds % 60));
    } else {
        if (!Find("btnGiftCounter").IsEnabled()) EnableCtrl("btnGiftCounter");
        m_bGiftRunning = false;
    }
    // The unsigned difference stays right across a wrap of the clock.
    if (now - m_dwGiftStamp >= 1000) {
        m_dwGiftStamp = now;
        if (m_nGiftMsLeft != 0) m_nGiftMsLeft = std::max<int64_t>(m_nGiftMsLeft - 1000, 0);
    }
}
