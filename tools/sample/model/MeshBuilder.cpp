#include "sample/model/MeshBuilder.h"

#include <algorithm>

#include "platform/VertexFormat.h"
#include "system/render/ModelTag.h"

namespace {

constexpr uint32_t kRigidFormat = Fvf::kXyz | Fvf::kNormal | Fvf::kDiffuse | Fvf::kTex1;
constexpr uint32_t kSkinnedFormat = Fvf::kXyzB2 | Fvf::kLastBetaUByte4 | Fvf::kNormal | Fvf::kDiffuse | Fvf::kTex1;
constexpr uint32_t kRigidStride = 36;
constexpr uint32_t kSkinnedStride = 44;
constexpr size_t kMax16BitCount = 65536;

template <class Container>
uint32_t Count(const Container& container) {
    return static_cast<uint32_t>(container.size());
}

struct Bounds {
    void Add(const Vec3& p) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    Vec3 Centre() const { return (low + high) / 2; }

    Vec3 low{1e9f, 1e9f, 1e9f};
    Vec3 high = -low;
};

Bounds BoundsOf(const Shape& shape) {
    Bounds bounds;
    for (const Shape::Vertex& vertex : shape.vertices) bounds.Add(vertex.position);
    return bounds;
}

Shape Join(const std::vector<CMeshBuilder::Piece>& pieces) {
    Shape whole;
    for (const auto& piece : pieces) whole += piece.shape;
    return whole;
}

void WriteGeometry(CByteWriter& out, const Shape& shape, bool skinned) {
    const bool narrow = shape.vertices.size() <= kMax16BitCount;
    out.U32(skinned ? kSkinnedFormat : kRigidFormat);
    out.U32(Count(shape.indices) * (narrow ? 2 : 4)).I32(narrow ? Msh::kIndex16 : Msh::kIndex32);
    for (const uint32_t index : shape.indices) narrow ? out.U16(static_cast<uint16_t>(index)) : out.U32(index);

    const uint32_t stride = skinned ? kSkinnedStride : kRigidStride;
    out.U32(Count(shape.vertices) * stride).U32(stride);
    for (const Shape::Vertex& vertex : shape.vertices) {
        out.Write(vertex.position);
        if (skinned) out.F32(vertex.skin.weight).I32(vertex.skin.bone | vertex.skin.other << 8);
        out.Write(vertex.normal).U32(vertex.color).Write(vertex.uv);
    }
    out.Write(BoundsOf(shape));
}

void WriteMaterial(CByteWriter& out, const Surface& surface) {
    const ColorF color = ColorF::From(surface.color);
    out.Write(color).Write(color).Write(ColorF{}).Write(ColorF::From(surface.glow)).F32(0);
    out.WriteFixedText(surface.texture.empty() ? "_plain" : surface.texture, Msh::kMaterialNameSize).U32(surface.flags);
}

/// Half the surface of a box, and a little for the faces themselves: how likely the box is to be in a view.
float Reach(const Bounds& bounds) {
    const Vec3 size = bounds.high - bounds.low;
    return size.x * size.y + size.y * size.z + size.z * size.x + 1;
}

/// A tree of boxes over runs of the faces in their order, so that the faces in view reach the driver in the order
/// that drawing the whole mesh would give them, and the picture is the same. Runs are cut where the boxes of the two
/// sides together cover least; a large face then ends up in a leaf of its own, or nearly, and widens no box of the
/// small faces beside it.
class CFaceTree {
public:
    explicit CFaceTree(const Shape& shape) {
        for (size_t face = 0; face < shape.indices.size() / 3; ++face) {
            Bounds& bounds = m_faces.emplace_back();
            for (int i = 0; i < 3; ++i) bounds.Add(shape.vertices[shape.indices[face * 3 + i]].position);
        }
        if (!m_faces.empty()) Add(RunOf(0, m_faces.size()));
    }

    const std::vector<OctreeNode>& Nodes() const { return m_nodes; }
    const std::vector<uint16_t>& LeafFaces() const { return m_leafFaces; }

private:
    struct Run {
        size_t first, count;
        Bounds bounds;
    };

    Run RunOf(size_t first, size_t count) const {
        Run run{first, count, {}};
        for (size_t face = first; face < first + count; ++face) {
            run.bounds.Add(m_faces[face].low);
            run.bounds.Add(m_faces[face].high);
        }
        return run;
    }

    /// The two halves of a run, or nothing when drawing it whole costs less than testing the halves' boxes.
    std::optional<std::pair<Run, Run>> Halves(const Run& run) const {
        // Testing the halves' boxes weighs as much as a few faces drawn for nothing: a finer tree culls little more,
        // takes longer to walk and changes the faces in view more often.
        constexpr float kBoxCost = 4;
        if (run.count < 2) return std::nullopt;
        std::vector<float> tailReach(run.count);
        Bounds tail;
        for (size_t i = run.count; i-- > 1;) {
            tail.Add(m_faces[run.first + i].low);
            tail.Add(m_faces[run.first + i].high);
            tailReach[i] = Reach(tail);
        }
        float best = (static_cast<float>(run.count) - kBoxCost) * Reach(run.bounds);
        size_t cut = 0;
        Bounds head;
        for (size_t i = 1; i < run.count; ++i) {
            head.Add(m_faces[run.first + i - 1].low);
            head.Add(m_faces[run.first + i - 1].high);
            const float cost = Reach(head) * static_cast<float>(i) + tailReach[i] * static_cast<float>(run.count - i);
            if (cost < best) best = cost, cut = i;
        }
        if (cut == 0) return std::nullopt;
        return std::pair{RunOf(run.first, cut), RunOf(run.first + cut, run.count - cut)};
    }

    uint32_t Add(const Run& run) {
        const uint32_t index = Count(m_nodes);
        m_nodes.push_back({run.bounds.low, run.bounds.high});
        auto halves = Halves(run);
        if (!halves) {
            m_nodes[index].firstEntry = Count(m_leafFaces);
            m_nodes[index].entryCount = static_cast<uint32_t>(run.count);
            for (size_t face = run.first; face < run.first + run.count; ++face)
                m_leafFaces.push_back(static_cast<uint16_t>(face));
            return index;
        }
        // Up to eight children: the widest that still splits gives way to its halves, in place.
        std::vector<Run> children = {halves->first, halves->second};
        while (children.size() < m_nodes[index].children.size()) {
            size_t widest = children.size();
            std::optional<std::pair<Run, Run>> split;
            for (size_t i = 0; i < children.size(); ++i) {
                if (widest != children.size() && Reach(children[i].bounds) <= Reach(children[widest].bounds)) continue;
                if (auto parts = Halves(children[i])) widest = i, split = std::move(parts);
            }
            if (!split) break;
            children[widest] = split->second;
            children.insert(children.begin() + static_cast<ptrdiff_t>(widest), split->first);
        }
        for (size_t i = 0; i < children.size(); ++i) {
            const uint32_t child = Add(children[i]);
            m_nodes[index].children[i] = child;
        }
        return index;
    }

    std::vector<Bounds> m_faces;
    std::vector<OctreeNode> m_nodes;
    std::vector<uint16_t> m_leafFaces;
};

}  // namespace

// All but the tail that depends on the kind.
void CMeshBuilder::WriteSubMesh(SubMeshKind kind, const std::vector<Piece>& pieces, const std::vector<int32_t>& bones) {
    const bool skinned = kind == SubMeshKind::Skinned;
    ++m_nSubMeshes;
    WriteGeometry(m_out, Join(pieces), skinned);
    m_out.U32(Count(pieces));
    for (const Piece& piece : pieces) WriteMaterial(m_out, piece.surface);

    m_out.Write(kind).I32(skinned ? 2 : 0);
    m_out.U32(Count(pieces) * (static_cast<uint32_t>(Msh::kRangeHeaderSize) + 4 * Count(bones))).U32(Count(pieces));
    for (uint32_t i = 0, face = 0, vertex = 0; i < pieces.size(); ++i) {
        const Shape& shape = pieces[i].shape;
        m_out.U32(i).U32(face).U32(Count(shape.indices) / 3).U32(vertex).U32(Count(shape.vertices)).U32(0);
        face += Count(shape.indices) / 3;
        vertex += Count(shape.vertices);
    }
    for (size_t i = 0; i < pieces.size() * bones.size(); ++i) m_out.I32(bones[i % bones.size()]);
    for (const Piece& piece : pieces) {
        if (!skinned) m_out.Write(BoundsOf(piece.shape).Centre());
    }
}

CMeshBuilder& CMeshBuilder::AddRigid(const Shape& shape, const Surface& surface, int bone) {
    return AddRigidAsItIs(shape.Compacted(), surface, bone);
}

CMeshBuilder& CMeshBuilder::AddRigidAsItIs(const Shape& shape, const Surface& surface, int bone) {
    WriteSubMesh(SubMeshKind::Rigid, {{shape, surface}}, {bone});
    m_out.I32(0);
    return *this;
}

CMeshBuilder& CMeshBuilder::AddSkinned(const Shape& shape, const Surface& surface, const CSkeletonBuilder& skeleton) {
    // The palette holds only the bones in use, and vertices name its slots.
    std::vector<int32_t> palette;
    const auto slotOf = [&](int bone) {
        const auto slot = std::find(palette.begin(), palette.end(), bone) - palette.begin();
        if (static_cast<size_t>(slot) == palette.size()) palette.push_back(bone);
        return static_cast<int>(slot);
    };
    const Shape slotted = shape.Compacted().Edited([&](Shape::Vertex& v) {
        v.skin = {slotOf(v.skin.bone), slotOf(v.skin.other), v.skin.weight};
    });
    WriteSubMesh(SubMeshKind::Skinned, {{slotted, surface}}, palette);

    const auto bones = static_cast<int>(skeleton.Joints().size());
    m_out.I32(bones).I32(bones);
    for (int bone = 0; bone < bones; ++bone) m_out.Write(skeleton.RestWorld(bone).Inverse());
    for (int bone = 0; bone < bones; ++bone) m_out.I32(bone);
    return *this;
}

CMeshBuilder& CMeshBuilder::AddScenery(const std::vector<Piece>& given) {
    std::vector<Piece> pieces;
    for (const Piece& piece : given) pieces.push_back({piece.shape.Compacted(), piece.surface});
    const Shape whole = Join(pieces);
    Require(whole.indices.size() / 3 <= kMax16BitCount, "too many triangles for one piece of scenery");
    const CFaceTree tree(whole);

    WriteSubMesh(SubMeshKind::Culled, pieces, {0});
    m_out.I32(0).U32(Count(tree.LeafFaces()));
    for (const uint16_t face : tree.LeafFaces()) m_out.U16(face);
    m_out.U32(Count(tree.Nodes()));
    for (const OctreeNode& node : tree.Nodes()) m_out.Write(node);
    return *this;
}

CMeshBuilder& CMeshBuilder::AddLongNote(float width, const Surface& surface) {
    const auto at = [&](float u, float z) { return Shape::Vertex{{(u - 0.5f) * width, 0, z}, {0, 1, 0}, {u, 1}}; };
    Shape body;
    body.vertices = {at(0.5f, -width / 2), at(0, 0), at(1, 0), at(0, 0), at(1, 0), at(0, 5), at(1, 5)};
    body.indices = {0, 1, 2, 4, 3, 5, 5, 6, 4};
    // The client knows the template's vertices by their numbers.
    return AddRigidAsItIs(body, surface, 0);
}

Bytes CMeshBuilder::Write() const {
    return CByteWriter().WriteFixedText("TarvioMsh", kModelTagSize).I32(m_nSubMeshes).WriteBytes(m_out.Data()).Take();
}

std::string AnimatedTextureName(std::string_view list, int frameMs, bool loop) {
    return Format("_TexAnimEx(%s)%d_%d.dds", list, frameMs, loop ? 1 : 0);
}

Bytes WriteFrameList(const std::vector<std::string>& pictures) {
    CByteWriter out;
    for (const std::string& picture : pictures) out.WriteBytes(AsBytes(picture + "\r\n"));
    return out.Take();
}
