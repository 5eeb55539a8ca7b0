#include "avatar/AvatarBuilder.h"
#include "avatar/AvatarPacks.h"
#include "scene/dancer/StageDancer.h"
#include "system/files/Pack.h"

void CStageDancer::ReplaceAvatar(std::unique_ptr<CAvatar> avatar) {
    if (!avatar) return;
    if (m_pAvatar) {
        if (CSceneNode* parent = m_pAvatar->GetParent()) parent->AddChild(*avatar);
        avatar->m_bVisible = m_pAvatar->m_bVisible;
    }
    // The old model leaves the scene as it goes; until the bones are found again nothing may look at them.
    m_pAvatar = std::move(avatar);
    FindBodyBones();
    m_trails.Rebind(m_pAvatar->GetSkeleton());
    m_trails.Reset();
    // On its spot from the first frame, so that it is not seen at the middle of the stage.
    m_pAvatar->SetRotation(Quat::RotationAxis({0, 1, 0}, ToRadians(m_fFacing)));
    m_pAvatar->SetPosition(m_vBasePos + m_vOffset);
    m_bSpecialMotion = false;
    if (m_pattern.HasEntriesLeft()) StepDancePattern();
    else RestIn(GetRestList());
}

bool CStageDancer::WearPresetOutfit(uint8_t outfit) {
    const CPackScope pack(AvatarPack::kPlayers);
    std::unique_ptr<CAvatar> avatar = CreatePresetAvatar(outfit, m_bMale);
    if (!avatar) return false;
    m_nMotionStyle = outfit;
    ReplaceAvatar(std::move(avatar));
    return true;
}
