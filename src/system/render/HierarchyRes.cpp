/*
 * Reads a skeleton and works out where its bones are. Parse turns the file's first-child and
 * next-sibling indices into a flat list of links, which UpdateBones walks once, without recursion,
 * to turn local matrices into world ones. Acquire gives a model bones and links of its own to
 * pose, and ties them to the cached skeleton.
 */
#include "system/render/HierarchyRes.h"

#include <algorithm>

#include "base/Bytes.h"
#include "system/render/ModelTag.h"
#include "system/render/SceneMath.h"

namespace {

constexpr size_t kBoneRecordSize = 112;
constexpr size_t kUnusedSize = 12;
constexpr size_t kNameSize = 28;

}  // namespace

void CHierarchyRes::Parse(ByteView bytes, const ResourceLoad&) {
    CByteReader in(bytes);
    in.Skip(kModelTagSize);
    m_bones.assign(in.CheckCount(in.I32(), kBoneRecordSize), {});
    Require(!m_bones.empty(), "a skeleton without bones");

    std::vector<uint32_t> firstChild;
    std::vector<uint32_t> nextSibling;
    for (Bone& bone : m_bones) {
        bone.local = in.Read<Matrix>();
        firstChild.push_back(in.U32());
        nextSibling.push_back(in.U32());
        in.Skip(kUnusedSize);
        bone.name = in.ReadFixedText(kNameSize);
    }

    m_links.clear();
    std::vector<bool> linked(m_bones.size());
    // Index 0 ends a chain, as the root is nobody's child. Marking the bones makes a loop or a
    // second parent fail here; without that, a loop would keep the list growing for ever.
    const auto linkChildren = [&](uint32_t parent) {
        for (uint32_t child = firstChild[parent]; child != 0; child = nextSibling[child]) {
            Require(child < m_bones.size() && !linked[child], "bones that do not form a tree");
            linked[child] = true;
            m_links.push_back({child, parent});
        }
    };
    linkChildren(0);
    // The list grows while it is walked, hence the index. Children are appended after their
    // parent: if bones 1 and 3 are under the root and 2 is under 1, the order is 1, 3, 2.
    for (size_t i = 0; i < m_links.size(); ++i) linkChildren(m_links[i].bone);
}

std::shared_ptr<CHierarchyRes> CHierarchyRes::Acquire() const {
    auto copy = std::make_shared<CHierarchyRes>();
    copy->m_bones = m_bones;
    copy->m_links = m_links;
    copy->m_bPosed = m_bPosed;
    // A copy made from another copy refers to the cached skeleton too, not to the copy in between.
    copy->m_pSource = m_pSource ? m_pSource : weak_from_this().lock();
    return copy;
}

Bone* CHierarchyRes::FindBone(std::string_view name) {
    const auto found = std::find_if(m_bones.begin(), m_bones.end(), [&](const Bone& b) { return b.name == name; });
    return found == m_bones.end() ? nullptr : &*found;
}

void CHierarchyRes::UpdateBones(const Matrix& parent) {
    if (m_bones.empty()) return;
    m_bones[0].world = m_bones[0].local * parent;
    for (const Link& link : m_links) m_bones[link.bone].world = m_bones[link.bone].local * m_bones[link.parent].world;

    // Only now, so that neither reaches a bone's children.
    const auto finish = [](Bone& bone) {
        // On the left, the scaling acts along the bone's own axes and leaves its position alone.
        // The mirroring below is on the right, so it flips the final x, position included.
        if (bone.scale != Vec3{1, 1, 1}) bone.world = Matrix::Scaling(bone.scale) * bone.world;
        if (bone.mirrored) bone.world *= Matrix::Scaling({-1, 1, 1});
    };
    finish(m_bones[0]);
    for (const Link& link : m_links) finish(m_bones[link.bone]);
}

void CHierarchyRes::SavePose() {
    for (Bone& bone : m_bones) {
        bone.previous = bone.result;
        bone.previousBase = bone.currentBase;
    }
}

void CHierarchyRes::ResetPose(std::span<const Matrix> base) {
    for (size_t i = 0; i < m_bones.size(); ++i) {
        BonePose& pose = m_bones[i].base;
        if (i < base.size()) DecomposeMatrix(pose.scale, pose.rotation, pose.translation, base[i]);
        else pose = {};
    }
}
