#pragma once

#include "base/Math.h"
#include "system/files/Resource.h"
#include "system/render/MotionPlayer.h"

#include <memory>
#include <string>
#include <vector>

struct BonePose {
    Vec3 scale{1, 1, 1};
    Quat rotation;
    Vec3 translation{0, 0, 0};
};

struct Bone {
    std::string name;
    Matrix local;         ///< From the file, until a motion overwrites it.
    Matrix world;         ///< What meshes draw with.
    Vec3 scale{1, 1, 1};  ///< The owner's to set. It does not reach the bone's children.
    bool mirrored = false;

    // The base pose adapts a motion that was made for another skeleton.
    BonePose base;
    BonePose previousBase;  ///< Where a cross-fade started.
    BonePose currentBase;
    BonePose previous;  ///< Where a cross-fade started.
    BonePose result;
};

/// A skeleton, from a ".hrc" file. Each model poses a copy of its own, on one thread at a time.
class CHierarchyRes final : public IResource, public std::enable_shared_from_this<CHierarchyRes> {
public:
    CHierarchyRes() = default;
    CHierarchyRes(const CHierarchyRes&) = delete;
    CHierarchyRes& operator=(const CHierarchyRes&) = delete;

    /// A private copy in the current pose, with an idle motion player. It keeps the cached skeleton that it comes from
    /// in the cache.
    std::shared_ptr<CHierarchyRes> Acquire() const;

    /// Letter case counts. Null if there is none.
    Bone* FindBone(std::string_view name);
    /// Never empty once loaded; the first is the root.
    std::span<Bone> GetBones() { return m_bones; }
    std::span<const Bone> GetBones() const { return m_bones; }
    CMotionPlayer& GetMotionPlayer() { return m_player; }

    /// Works out every bone's world matrix under `parent`.
    void UpdateBones(const Matrix& parent);
    /// Keeps the pose for a cross-fade to start from.
    void SavePose();
    /// Sets the base pose from a matrix for each bone; a bone without one gets none.
    void ResetPose(std::span<const Matrix> base = {});
    bool IsPosed() const { return m_bPosed; }
    void MarkPosed() { m_bPosed = true; }

private:
    struct Link {
        uint32_t bone;
        uint32_t parent;
    };
    /// Every bone below the root, parents first.
    using Links = std::vector<Link>;

    void Parse(std::span<const uint8_t> bytes, const ResourceLoad& load) override;

    std::vector<Bone> m_bones;
    Links m_links;
    CMotionPlayer m_player{*this};
    bool m_bPosed = false;
    std::shared_ptr<const CHierarchyRes> m_pSource;  ///< Keeps the cached skeleton alive for later copies.
};
