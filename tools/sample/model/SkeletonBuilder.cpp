/*
 * Collects the bones of a skeleton and writes them as a hierarchy file. A bone is known by its
 * index in m_joints, which parents, Find and the file all use. Write turns the parent links into
 * links to a first child and a next sibling.
 */
#include "sample/model/SkeletonBuilder.h"

#include "system/render/ModelTag.h"

CSkeletonBuilder::CSkeletonBuilder(std::string root, const Vec3& position) {
    Add(std::move(root), -1, position);
}

int CSkeletonBuilder::Add(std::string name, int parent, const Vec3& offset, const Quat& rotation) {
    m_joints.push_back({std::move(name), parent, offset, rotation});
    return static_cast<int>(m_joints.size()) - 1;
}

int CSkeletonBuilder::Find(std::string_view name) const {
    for (size_t i = 0; i < m_joints.size(); ++i) {
        if (m_joints[i].name == name) return static_cast<int>(i);
    }
    ThrowError("CSkeletonBuilder::Find", "no bone %s", name);
}

Matrix CSkeletonBuilder::RestLocal(int bone) const {
    return Matrix::Compose({1, 1, 1}, m_joints.at(bone).rotation, m_joints.at(bone).offset);
}

// Applies the bone's own matrix first, then its parent's, and so on up to the root, whose parent
// -1 ends the recursion.
Matrix CSkeletonBuilder::RestWorld(int bone) const {
    return bone < 0 ? Matrix{} : RestLocal(bone) * RestWorld(m_joints.at(bone).parent);
}

// 0 can mean "none" because the root is nobody's child. If bones 1 and 2 hang on 0, and 3 on 1,
// then bone 1 has first child 3 and next sibling 2.
int CSkeletonBuilder::FirstChild(int parent, int after) const {
    for (size_t i = after + 1; i < m_joints.size(); ++i) {
        if (m_joints[i].parent == parent) return static_cast<int>(i);
    }
    return 0;
}

Bytes CSkeletonBuilder::Write() const {
    const int count = static_cast<int>(m_joints.size());
    CByteWriter out;
    out.WriteFixedText("TarvioHrc", kModelTagSize).I32(count);
    for (int i = 0; i < count; ++i) {
        out.Write(RestLocal(i)).I32(FirstChild(i, 0)).I32(FirstChild(m_joints[i].parent, i));
        out.WriteZeros(12).WriteFixedText(m_joints[i].name, 28);
    }
    return out.Take();
}
