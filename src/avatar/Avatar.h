#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "avatar/AvatarSlots.h"
#include "avatar/effect/ItemEffectTable.h"
#include "system/effect/EffectHandle.h"
#include "system/render/ModelNode.h"
#include "system/render/ResourceMgr.h"
#include "system/render/TextureMgr.h"

class CPlayerInfo;

/// Lets one body play a motion that was made for another; see CResourceMgr::GetRetargetMatrices.
struct RetargetPair {
    BaseSkeleton from, to;
};

/// Where a pet carries its head piece.
struct HeadAttachment {
    Vec3 offset;
    Vec3 angles;  ///< Pitch, yaw and roll in radians.
    Vec3 scale;
};

/// Whom an accessory model is worn by, or was made for.
enum class AccessorySex { None, Woman, Man };

/// Every character model: players, pets, babies, elves, customers, even house plants. Up to 20 part meshes share its
/// skeleton, the effects of worn items follow its bones, and so do accessory models, which are avatars themselves.
///
/// AvatarBuilder.h and CompanionBuilder.h make them. Names are looked up in the calling thread's pack; what cannot be
/// loaded, and a slot or tone that does not exist, is passed over. A loader thread may build one; afterwards it is the
/// main thread's. `m_bVisible` hides it with its accessories.
class CAvatar final : public CModelNode, public IRenderable {
public:
    static constexpr int kToneCount = 5;
    static constexpr int kFaceCount = 16;
    static constexpr int kPresetOutfitCount = 6;

    explicit CAvatar(const CHierarchyRes& skeleton);
    ~CAvatar() override;

    void Update() override;
    /// Queues the parts in the scene.
    void Submit() override;
    /// Draws the parts at once, without the accessory models.
    void RenderParts();

    // Parts. A null mesh empties the slot; `scroll` makes the part's texture flow.

    /// Also starts the effect of the item `code`, for a UI view, or stops the slot's effect if the item has none.
    void SetPart(size_t slot, std::shared_ptr<CMeshRes> mesh, bool scroll = false, int32_t code = 0);
    /// The dress table's mesh of `code`; effects are left alone.
    void SetPartByItem(size_t slot, int32_t code, bool scroll = false);
    /// For companions, whose slots mean other things; effects are left alone.
    void SetPlainPart(size_t slot, std::shared_ptr<CMeshRes> mesh, bool scroll = false);
    /// Null for an empty slot.
    CModelInstance* GetPart(size_t slot) const { return slot < m_pParts.size() ? m_pParts[slot].get() : nullptr; }
    /// Takes off everything: parts, textures and accessory models. Effects stop but keep their codes.
    void ReleaseParts();
    /// Leaves the players' pack selected.
    void WearPresetOutfit(int outfit, bool male);
    void SetDefaultBodyParts(const CPlayerInfo& player);
    void DisableCulling();
    void SetTintColor(Color color);
    void ClearTintColor();
    /// Whether the camera's ray through the pixel meets a part; see CMeshRes::Pick.
    bool HitTest(int x, int y, const Matrix* world = nullptr) const;
    static constexpr int GetPickCount() { return 6; }

    // Skin and face.

    void SetSkinTone(int tone, bool male);
    /// Face 0 is the plain one; showing it also loads the others, so that none has to be read during play.
    void SetFaceTexture(int tone, int face, bool male);
    /// After SetFaceTexture: shows the same picture on a worn expression.
    void ShowExpressionFace(const CPlayerInfo& player, int face);
    /// On the part's first material. An empty name does nothing.
    void SetPartTexture(size_t slot, std::string_view name);
    /// Loads the blink pictures, sets both blink flags and begins with open eyes.
    void StartBlinking(int tone, bool male);
    void ReleaseBlinkTextures();

    // Body and motion.

    /// Null if the skeleton has no such bone.
    Bone* FindBone(std::string_view name) { return GetSkeleton().FindBone(name); }
    /// 1 is the build that the meshes were made with.
    void SetBodyShape(float size);
    /// Poses the avatar so that its head bone lies on `point`, until its transform is next worked out.
    void SetHeadPosition(const Vec3& point);
    /// See CMotionPlayer::Play. A null motion changes nothing; any other clears m_motionFlags.
    void PlayMotion(std::shared_ptr<const CMotionRes> motion, bool loop = true, bool blend = false, float start = 0,
                    float end = 0, std::optional<RetargetPair> retarget = {});
    /// The motion database names these two; the caller selects the pack.
    void PlayPetMotion(int action, int32_t petCode, int level, bool loop, bool blend, int variant = 0);
    void PlayPetPartnerMotion(int action, int32_t petCode, int level, bool loop, bool blend, bool male);

    // What hangs on the avatar.

    /// Makes `node` follow the body over the floor at its own height, `offset` (x, z) away, for as long as it is a
    /// child. It is borrowed, unless it has been handed to AddChild before. Nothing happens without a root bone.
    void AttachChild(CSceneNode& node, Vec2 offset = {});
    /// The first attachment: wings, or a pet's head piece. It replaces the one before.
    void AttachWingModel(std::unique_ptr<CAvatar> model);
    /// The second attachment: a tail or an upper-arm piece. An earlier one stays on the body.
    void AttachTailModel(std::unique_ptr<CAvatar> model);
    CAvatar* GetWingModel() const { return m_pWingModel; }
    CAvatar* GetTailModel() const { return m_pTailModel; }
    std::span<const std::unique_ptr<CAvatar>> GetAttachedModels() const { return m_attachedModels; }
    void ReleaseAttachedModels();
    void SetHeadAttachment(const HeadAttachment& attachment) { m_headAttachment = attachment; }

    // Item effects.

    /// Remembers `code` for the slot if the item has an effect there; otherwise false, and the old code stays.
    bool AssignEffectSlot(int32_t code, size_t slot);
    /// Restarts the effect of the slot's code, and starts the partner badge. `propBone` moves the effects of hand-held
    /// items to the prop's own bone.
    void StartItemEffect(bool inUiView, size_t slot, bool propBone = false);
    /// Of all slots.
    void StartItemEffects(bool inUiView);
    void StopItemEffects();
    /// Also forgets their codes.
    void ResetItemEffects();
    CEffectHandle& GetEffectHandle(size_t index) { return m_effectHandles.at(index); }

    // Written by the builders and the screens.

    std::array<int32_t, PartSlot::kBodyCount> m_bodyPartCodes{};
    int32_t m_extraItemCode;                                  ///< The partner card, or kNoItem.
    std::array<int32_t, EffectSlot::kCount> m_effectCodes{};  ///< 0 is none.
    PoseFlags m_itemFeatureFlags;
    bool m_bHasBlink = false;  ///< Clearing either flag freezes the face as it is.
    bool m_bBlinkOn = false;
    std::array<bool, 2> m_motionFlags{};  ///< The hand trail and the item trail of the running motion.

    // Where an accessory model is carried; the last that is set decides.

    bool m_bHeadEarModel = false;                   ///< On the head.
    AccessorySex m_wearerSex = AccessorySex::None;  ///< On the upper spine.
    AccessorySex m_itemSex = AccessorySex::None;    ///< On the pelvis.

private:
    struct Follower {
        CSceneNode* node;
        Vec2 offset;
    };

    void Render() override { RenderParts(); }
    CModelInstance* ReplacePart(size_t slot, std::shared_ptr<CMeshRes> mesh);
    bool WearPart(size_t slot, std::shared_ptr<CMeshRes> mesh, bool scroll);

    void LoadSkinTextures(int tone, int face, bool male);
    void ApplySkinTextures(size_t slotCount, bool male);
    void ReleaseSkinTextures();
    void UpdateBlink();

    CAvatar* Attach(std::unique_ptr<CAvatar> model);
    void MoveFollowers();
    void PlaceAttachedModels();

    void StopSlotEffect(size_t slot);
    void UpdateItemEffects();
    void PlaceEffect(const EffectSpot& spot);
    bool IsGuardOpen(std::optional<size_t> guard) const { return !guard || m_effectCodes[*guard] != 0; }

    std::array<std::unique_ptr<CModelInstance>, PartSlot::kCount> m_pParts;

    std::vector<CTextureRef> m_skinTextures;
    std::vector<CTextureRef> m_faceTextures;  ///< Held only to keep them loaded.
    std::array<CTextureRef, PartSlot::kCount> m_partTextures;
    std::vector<CTextureRef> m_blinkTextures;
    std::array<uint32_t, 4> m_blinkPeriods{};
    size_t m_blinkIndex = 0;
    uint32_t m_blinkStamp = 0;

    std::vector<Follower> m_followers;
    std::vector<std::unique_ptr<CAvatar>> m_attachedModels;
    CAvatar* m_pWingModel = nullptr;
    CAvatar* m_pTailModel = nullptr;
    HeadAttachment m_headAttachment;

    std::array<CEffectHandle, EffectSlot::kCount> m_effectHandles;
    bool m_bInUiView = false;
    bool m_bPropBone = false;
    EffectSteering m_steering;
};

/// Null without a skeleton.
std::unique_ptr<CAvatar> NewAvatar(const std::shared_ptr<CHierarchyRes>& skeleton);
std::unique_ptr<CAvatar> NewAvatar(std::string_view skeletonFile);
/// The mesh of that name; null, without a report, for an empty name.
std::shared_ptr<CMeshRes> LoadPartMesh(std::string_view name);
