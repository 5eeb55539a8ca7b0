/*
 * Loads the models and textures that emitters name by row, then draws one emitter at a time.
 * LoadSharedResources must have filled both lists before Draw can find anything in them. Draw sets
 * the view, then the render states, then goes one of three ways: a model, a ring of quads, or a
 * single quad that may be turned to the camera. These settings are made anew for each emitter,
 * since the one before leaves its own behind.
 */
#include "system/effect/EffectPainter.h"

#include "base/Gbk.h"
#include "system/effect/EffectEmitter.h"
#include "system/effect/EffectFiles.h"
#include "system/files/Pack.h"
#include "system/render/CameraMgr.h"
#include "system/render/MeshRes.h"
#include "system/render/ModelNode.h"
#include "system/render/MotionRes.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/ResourceMgr.h"

namespace {

constexpr size_t kMaxModels = 200;
constexpr size_t kMaxTextures = 328;

/// The second word of each line that has any word; empty where there is only one.
std::optional<std::vector<std::string>> ReadList(std::string_view name, size_t maxRows) {
    const auto lines = ReadPackLines(name);
    if (!lines) return std::nullopt;
    std::vector<std::string> rows;
    for (const std::string& line : *lines) {
        const auto words = Gbk::Tokens(line);
        // A line of one word still takes a row, so that later rows keep their numbers; a blank
        // line takes none.
        if (!words.empty() && rows.size() < maxRows) rows.emplace_back(words.size() > 1 ? words[1] : "");
    }
    return rows;
}

CTextureRef LoadTexture(const std::string& word) {
    for (const char* extension : {".dds", ".tga", ".bmp", ".png"}) {
        // The first extension whose file both exists and loads wins. An empty word gives an empty
        // reference.
        if (word.empty() || !PackFileExists(word + extension)) continue;
        if (const TextureHandle texture = CTextureMgr::Get().LoadTexture(word + extension)) return CTextureRef(texture);
    }
    return {};
}

void ApplyRenderStates(EmitterBlend blend) {
    CRenderSysD3D& renderer = CRenderSysD3D::Get();
    RenderState& state = renderer.GetDevice().State();
    const bool opaque = blend == EmitterBlend::OpaqueLit;
    state.colorOp = state.alphaOp = StageOp::ModulateDiffuse;
    state.specular = !opaque;
    // Blended emitters write no depth, so they do not hide one another where they overlap. Their
    // back faces are drawn too, so a quad shows from both sides.
    state.lighting = state.depthWrite = opaque;
    state.cull = opaque ? EngineCullMode::CounterClockwise : EngineCullMode::None;
    renderer.SetBlendMode(opaque ? kBlendNone : blend == EmitterBlend::Additive ? kBlendAdditive : kBlendAlpha);
    if (opaque) {
        // Lighting needs normals of unit length, and a world matrix that scales would stretch
        // them.
        state.normalizeNormals = true;
        renderer.SetAlphaTest(EngineCompareFunc::Always);
    }
}

/// The corners run from the bottom left by way of the bottom right.
void DrawQuad(const EffectEmitter& emitter, const std::array<Vec3, 4>& corners) {
    const TextureRect& rect = emitter.GetTextureRect();
    const auto vertex = [&](const Vec3& at, float u, float v) {
        return VertexPCST{at.x, at.y, at.z, emitter.GetColor1(), emitter.GetColor2(), u, v};
    };
    // The fan makes triangles 0, 1, 2 and 0, 2, 3, so the corners must go round the edge in order.
    const VertexPCST quad[] = {vertex(corners[0], rect.left, rect.bottom), vertex(corners[1], rect.right, rect.bottom),
                               vertex(corners[2], rect.right, rect.top), vertex(corners[3], rect.left, rect.top)};
    CDevice::Get().Draw(Primitive::TriangleFan, quad);
}

void DrawRing(const EffectEmitter& emitter) {
    const EmitterTemplate::Ring& ring = emitter.GetTemplate().ring;
    // Turned by an eighth, and wider than its radius by the root of two.
    const auto around = [&](int segment) {
        // With 4 segments this gives (1, 1), (-1, 1), (-1, -1) and (1, -1) in x and z: a square
        // whose sides lie one radius from the centre.
        const float angle = 2 * kPi * static_cast<float>(segment) / static_cast<float>(ring.segments);
        return Vec3{std::cos(angle) - std::sin(angle), 0, std::sin(angle) + std::cos(angle)};
    };
    const Vec3 up{0, ring.height / 2, 0};
    for (int i = 0; i < ring.segments; ++i) {
        const Vec3 from = around(i);
        // The last segment ends at a full turn and so closes the ring. Each segment carries the
        // whole texture rectangle.
        const Vec3 to = around(i + 1);
        DrawQuad(emitter, {from * ring.bottomRadius - up, to * ring.bottomRadius - up, to * ring.topRadius + up,
                           from * ring.topRadius + up});
    }
}

Matrix FacingMatrix(const EffectEmitter& emitter) {
    const auto& own = emitter.GetInstance().camera;
    Matrix world = own ? own->view.Inverse() : CCameraMgr::Get().GetBillboardMatrix();
    const Vec3 axis = own ? Normalize(TransformCoord({0, 0, 1}, world)) : CCameraMgr::Get().GetViewDirection();

    // Scaled before the roll, so that the size applies along the quad's own axes.
    for (int row = 0; row < 3; ++row) world.SetRow(row, world.Row(row) * emitter.GetFacingSize());
    if (emitter.GetRoll() != 0) world *= Matrix::Rotation(Quat::RotationAxis(axis, emitter.GetRoll()));
    // Set last: the roll would swing a position round the origin, and the inverse of a view holds
    // the camera's position in this row.
    world.SetRow(3, emitter.GetWorldMatrix().Position() + axis * emitter.GetTemplate().depthOffset);
    return world;
}

/// The instance's camera and viewport, or the scene's where it has none. The device keeps a view that does not change,
/// and so merges the quads of emitters that share one, as an interface's burst of stars does.
void UseViewOf(const EffectInstance& instance, const CViewScope& scene) {
    CDevice& device = CDevice::Get();
    // All three are set whether or not the instance has its own, or one emitter's camera would
    // stay on for the next.
    device.SetView(instance.camera ? instance.camera->view : scene.View());
    device.SetProjection(instance.camera ? instance.camera->projection : scene.Projection());
    const auto& rect = instance.viewport;
    device.SetViewport(rect ? Viewport{rect->left, rect->top, rect->Width(), rect->Height()} : scene.GetViewport());
}

}  // namespace

// Both are defined here because the header only declares CModelNode, and unique_ptr needs the
// complete type to destroy it.
CEffectPainter::CEffectPainter() = default;
CEffectPainter::~CEffectPainter() = default;

// Without a mesh the entry has no node, and DrawModel passes over it.
CEffectPainter::EffectModelEntry CEffectPainter::LoadModel(std::string_view word) {
    if (word.empty()) return {};
    const std::string stem = Format("Datas\\3DEft\\%s", word);
    CResourceMgr& resources = CResourceMgr::Get();
    EffectModelEntry entry;
    if (auto mesh = resources.GetMesh(stem + ".msh")) {
        entry.node = CreateModelNode(std::move(mesh), resources.GetHierarchy(stem + ".hrc"));
    }
    if (PackFileExists(stem + ".mot")) entry.motion = resources.GetMotion(stem + ".mot");
    if (entry.node) {
        entry.node->GetInstance().m_bDepthWrite = false;
        // One and One add the model's colour to what is already behind it.
        entry.node->GetInstance().m_blend = {EngineBlendFactor::One, EngineBlendFactor::One};
    }
    return entry;
}

bool CEffectPainter::LoadSharedResources() {
    const auto models = ReadList(kEffectModelList, kMaxModels);
    const auto textures = ReadList(kEffectTextureList, kMaxTextures);
    // Both lists are read before anything is loaded, so a failure here adds no rows.
    if (!models || !textures) return false;
    // The place in the vector is the row that templates name, so an entry that did not load is
    // pushed as well. A second call would append the rows again after the first.
    for (const std::string& word : *models) m_models.push_back(LoadModel(word));
    for (const std::string& word : *textures) m_textures.push_back(LoadTexture(word));
    return true;
}

TextureHandle CEffectPainter::TextureOf(const EffectEmitter& emitter) const {
    const int row = emitter.GetTextureRow();
    // With 10 textures, rows 0 to 9 are found; -1 or 10 gives an empty handle.
    return row >= 0 && static_cast<size_t>(row) < m_textures.size() ? m_textures[row].Get() : TextureHandle{};
}

void CEffectPainter::Draw(const EffectEmitter& emitter, const CViewScope& scene) {
    if (!emitter.IsShown()) return;
    UseViewOf(emitter.GetInstance(), scene);

    const uint32_t flags = emitter.GetTemplate().flags;
    ApplyRenderStates(emitter.GetTemplate().blend);
    if (flags & EmitterFlag::kModel) return DrawModel(emitter);

    CRenderSysD3D& renderer = CRenderSysD3D::Get();
    const bool ring = flags & EmitterFlag::kRing;
    renderer.SetTexture(TextureOf(emitter));
    // A ring keeps the orientation of its world matrix even when it is flagged to face the camera.
    renderer.SetWorldMatrix(!ring && (flags & EmitterFlag::kFaceCamera) ? FacingMatrix(emitter)
                                                                        : emitter.GetWorldMatrix());
    if (ring) DrawRing(emitter);
    else DrawQuad(emitter, {{{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}}});
}

void CEffectPainter::DrawModel(const EffectEmitter& emitter) {
    const int row = emitter.GetTemplate().model.row;
    if (row < 0 || static_cast<size_t>(row) >= m_models.size() || !m_models[row].node) return;

    CModelNode& node = *m_models[row].node;
    CModelInstance& model = node.GetInstance();
    // Emitters that name the same row share this node and its mesh, so the motion time, the matrix
    // and the material values must all be set again for each draw.
    node.PlayMotion(m_models[row].motion, true, false, emitter.GetModelTime());
    node.SetExternalMatrix(emitter.GetWorldMatrix());
    node.Update();

    for (size_t i = 0; i < model.GetMesh()->GetMaterialCount(); ++i) {
        MeshMaterial& material = *model.GetMesh()->GetMaterial(i);
        material.flags |= MaterialFlag::kUvOffset | MaterialFlag::kAlphaFactor | MaterialFlag::kModulate;
        material.uvOffset = {emitter.GetTextureRect().left, emitter.GetTextureRect().top};
        material.alphaFactor = material.modulate = emitter.GetColor1();
        // The emitter's texture only fills in where the material has none.
        if (!material.texture) model.SetMaterialTexture(i, TextureOf(emitter));
    }
    model.Render();
}
