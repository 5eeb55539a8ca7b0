#pragma once

#include "sample/model/Shape.h"
#include "sample/model/SkeletonBuilder.h"
#include "system/render/MeshFormat.h"

/// How a shape looks.
struct Surface {
    std::string texture = {};  ///< A file beside the mesh, or AnimatedTextureName; empty for none.
    Color color = kWhite;      ///< Under direct and ambient light. Its alpha counts with MaterialFlag::kAlphaBlend.
    uint32_t flags = 0;        ///< MaterialFlag
    Color glow = kBlack;       ///< What it shows without any light.
};

/// Makes a ".msh" file. Each call adds a sub-mesh, and materials are numbered in the order of the surfaces. Shapes
/// are written compacted (Shape::Compacted).
class CMeshBuilder {
public:
    struct Piece {
        Shape shape;
        Surface surface;
    };

    /// The shape is in the bone's own space.
    CMeshBuilder& AddRigid(const Shape& shape, const Surface& surface, int bone = 0);
    /// The shape is in the model's space, on the skeleton at rest, and its vertices name their bones.
    CMeshBuilder& AddSkinned(const Shape& shape, const Surface& surface, const CSkeletonBuilder& skeleton);
    /// For a model that stands at the world's origin: only what is in view is drawn. At most 65,536 triangles.
    CMeshBuilder& AddScenery(const std::vector<Piece>& pieces);
    /// The template that the client stretches along z into the body of a long note. It lies flat, facing up.
    CMeshBuilder& AddLongNote(float width, const Surface& surface);

    Bytes Write() const;

private:
    /// Vertices and triangles as they stand, in their order.
    CMeshBuilder& AddRigidAsItIs(const Shape& shape, const Surface& surface, int bone);
    void WriteSubMesh(SubMeshKind kind, const std::vector<Piece>& pieces, const std::vector<int32_t>& bones);

    CByteWriter m_out;
    int m_nSubMeshes = 0;
};

/// The texture name that makes a surface run through the frames of "`list`.an", a file beside the mesh.
std::string AnimatedTextureName(std::string_view list, int frameMs, bool loop = true);
/// An ".an" file.
Bytes WriteFrameList(const std::vector<std::string>& pictures);
