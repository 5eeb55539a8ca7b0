#pragma once

#include <vector>

#include "base/Bytes.h"
#include "system/render/MeshMaterial.h"

/// A run of triangles with one material and the bones that move it.
struct AttributeRange {
    uint32_t material = 0;
    uint32_t firstFace = 0;
    uint32_t faceCount = 0;
    std::vector<int32_t> bones;  ///< By palette slot; Msh::kNoBone for an empty one.
    Vec3 centre;                 ///< Not for the skinned kind.
};

/// A sub-mesh as its file has it. Every count and index in it has been checked, but for the bones of ranges, which
/// depend on the skeleton.
struct SubMeshData {
    /// Throws CBadInput.
    static SubMeshData Read(CByteReader& in);
    /// Turns the template of a long note's body into a body of that length. Throws CBadInput if it is not one.
    void StretchLongNote(float length);

    SubMeshKind kind = SubMeshKind::Rigid;
    uint32_t format = 0;
    size_t stride = 0;
    Bytes vertices;
    std::vector<uint32_t> indices;
    std::vector<MeshMaterial> materials;
    std::vector<AttributeRange> ranges;

    int matricesPerVertex = 0;
    std::vector<Matrix> offsets;
    std::vector<uint32_t> boneMap;  ///< For each bone, its entry of `offsets`.

    std::vector<uint16_t> leafFaces;
    std::vector<OctreeNode> octree;
};
