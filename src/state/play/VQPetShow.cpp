/*
 * Prepares the companion's view once, then turns each judged bar into motions for it. The
 * constructor creates the model, frames it, starts an idle motion and leaves the view hidden;
 * showing it is up to other code. React passes the stored pet stage and baby code to
 * PetReactionsOf, which only decides, and hands the resulting list to Play in order. Without the
 * PetShow control or a player, nothing is set up.
 */
#include "state/play/VQPetShow.h"

#include <array>

#include "avatar/AvatarPacks.h"
#include "avatar/CompanionBuilder.h"
#include "avatar/motion/MotionLists.h"
#include "data/player/PlayerInfo.h"
#include "system/files/Pack.h"

using namespace Ctl2D;

namespace {

constexpr int32_t kCatGirl = 1000122, kGirl = 1000123, kSmallFox = 1000125;
constexpr int32_t kFirstTallPet = 1000137, kLastTallPet = 1000140;
constexpr int32_t kFirstFramedPet = 1000145;
/// The two girls grow tall, so their later stages stand smaller.
constexpr std::array<float, 4> kGirlScales = {2.5f, 2.5f, 1.5f, 1.0f};
/// The pets from 1000145 on, by runs of codes counted from there.
struct FramedPets {
    // Both ends are included and count from kFirstFramedPet, so 13 to 14 means the codes 1000158
    // and 1000159.
    int32_t first, last;
    PetShowFrame frame;
};
constexpr PetShowFrame kSmall{{0, -20, 0}, 1.0f, 4.0f};
constexpr FramedPets kFramedPets[] = {
    {0, 12, kSmall},
    {13, 14, {{0, -30, 0}, 1.0f, 2.4f}},
    {15, 19, kSmall},
    {20, 21, {{0, -26, 0}, 1.0f, 3.6f}},
    {22, 22, {{0, -20, 0}, 0.8f, 2.4f}},
};

constexpr int kPerfect = 0, kMiss = 4;
constexpr int kPetCheer = 6, kPetJoy = 5, kPetGrownJoy = 14, kPetSad = 4;
constexpr int kBabyCheer = 1, kBabyJoy = 3, kBabySad = 4;
constexpr int kPetIdle = 6, kGrownPetIdle = 22, kBabyIdle = 1;
constexpr uint8_t kFirstCheer = 2, kFirstJoy = 5, kLastCheer = 5;

}  // namespace

// A code that no branch or run matches keeps the defaults, a zoom of 2.0 and a scale of 2.5. Code
// 1000138 is lifted by -120 and scaled by 2.0; code 1000167 is 22 from the first framed pet and
// gets zoom 0.8 and scale 2.4.
PetShowFrame PetShowFrameOf(int32_t petCode, int growthStage) {
    PetShowFrame frame;
    if (petCode == kCatGirl || petCode == kGirl) {
        if (growthStage >= 1 && growthStage <= 3) frame.scale = kGirlScales[static_cast<size_t>(growthStage)];
    } else if (petCode == kSmallFox) {
        frame.scale = 1.5f;
    } else if (petCode >= kFirstTallPet && petCode <= kLastTallPet) {
        constexpr float kLifts[] = {-140, -120, -120, -160};
        frame.offset = {0, kLifts[petCode - kFirstTallPet], 0};
        frame.scale = 2.0f;
    } else {
        for (const FramedPets& pets : kFramedPets) {
            // A code below 1000145 gives a negative difference here and so matches no run.
            if (petCode - kFirstFramedPet >= pets.first && petCode - kFirstFramedPet <= pets.last) frame = pets.frame;
        }
    }
    return frame;
}

void FitPetShow(CCtlAvtShow* view, const CPetInfo* pet) {
    if (!view || !pet) return;
    const PetShowFrame frame = PetShowFrameOf(pet->m_nKind, pet->m_byStage);
    view->SetViewOffset(frame.offset.x, frame.offset.y, frame.offset.z);
    view->SetViewScale(frame.zoom);
    if (CAvatar* model = view->GetModel()) model->SetScale(frame.scale, frame.scale, frame.scale);
}

// A pet at stage 0 cheers at combos 2 to 5 and is joyful from 5 on, so at exactly 5 both motions
// are listed, the cheer first. A grown pet answers only a Perfect from combo 5 on and ignores a
// miss. Great, Cool and Bad give an empty list.
std::vector<PetShowMotion> PetReactionsOf(int grade, uint8_t combo, std::optional<int> petStage, bool baby) {
    std::vector<PetShowMotion> motions;
    if (grade == kPerfect) {
        // An empty stage does not equal 0, so having no pet skips this branch.
        if (petStage == 0) {
            if (combo >= kFirstCheer && combo <= kLastCheer) motions.push_back({.action = kPetCheer});
            if (combo >= kFirstJoy) motions.push_back({.action = kPetJoy});
        } else if (petStage && combo >= kFirstJoy) {
            motions.push_back({.action = kPetGrownJoy, .stage = *petStage});
        }
        if (baby && combo >= kFirstCheer && combo <= kLastCheer)
            motions.push_back({.baby = true, .action = kBabyCheer});
        if (baby && combo >= kFirstJoy) motions.push_back({.baby = true, .action = kBabyJoy});
    } else if (grade == kMiss) {
        if (petStage == 0) motions.push_back({.action = kPetSad, .blend = false});
        if (baby) motions.push_back({.baby = true, .action = kBabySad, .blend = false});
    }
    return motions;
}

CVQPetShow::CVQPetShow(CUiScope& owner, CPlayerInfo* own) : CUiComponent(owner) {
    m_view = FindOptional<CCtlAvtShow>("PetShow");
    CCtlAvtShow* view = m_view.Get();
    if (!view || !own) return;
    if (CPetInfo* pet = own->GetCurPet()) {
        m_nPetCode = pet->m_nKind;
        m_petStage = pet->m_byStage;
        // The pack is held only for this block, while the model is created and its first motion is
        // set.
        const CPackScope pack(AvatarPack::kPets);
        view->SetLayoutMode(ShowLayout::Companion);
        view->SetModelNode(CreatePetAvatar(*pet));
        FitPetShow(view, pet);
        if (pet->m_byStage != 0) Play({.action = kGrownPetIdle, .stage = pet->m_byStage});
        else Play({.action = kPetIdle});
    }
    // A baby takes the pet's place in the view.
    if (own->m_nBabyCode != kNoBaby && own->m_pBaby) {
        m_nBabyCode = own->m_pBaby->m_nKind;
        const CPackScope pack(AvatarPack::kBabies);
        view->SetLayoutMode(ShowLayout::Companion);
        view->SetModelNode(CreateBabyAvatar(*own->m_pBaby));
        view->SetViewOffset(0, 0, 0);
        view->SetViewScale(2.0f);
        constexpr float kBabyScale = 2.5f;
        if (CAvatar* model = view->GetModel()) model->SetScale(kBabyScale, kBabyScale, kBabyScale);
        Play({.baby = true, .action = kBabyIdle});
    }
    view->SetVisible(false);
}

void CVQPetShow::React(int grade, uint8_t combo) {
    m_lastReactions = PetReactionsOf(grade, combo, m_nPetCode ? m_petStage : std::nullopt, m_nBabyCode != 0);
    for (const PetShowMotion& motion : m_lastReactions) Play(motion);
}

void CVQPetShow::Play(const PetShowMotion& motion) {
    CCtlAvtShow* view = m_view.Get();
    if (!view) return;
    if (motion.baby) {
        const CPackScope pack(MotionPack::kBaby);
        return view->SetBaby(motion.action, m_nBabyCode, true, motion.blend);
    }
    // Stage 0 means the first kind of pet, which has a call of its own without a stage.
    if (motion.stage != 0) view->SetPetWithStage(motion.action, m_nPetCode, true, motion.blend, motion.stage);
    else view->SetPet(motion.action, m_nPetCode, true, motion.blend);
}
