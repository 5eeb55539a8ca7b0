// An avatar's skeleton: its shape, its motions and what hangs on its bones.

#include <algorithm>

#include "avatar/Avatar.h"
#include "avatar/BoneNames.h"
#include "avatar/motion/MotionDb.h"
#include "system/render/MotionRes.h"
#include "system/render/SceneMath.h"

namespace {

// How much of a change in body size reaches each group of bones.
constexpr float kHeadGrowth = 0.27252749f;
constexpr float kBulkGrowth = 1.9128205f;

constexpr std::string_view kBulkBones[] = {
    "Bip01_Pelvis", "Bip01_Spine",  "Bip01_Neck",       "Bip01_L_Thigh",    "Bip01_R_Thigh",
    "Bip01_L_Calf", "Bip01_R_Calf", "Bip01_L_UpperArm", "Bip01_R_UpperArm",
};
constexpr std::string_view kFrameBones[] = {
    "Bip01_Spine1",     "Bip01_L_Clavicle", "Bip01_L_Forearm", "Bip01_L_Hand",
    "Bip01_R_Clavicle", "Bip01_R_Forearm",  "Bip01_R_Hand",
};

// Accessories are modelled upright and standing on the floor, while a bone's x axis runs along the bone.
constexpr Vec3 kPivot{6.911f, 0, 0.092f};
// These three are the floor point in the axes of the bone that carries the accessory, so x counts
// along the bone: -38 lies 38 units back from the upper spine.
constexpr Vec3 kFloorFromWomansSpine{-38, 0, 1};
constexpr Vec3 kFloorFromMansSpine{-40, 0, -1};
constexpr Vec3 kFloorFromPelvis{-35, 0, -3.5f};

// A quarter turn back about z, which takes the model's upright y axis onto the bone's x axis.
Quat AlongBone() {
    return Quat::RotationYawPitchRoll(0, 0, -kPi / 2);
}

// The left factor of a product acts first: a half turn about the vertical, then the piece's own
// angles, then the turn onto the bone. The angles are stored as pitch, yaw, roll but passed as
// yaw, pitch, roll, hence y before x.
Quat TurnedAlongBone(const Vec3& angles) {
    return Quat::RotationYawPitchRoll(kPi, 0, 0) * Quat::RotationYawPitchRoll(angles.y, angles.x, angles.z) *
           AlongBone();
}

// The difference from the pivot has its z negated. An offset of zero therefore gives (-6.911, 0,
// 0.092).
Matrix OnHead(const HeadAttachment& head) {
    const Vec3 offset = head.offset - kPivot;
    return Matrix::Compose(head.scale, TurnedAlongBone(head.angles), {offset.x, offset.y, -offset.z});
}

// PlaceAttachedModels calls this only when m_wearerSex is set, so whatever is not Woman is Man
// here. A woman's piece lands at (-38 - 6.911, 0, 1 - 0.092) = (-44.911, 0, 0.908).
Matrix OnSpine(const CAvatar& model) {
    const Vec3 floor = model.m_wearerSex == AccessorySex::Woman ? kFloorFromWomansSpine : kFloorFromMansSpine;
    return Matrix::Compose({1, 1, 1}, TurnedAlongBone({}), floor - kPivot);
}

// Both sexes count: a woman's item, or any item on a man, is lowered, and every other pairing sits
// at the bone's origin. The pivot plays no part here.
Matrix OnPelvis(const CAvatar& model) {
    const bool lowered = model.m_itemSex == AccessorySex::Woman || model.m_wearerSex == AccessorySex::Man;
    return Matrix::Compose({1, 1, 1}, AlongBone(), lowered ? kFloorFromPelvis : Vec3{});
}

// An empty name becomes a null motion, which PlayMotion ignores, so the avatar goes on with what
// it was playing.
MotionPtr LoadMotion(std::string_view name) {
    return name.empty() ? nullptr : CResourceMgr::Get().GetMotion(name);
}

}  // namespace

// The scales are assigned, not multiplied, so a second call replaces the first instead of adding
// to it. The x factor stays 1 because x runs along the bone: a build changes thickness, not bone
// length.
void CAvatar::SetBodyShape(float size) {
    const auto scaleBone = [this](std::string_view name, const Vec3& scale) {
        if (Bone* bone = FindBone(name)) bone->scale = scale;
    };
    // Size 1.1 gives a bulk of 1 + 0.1 * 1.9128 = 1.19, against 1.1 for the frame bones and about
    // 1.03 for the head. The bulk stays positive only for sizes above about 0.48.
    const float bulk = 1 + (size - 1) * kBulkGrowth;
    scaleBone(BoneName::kHead, {1, 1 + (size - 1) * kHeadGrowth, 1});
    for (std::string_view name : kBulkBones) scaleBone(name, {1, bulk, bulk});
    for (std::string_view name : kFrameBones) scaleBone(name, {1, size, size});
}

// How far the head lies from the avatar's origin depends on the current pose, so the avatar is
// posed twice: once with its origin on the point to measure that distance, then moved back by it.
void CAvatar::SetHeadPosition(const Vec3& point) {
    SetPosition(point);
    Placement world{GetScale(), point, GetRotation()};
    // Combines the local transform with the parent's by hand, in the order scale, rotate, move,
    // because the world placement is needed at once.
    if (const CSceneNode* parentNode = GetParent()) {
        const Placement& parent = parentNode->GetWorld();
        world.scale = MultiplyVec3(world.scale, parent.scale);
        world.rotation = world.rotation * parent.rotation;
        world.position = Rotate(MultiplyVec3(point, parent.scale), parent.rotation) + parent.position;
    }
    const auto pose = [&] {
        SetWorld(world);
        GetSkeleton().UpdateBones(GetWorldMatrix());
    };
    pose();
    if (const Bone* head = FindBone(BoneName::kHead)) {
        // If the head comes out 160 above the origin, the origin moves down by 160 and the head
        // meets the point. The bones must then be worked out again, as they still hold the first
        // pose.
        world.position -= head->world.Position() - world.position;
        pose();
    }
}

void CAvatar::PlayMotion(std::shared_ptr<const CMotionRes> motion, bool loop, bool blend, float start, float end,
                         std::optional<RetargetPair> retarget) {
    if (!motion) return;
    // Stays empty without a retarget pair, and the motion then plays without correction matrices.
    std::span<const Matrix> base;
    if (retarget) base = CResourceMgr::Get().GetRetargetMatrices(retarget->from, retarget->to);
    GetMotionPlayer().SetLoop(loop);
    GetMotionPlayer().Play(std::move(motion), blend, start, end, base);
    // The trails belong to one motion, so a caller that wants them must set the flags after this
    // call.
    m_motionFlags = {};
}

void CAvatar::PlayPetMotion(int action, int32_t petCode, int level, bool loop, bool blend, int variant) {
    PlayMotion(LoadMotion(CMotionDb::Get().GetPetMotionName(action, petCode, level, variant)), loop, blend);
}

void CAvatar::PlayPetPartnerMotion(int action, int32_t petCode, int level, bool loop, bool blend, bool male) {
    PlayMotion(LoadMotion(CMotionDb::GetPetPartnerMotionName(action, petCode, level, male)), loop, blend);
}

void CAvatar::AttachChild(CSceneNode& node, Vec2 offset) {
    // MoveFollowers uses the root bone without a check, and relies on no follower being listed
    // unless this bone exists.
    if (!FindBone(BoneName::kRoot)) return;
    AddChild(node);
    node.SetAbsolute(true);
    // Attaching a node again replaces its offset instead of listing it twice.
    std::erase_if(m_followers, [&](const Follower& follower) { return follower.node == &node; });
    m_followers.push_back({&node, offset});
}

void CAvatar::MoveFollowers() {
    if (m_followers.empty()) return;
    // A follower may have been deleted, so only its address is looked at until it is found among the children.
    const auto children = GetChildren();
    std::erase_if(m_followers, [&](const Follower& follower) {
        return std::find(children.begin(), children.end(), follower.node) == children.end();
    });
    // For a body at (10, 95, 20), an offset of (30, -5) puts the node at x 40 and z 15; the
    // offset's y counts along z.
    const Vec3 body = FindBone(BoneName::kRoot)->world.Position();
    for (const auto& [node, offset] : m_followers) {
        node->SetPosition({body.x + offset.x, node->GetPosition().y, body.z + offset.y});
    }
}

// m_attachedModels owns the model and the scene tree only refers to it. The returned pointer stays
// good when the vector grows, since only the owning pointers move. The model is absolute because
// PlaceAttachedModels gives it a complete world matrix.
CAvatar* CAvatar::Attach(std::unique_ptr<CAvatar> model) {
    if (!model) return nullptr;
    model->SetAbsolute(true);
    AddChild(*model);
    return m_attachedModels.emplace_back(std::move(model)).get();
}

void CAvatar::AttachWingModel(std::unique_ptr<CAvatar> model) {
    // The old model is deleted before the new one is attached. A null `model` thus simply removes
    // the wings.
    std::erase_if(m_attachedModels, [this](const auto& attached) { return attached.get() == m_pWingModel; });
    m_pWingModel = Attach(std::move(model));
}

void CAvatar::AttachTailModel(std::unique_ptr<CAvatar> model) {
    if (model) m_pTailModel = Attach(std::move(model));
}

void CAvatar::ReleaseAttachedModels() {
    // Cleared together with the owners, so that neither pointer outlives its model.
    m_pWingModel = m_pTailModel = nullptr;
    m_attachedModels.clear();
}

// Needs this frame's bone matrices. The tests are not exclusive: each later match overwrites the
// matrix, so the pelvis wins over the spine and the spine over the head. If a bone is missing, the
// earlier placement stands.
void CAvatar::PlaceAttachedModels() {
    for (const auto& model : m_attachedModels) {
        const auto place = [&](std::string_view name, const Matrix& onBone) {
            if (const Bone* bone = FindBone(name)) model->SetExternalMatrix(onBone * bone->world);
        };
        if (model->m_bHeadEarModel) place(BoneName::kHead, OnHead(m_headAttachment));
        if (model->m_wearerSex != AccessorySex::None) place(BoneName::kUpperSpine, OnSpine(*model));
        if (model->m_itemSex != AccessorySex::None) place(BoneName::kPelvis, OnPelvis(*model));
    }
}
