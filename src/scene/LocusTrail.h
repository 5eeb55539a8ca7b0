#pragma once

#include <span>
#include <vector>

#include "base/Math.h"
#include "platform/VertexFormat.h"
#include "system/render/PictureRecord.h"

/// A textured ribbon behind a moving pair of points. Rib j is vertices 3j (top) and 3j + 1 (bottom), and each segment
/// is a fan round vertex 3j + 2. Drawn on the main thread.
class CLocusTrail {
public:
    /// The texture stays the caller's.
    void Init(int segments, TextureHandle texture, Color color);
    void Release() { *this = {}; }
    /// Hides the ribbon until it has been filled twice over.
    void Reset() { m_nSteps = 0; }
    /// Moves every rib one place back.
    void Shift();
    void SetHead(const Vec3& top, const Vec3& bottom);
    void Draw() const;

    bool IsFull() const { return m_nPoints > 0 && m_nSteps >= 2 * m_nPoints; }
    std::span<const VertexPCT> GetVertices() const { return m_vertices; }

private:
    int m_nPoints = 0;
    std::vector<VertexPCT> m_vertices;
    std::vector<uint16_t> m_indices;
    TextureHandle m_hTexture;
    int m_nSteps = 0;
};
