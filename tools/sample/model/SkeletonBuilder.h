#pragma once

#include <string>
#include <vector>

#include "base/Bytes.h"
#include "base/Math.h"

/// Makes a ".hrc" file. Bone 0, the root, exists from the start.
class CSkeletonBuilder {
public:
    struct Joint {
        std::string name;
        int parent;  ///< -1 for the root.
        Vec3 offset;
        Quat rotation;
    };

    explicit CSkeletonBuilder(std::string root = "root", const Vec3& position = {});

    /// Gives the new bone's index. `offset` and `rotation` are relative to the parent.
    int Add(std::string name, int parent, const Vec3& offset, const Quat& rotation = {});
    /// Throws if there is no such bone.
    int Find(std::string_view name) const;
    const std::vector<Joint>& Joints() const { return m_joints; }
    /// A bone at rest, in the model's space.
    Matrix RestWorld(int bone) const;

    Bytes Write() const;

private:
    Matrix RestLocal(int bone) const;
    int FirstChild(int parent, int after) const;

    std::vector<Joint> m_joints;
};
