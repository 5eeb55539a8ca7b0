/*
 * Reads a sub-mesh from a byte stream into plain arrays and can lengthen the model of a long note
 * before it is uploaded. The parts are read in stream order, and each step checks its numbers
 * against those read earlier: indices against vertices, ranges against materials and faces, bones
 * against the offsets, leaves against the faces. The drawing code indexes these arrays without
 * checking again, so a check dropped here would show up there as an access out of bounds.
 */
#include "system/render/SubMeshData.h"

#include <algorithm>

#include "platform/VertexFormat.h"

namespace {

constexpr int kMaxMatricesPerVertex = 4;
constexpr size_t kBoundsSize = 2 * sizeof(Vec3);
// A material is read in three pieces, which together must make up the size given to CheckCount.
static_assert(sizeof(Material) + Msh::kMaterialNameSize + sizeof(uint32_t) == Msh::kMaterialSize);

// The sum is taken in 64 bits: in 32 bits, 4294967295 + 2 would wrap to 1 and seem to fit.
bool Fits(uint64_t first, uint64_t count, size_t size) {
    return first + count <= size;
}

void ReadGeometry(CByteReader& in, SubMeshData& mesh) {
    mesh.format = in.U32();
    const uint32_t indexBytes = in.U32();
    const bool narrow = in.I32() == Msh::kIndex16;
    CByteReader indices(in.ReadBytes(indexBytes));
    // 12 bytes hold 6 narrow indices or 3 wide ones; both are stored as 32 bits. Odd bytes at the
    // end are dropped with the block's own reader.
    mesh.indices.resize(indexBytes / (narrow ? 2 : 4));
    for (uint32_t& index : mesh.indices) index = narrow ? indices.U16() : indices.U32();

    const uint32_t vertexBytes = in.U32();
    mesh.stride = in.U32();
    mesh.vertices = in.ReadArray<uint8_t>(vertexBytes);
    in.Skip(kBoundsSize);

    const auto layout = VertexLayout::Of(mesh.format);
    // Has to stay ahead of the division by the stride.
    Require(layout && mesh.stride >= static_cast<size_t>(layout->size), "a vertex format that does not fit its stride");
    const size_t count = vertexBytes / mesh.stride;
    // Cuts off an incomplete last vertex: 100 bytes with a stride of 32 leave 3 vertices, 96
    // bytes.
    mesh.vertices.resize(count * mesh.stride);
    for (const uint32_t index : mesh.indices) Require(index < count, "an index past the last vertex");
}

void ReadMaterials(CByteReader& in, SubMeshData& mesh) {
    mesh.materials.resize(in.CheckCount(in.I32(), Msh::kMaterialSize));
    for (MeshMaterial& material : mesh.materials) {
        material.surface = in.Read<Material>();
        material.name = in.ReadFixedText(Msh::kMaterialNameSize);
        material.flags = in.U32();
    }
}

void ReadRanges(CByteReader& in, SubMeshData& mesh) {
    const uint32_t dataSize = in.U32();
    mesh.ranges.resize(in.CheckCount(in.I32(), Msh::kRangeHeaderSize));
    // Also keeps the division below from dividing by zero.
    if (mesh.ranges.empty()) return;
    const size_t rangeSize = dataSize / mesh.ranges.size();
    // Without this the subtraction for `slots` would wrap below zero.
    Require(rangeSize >= Msh::kRangeHeaderSize, "ranges shorter than their headers");

    for (AttributeRange& range : mesh.ranges) {
        CByteReader header(in.ReadBytes(Msh::kRangeHeaderSize));
        range.material = header.U32();
        range.firstFace = header.U32();
        range.faceCount = header.U32();
        Require(range.material < mesh.materials.size(), "a range without a material");
        Require(Fits(range.firstFace, range.faceCount, mesh.indices.size() / 3), "a range past the last face");
    }
    // What a range has beyond its header is bone slots, the same number for each: 16 extra bytes
    // make 4 slots.
    const auto slots = static_cast<int64_t>((rangeSize - Msh::kRangeHeaderSize) / sizeof(int32_t));
    // The stream holds all headers, then all bone lists, then all centres, so these loops cannot
    // be merged.
    for (AttributeRange& range : mesh.ranges) range.bones = in.ReadArray<int32_t>(slots);
    if (mesh.kind == SubMeshKind::Skinned) return;
    for (AttributeRange& range : mesh.ranges) range.centre = in.Read<Vec3>();
}

void ReadSkin(CByteReader& in, int32_t mapLength, SubMeshData& mesh) {
    Require(mesh.matricesPerVertex >= 0 && mesh.matricesPerVertex <= kMaxMatricesPerVertex, "too many bones a vertex");
    mesh.offsets = in.ReadArray<Matrix>(in.I32());
    mesh.boneMap = in.ReadArray<uint32_t>(mapLength);
    for (const AttributeRange& range : mesh.ranges) {
        for (const int32_t bone : range.bones) {
            if (bone == Msh::kNoBone) continue;
            // A bone number indexes the map, and the map's entry indexes the offsets; SkinMatrix
            // follows both steps unchecked.
            Require(bone >= 0 && bone < mapLength && mesh.boneMap[bone] < mesh.offsets.size(),
                    "a bone without an offset");
        }
    }
}

void ReadOctree(CByteReader& in, SubMeshData& mesh) {
    mesh.leafFaces = in.ReadArray<uint16_t>(in.I32());
    mesh.octree = in.ReadArray<OctreeNode>(in.I32());
    for (const uint16_t face : mesh.leafFaces) Require(face < mesh.indices.size() / 3, "a leaf past the last face");

    // Marks nodes that already have a parent. If 0 links to 1, 1 to 2 and 2 back to 1, the second
    // link to 1 is refused; otherwise the walk when drawing would never end.
    std::vector<bool> linked(mesh.octree.size());
    for (const OctreeNode& node : mesh.octree) {
        if (node.entryCount != 0) {
            Require(Fits(node.firstEntry, node.entryCount, mesh.leafFaces.size()), "a leaf past its face list");
            // A node with entries is a leaf; its children are ignored, here and in the walk.
            continue;
        }
        for (const uint32_t child : node.children) {
            if (child == 0) continue;
            Require(child < linked.size() && !linked[child], "an octree that is no tree");
            linked[child] = true;
        }
    }
}

}  // namespace

SubMeshData SubMeshData::Read(CByteReader& in) {
    SubMeshData mesh;
    ReadGeometry(in, mesh);
    ReadMaterials(in, mesh);
    mesh.kind = in.Read<SubMeshKind>();
    // The kind comes straight from the bytes and may be any number. The test relies on Skinned
    // being the lowest kind and Culled the highest.
    Require(mesh.kind >= SubMeshKind::Skinned && mesh.kind <= SubMeshKind::Culled, "an unknown kind of sub-mesh");
    mesh.matricesPerVertex = in.I32();
    // Needs the indices, the materials and the kind already in place.
    ReadRanges(in, mesh);

    // The length is in the stream for every kind, though only skinned meshes use it.
    const int32_t boneMapLength = in.I32();
    if (mesh.kind == SubMeshKind::Skinned) ReadSkin(in, boneMapLength, mesh);
    if (mesh.kind == SubMeshKind::Culled) ReadOctree(in, mesh);
    return mesh;
}

// The template is a tip of three vertices and a first segment that ends in vertices 5 and 6; further segments follow
// along z, and the texture runs on along them.
void SubMeshData::StretchLongNote(float length) {
    constexpr size_t kTemplateIndices = 9;
    constexpr uint32_t kTemplateVertices = 7;
    constexpr uint32_t kFirstMoved = 5;
    constexpr int kMaxSegments = 32000;
    constexpr float kSegmentLength = 5;
    constexpr float kTexturePerUnit = 0.03205128f;
    // Must run before CSubMesh takes the data, which empties `vertices`. Once segments have been
    // added, a second call fails here too.
    Require(indices.size() == kTemplateIndices && vertices.size() == kTemplateVertices * stride && !ranges.empty(),
            "not the template of a long note");

    // One segment for each full 5 units, on top of the template's own: length 23 gives 4 more, and
    // the note ends at z 25.
    const auto extra = static_cast<uint32_t>(std::clamp(TruncToInt(length * 0.2f), 0, kMaxSegments));
    for (uint32_t s = 1; s <= extra; ++s) {
        // Joins the previous pair of vertices to the new one: s = 1 makes the faces 6, 5, 7 and 7,
        // 8, 6.
        indices.insert(indices.end(), {2 * s + 4, 2 * s + 3, 2 * s + 5, 2 * s + 5, 2 * s + 6, 2 * s + 4});
    }
    // The new faces stand at the end of the index list, so the last range grows over them.
    ranges.back().faceCount += 2 * extra;

    const uint32_t count = kTemplateVertices + 2 * extra;
    vertices.resize(count * stride);
    for (uint32_t k = kFirstMoved; k < count; ++k) {
        uint8_t* vertex = &vertices[k * stride];
        // Copies the vertex on the same side one pair back, so the loop has to run upwards.
        // Vertices 5 and 6 exist already and only get a new z and v.
        if (k >= kTemplateVertices) std::memcpy(vertex, vertex - 2 * stride, stride);
        // Both vertices of a pair get the same number: 5 and 6 give 1, 7 and 8 give 2.
        const uint32_t segment = (k + 1) / 2 - 2;
        const float z = kSegmentLength * static_cast<float>(segment);
        // At z 10 this is about 0.68; beyond z 31.2 it falls below 0.
        const float v = 1 - z * kTexturePerUnit;
        std::memcpy(vertex + offsetof(Vec3, z), &z, sizeof z);
        // The position opens the vertex, and v is taken to be its last float.
        std::memcpy(vertex + stride - sizeof v, &v, sizeof v);
    }
}
