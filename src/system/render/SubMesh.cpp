/*
 * Uploads a sub-mesh's vertices and indices to device buffers and draws them range by range, in a
 * variant chosen by the data's kind. Drawing goes through DrawRange, which looks up the range's
 * faces in m_drawn, sets the matrices through the virtual Pose and draws under the range's
 * material. The culled variant repacks the index buffer and m_drawn in Prepare, so that call has
 * to come before the frame's draws. m_data.indices keeps its loaded order throughout, since
 * picking and the octree's face numbers refer to it.
 */
#include "system/render/SubMesh.h"

#include <algorithm>

#include "platform/Device.h"
#include "system/render/CameraMgr.h"
#include "system/render/HierarchyRes.h"

namespace {

/// What hangs on a bone that the skeleton lacks follows the root.
const Matrix& BoneWorld(const CHierarchyRes& skeleton, int32_t bone) {
    // Static, because the caller gets a reference to it.
    static constexpr Matrix kIdentity;
    const auto bones = skeleton.GetBones();
    if (bones.empty()) return kIdentity;
    // With 5 bones, both 5 and -1 end up at bone 0.
    return bones[bone >= 0 && static_cast<size_t>(bone) < bones.size() ? bone : 0].world;
}

template <class T>
void Fill(CHwBuffer& buffer, size_t first, const std::vector<T>& values) {
    // LockRange counts buffer elements, not values: 96 bytes of vertices with a stride of 32 lock
    // 3 elements. If it gives back an empty span, nothing is copied.
    const auto bytes = buffer.LockRange(first, values.size() * sizeof(T) / buffer.GetElementSize());
    if (!bytes.empty()) std::memcpy(bytes.data(), values.data(), bytes.size());
}

/// Each range follows one bone.
class CRigidSubMesh final : public CSubMesh {
public:
    explicit CRigidSubMesh(SubMeshData data) : CSubMesh(std::move(data)) {}
};

/// Each vertex is blended between bones.
class CSkinnedSubMesh final : public CSubMesh {
public:
    explicit CSkinnedSubMesh(SubMeshData data) : CSubMesh(std::move(data)) {}

    // ReadRanges loads no centres for skinned ranges.
    std::optional<Vec3> GetCentre(const CHierarchyRes&, size_t) const override { return std::nullopt; }

    // Takes the last real bone over all ranges, so later ranges win: bones {4, none} and then {2,
    // 7, none} give bone 7. Without any real bone the root serves, with no offset applied.
    Matrix GetPickMatrix(const CHierarchyRes& skeleton) const override {
        int32_t last = Msh::kNoBone;
        for (const AttributeRange& range : m_data.ranges) {
            for (const int32_t bone : range.bones) last = bone == Msh::kNoBone ? last : bone;
        }
        return last == Msh::kNoBone ? BoneWorld(skeleton, 0) : SkinMatrix(skeleton, last);
    }

private:
    Matrix SkinMatrix(const CHierarchyRes& skeleton, int32_t bone) const {
        // Two lookups: if boneMap[3] is 1, bone 3 uses offsets[1]. ReadSkin has checked both for
        // every real bone of a range, so kNoBone must be filtered out before this call.
        return m_data.offsets[m_data.boneMap[bone]] * BoneWorld(skeleton, bone);
    }

    void Pose(const CHierarchyRes& skeleton, size_t range, bool) const override {
        CDevice& device = CDevice::Get();
        const std::vector<int32_t>& bones = m_data.ranges[range].bones;
        for (size_t slot = 0; slot < bones.size(); ++slot) {
            // An unused slot is skipped, not closed up, so the later bones keep their palette
            // numbers.
            if (bones[slot] == Msh::kNoBone) continue;
            const Matrix matrix = SkinMatrix(skeleton, bones[slot]);
            device.SetPaletteMatrix(static_cast<int>(slot), matrix);
            if (slot == 0) device.SetWorld(matrix);
        }
    }
};

/// Scenery of which only the octree's leaves in view are drawn. The boxes are in the world's space.
class CCulledSubMesh final : public CSubMesh {
public:
    explicit CCulledSubMesh(SubMeshData data)
        : CSubMesh(std::move(data)), m_faces(m_data.indices.size() / 3), m_visible(m_data.ranges.size()) {
        for (size_t i = 0; i < m_data.ranges.size(); ++i) {
            const AttributeRange& range = m_data.ranges[i];
            // If ranges overlap, the later one takes the face; a face in no range stays without
            // one and is never drawn by this class once Prepare has packed the buffer.
            for (size_t face = 0; face < range.faceCount; ++face) m_faces[range.firstFace + face].range = i;
            m_visible[i].reserve(range.faceCount * size_t{3});
        }
        m_pending.reserve(m_data.octree.size());
    }

    void Prepare() override {
        // Without an octree the runs from the constructor stay, and every range is drawn whole.
        // The walk below also relies on node 0 being there.
        if (m_data.octree.empty()) return;
        // Faces start with stamp 0 and the first frame uses 1, so none counts as already taken.
        ++m_nStamp;
        for (auto& indices : m_visible) indices.clear();
        WalkOctree();
        // The driver is handed the faces again only when others come into view.
        if (m_visible == m_written) return;
        // m_written begins with no entries at all, so the first frame of a mesh with ranges gets
        // here even if nothing is in view, and its runs drop to 0 faces.
        m_written = m_visible;

        size_t first = 0;
        for (size_t i = 0; i < m_visible.size(); ++i) {
            Fill(m_indices, first * 3, m_visible[i]);
            // Runs are packed without gaps: ranges with 4 and 2 visible faces get {0, 4} and {4,
            // 2}. They fit the buffer because each face is added at most once, to one range.
            m_drawn[i] = {first, m_visible[i].size() / 3};
            first += m_drawn[i].count;
        }
    }

private:
    struct Face {
        std::optional<size_t> range;
        uint32_t stamp = 0;  ///< Of the frame that took it last: a face can lie in several leaves.
    };

    void WalkOctree() {
        const CCameraMgr& cameras = CCameraMgr::Get();
        // Depth first from the root, with an explicit stack. It ends because ReadOctree lets no
        // node be linked twice and none link back to the root.
        for (m_pending.push_back(0); !m_pending.empty();) {
            const OctreeNode& node = m_data.octree[m_pending.back()];
            m_pending.pop_back();
            if (!cameras.IsBoxVisible(node.corner, node.opposite)) continue;
            for (uint32_t i = 0; i < node.entryCount; ++i) AddFace(m_data.leafFaces[node.firstEntry + i]);
            if (node.entryCount != 0) continue;
            // Pushed in reverse, so the first child is popped first. Child 0 means none, as 0 is
            // the root. A fixed order matters: the same leaves in another order would compare as
            // different and be written again.
            std::copy_if(node.children.rbegin(), node.children.rend(), std::back_inserter(m_pending),
                         [](uint32_t child) { return child != 0; });
        }
    }

    void AddFace(size_t number) {
        Face& face = m_faces[number];
        // The exchange marks the face and tests it in one step: in frame 3 the first leaf finds an
        // older stamp and adds the face, the second finds 3 and returns.
        if (!face.range || std::exchange(face.stamp, m_nStamp) == m_nStamp) return;
        const uint32_t* corners = &m_data.indices[number * 3];
        m_visible[*face.range].insert(m_visible[*face.range].end(), corners, corners + 3);
    }

    std::vector<Face> m_faces;
    std::vector<std::vector<uint32_t>> m_visible;  ///< Indices, by range.
    /// What the index buffer holds; nothing, as never in view, until it is first written.
    std::vector<std::vector<uint32_t>> m_written;
    // Nodes still to visit; empty between walks, and a member so that its memory is reused.
    std::vector<uint32_t> m_pending;
    uint32_t m_nStamp = 0;
};

}  // namespace

std::unique_ptr<CSubMesh> CSubMesh::Create(SubMeshData data) {
    if (data.kind == SubMeshKind::Skinned) return std::make_unique<CSkinnedSubMesh>(std::move(data));
    // Only skinned meshes blend, so the draws of the others pass 0 whatever was loaded.
    data.matricesPerVertex = 0;
    if (data.kind == SubMeshKind::Culled) return std::make_unique<CCulledSubMesh>(std::move(data));
    return std::make_unique<CRigidSubMesh>(std::move(data));
}

CSubMesh::CSubMesh(SubMeshData data)
    : m_data(std::move(data)),
      m_vertices(m_data.stride, m_data.vertices.size() / m_data.stride),
      m_indices(sizeof(uint32_t), m_data.indices.size()) {
    // The exchange leaves m_data.vertices empty, so later reads of vertices must go through the
    // buffer. The indices stay in memory for Intersects and the culling.
    Fill(m_vertices, 0, std::exchange(m_data.vertices, {}));
    Fill(m_indices, 0, m_data.indices);
    for (const AttributeRange& range : m_data.ranges) m_drawn.push_back({range.firstFace, range.faceCount});
}

const Matrix& CSubMesh::FirstBoneWorld(const CHierarchyRes& skeleton, size_t range) const {
    // A range with no bones, or a mesh with no ranges, falls back to the root.
    const bool hasBone = range < m_data.ranges.size() && !m_data.ranges[range].bones.empty();
    return BoneWorld(skeleton, hasBone ? m_data.ranges[range].bones.front() : 0);
}

void CSubMesh::Pose(const CHierarchyRes& skeleton, size_t range, bool wholeMesh) const {
    // When the whole mesh is drawn, all its ranges take the matrix of range 0; drawn singly, a
    // range follows its own first bone.
    CDevice::Get().SetWorld(FirstBoneWorld(skeleton, wholeMesh ? 0 : range));
}

void CSubMesh::DrawRange(const CHierarchyRes& skeleton, size_t range, bool wholeMesh) {
    const FaceRun faces = m_drawn[range];
    // A culled range may have no face in view; then neither matrices nor material are touched.
    if (faces.count == 0) return;
    Pose(skeleton, range, wholeMesh);
    const CMaterialScope material(GetRangeMaterial(range));
    // Runs count faces and the device counts indices: a run of 4 faces from face 10 becomes 12
    // indices from index 30.
    CDevice::Get().Draw(BufferDraw{.format = m_data.format,
                                   .stride = m_data.stride,
                                   .vertices = &m_vertices.GetDeviceBuffer(),
                                   .indices = &m_indices.GetDeviceBuffer(),
                                   .indexSize = m_indices.GetElementSize(),
                                   .firstIndex = faces.first * 3,
                                   .count = faces.count * 3,
                                   .matricesPerVertex = m_data.matricesPerVertex});
}

void CSubMesh::RenderSubset(const CHierarchyRes& skeleton, size_t range) {
    DrawRange(skeleton, range, false);
}

void CSubMesh::RenderAll(const CHierarchyRes& skeleton) {
    for (size_t range = 0; range < GetRangeCount(); ++range) {
        // Special ranges are left to callers of RenderSubset.
        if (!(GetRangeMaterial(range).flags & MaterialFlag::kSpecial)) DrawRange(skeleton, range, true);
    }
}

std::optional<Vec3> CSubMesh::GetCentre(const CHierarchyRes& skeleton, size_t range) const {
    // `range` must be below GetRangeCount; it is not checked here.
    return TransformCoord(m_data.ranges[range].centre, FirstBoneWorld(skeleton, range));
}

Matrix CSubMesh::GetPickMatrix(const CHierarchyRes& skeleton) const {
    // The same matrix that Pose sets when the whole mesh is drawn.
    return FirstBoneWorld(skeleton, 0);
}

bool CSubMesh::Intersects(const Ray& ray) const {
    const auto corner = [this](size_t i) {
        // The position is read from the first bytes of each vertex.
        return CByteReader(m_vertices.Read().subspan(m_data.indices[i] * m_data.stride)).Read<Vec3>();
    };
    // Goes through all loaded faces, in view or not, and stops at the first hit, which need not be
    // the nearest.
    for (size_t i = 0; i + 3 <= m_data.indices.size(); i += 3) {
        if (IntersectTriangle(ray, corner(i), corner(i + 1), corner(i + 2))) return true;
    }
    return false;
}
