/*
 * Builds the extras from a table of files indexed by kind, links them under the scene root and
 * later sets them dancing. CreateBackgroundDancers fills the vector and StartDancerMotions walks
 * it in strides, one group for each elapsed gap, so an extra must be in the vector before its
 * group's turn comes.
 */
#include "scene/stage/BackingDancers.h"

#include "avatar/AvatarPacks.h"
#include "avatar/motion/MotionLists.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"
#include "system/render/SceneMgr.h"

namespace {

constexpr size_t kGroupCount = 3;
constexpr uint32_t kGroupGapMs = 1000;

struct BackingFiles {
    std::string_view skeleton, mesh, motion;
};

/// By BackingKind.
constexpr BackingFiles kFiles[] = {
    {"mdance0001_changjing.hrc", "changjingnan1.msh", "mdance0002_changjing.mot"},
    {"mdance0001_changjing.hrc", "changjingnan2.msh", "mdance0002_changjing.mot"},
    {"wdance0001_changjing.hrc", "changjingnv1.msh", "wdance0001_changjing.mot"},
    {"wdance0001_changjing.hrc", "changjingnv2.msh", "wdance0001_changjing.mot"},
    {"mdance0001_changjing.hrc", "changjingdj.msh", "mdance0001_changjing.mot"},
};

// The kind's value is the index, so kFiles needs a row for each kind, in the enum's order.
const BackingFiles& FilesOf(BackingKind kind) {
    return kFiles[static_cast<size_t>(kind)];
}

void StartDancing(CAvatar& avatar, BackingKind kind) {
    const CPackScope pack(MotionPack::kPlayer);
    avatar.PlayMotion(CResourceMgr::Get().GetMotion(FilesOf(kind).motion), true, true);
}

std::unique_ptr<CAvatar> CreateExtra(const BackingDancerRow& row) {
    const CPackScope pack(AvatarPack::kPlayers);
    std::unique_ptr<CAvatar> avatar = NewAvatar(FilesOf(row.kind).skeleton);
    if (!avatar) return nullptr;
    avatar->SetPart(0, LoadPartMesh(FilesOf(row.kind).mesh));
    if (row.kind == BackingKind::DiscJockey) StartDancing(*avatar, row.kind);
    avatar->SetPosition(row.position);
    avatar->SetRotationAngles(0, row.yaw, 0);
    CSceneMgr::Get().GetRoot().AddChild(*avatar);
    return avatar;
}

}  // namespace

void CBackingDancers::CreateBackgroundDancers(std::span<const BackingDancerRow> rows) {
    // An extra that failed is still stored, as null, so that those behind it keep their index and
    // with it their group.
    for (const BackingDancerRow& row : rows) m_apDancers.push_back({row.kind, CreateExtra(row)});
}

void CBackingDancers::StartDancerMotions() {
    // The count is tested first, so the clock is no longer asked once the last group has started.
    if (m_nDancerStep == kGroupCount || !LocalTime().CheckElapsed(m_tDancerStep, kGroupGapMs, true)) return;
    // Of seven extras, 0, 3 and 6 start first, then 1 and 4, then 2 and 5.
    for (size_t i = m_nDancerStep++; i < m_apDancers.size(); i += kGroupCount) {
        const Extra& extra = m_apDancers[i];
        if (extra.avatar && extra.kind != BackingKind::DiscJockey) StartDancing(*extra.avatar, extra.kind);
    }
}
