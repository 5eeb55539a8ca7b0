#include "sample/model/MeshBuilder.h"

#include <algorithm>
#include <numeric>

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

/// Each face goes to the eighth that holds its first corner, and a node's box is drawn round the faces that it got.
struct Octree {
    uint32_t Add(const std::vector<uint16_t>& faces, int depth) {
        constexpr size_t kLeafFaces = 64;
        constexpr int kMaxDepth = 4;
        const auto corner = [this](size_t face, int i) { return shape.vertices[shape.indices[face * 3 + i]].position; };
        Bounds bounds;
        for (const uint16_t face : faces) {
            for (int i = 0; i < 3; ++i) bounds.Add(corner(face, i));
        }
        const uint32_t index = Count(nodes);
        nodes.push_back({bounds.low, bounds.high});
        if (faces.size() <= kLeafFaces || depth == kMaxDepth) {
            nodes[index].firstEntry = Count(leafFaces);
            nodes[index].entryCount = Count(faces);
            leafFaces.insert(leafFaces.end(), faces.begin(), faces.end());
            return index;
        }
        std::array<std::vector<uint16_t>, 8> eighths;
        for (const uint16_t face : faces) {
            const Vec3 side = corner(face, 0) - bounds.Centre();
            eighths[(side.x > 0) + 2 * (side.y > 0) + 4 * (side.z > 0)].push_back(face);
        }
        for (size_t i = 0; i < eighths.size(); ++i) {
            const uint32_t child = eighths[i].empty() ? 0 : Add(eighths[i], depth + 1);
            nodes[index].children[i] = child;
        }
        return index;
    }

    Shape shape;
    std::vector<OctreeNode> nodes = {};
    std::vector<uint16_t> leafFaces = {};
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
    Octree tree{Join(pieces)};
    std::vector<uint16_t> faces(tree.shape.indices.size() / 3);
    Require(faces.size() <= kMax16BitCount, "too many triangles for one piece of scenery");
    std::iota(faces.begin(), faces.end(), 0);
    tree.Add(faces, 0);

    WriteSubMesh(SubMeshKind::Culled, pieces, {0});
    m_out.I32(0).U32(Count(tree.leafFaces));
    for (const uint16_t face : tree.leafFaces) m_out.U16(face);
    m_out.U32(Count(tree.nodes));
    for (const OctreeNode& node : tree.nodes) m_out.Write(node);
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
