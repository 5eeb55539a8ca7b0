/*
 * Draws a row of additive sprites along the line from the sun's place on the screen through the
 * centre. Render first asks IsInSight about the time and the viewing angle, then projects the sun
 * and gives up if it falls outside the screen. The sun's distance from the centre decides how far
 * the row is spread out.
 */
#include "system/render/LensFlare.h"

#include <algorithm>

#include "system/InstanceMgr.h"
#include "system/render/CameraMgr.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/SceneMath.h"

namespace {

constexpr uint32_t kDuration = 10000;
constexpr float kMaxAngle = ToRadians(40);
constexpr float kStripHeight = 0.125f;
constexpr Vec2 kCentre{kScreenWidth / 2.0f, kScreenHeight / 2.0f};

struct FlareElement {
    float strip;
    Color color;
    float position;  ///< From the sun towards the centre of the screen, and beyond.
    float halfSize;
};

constexpr FlareElement kElements[] = {
    {3, 0x80FFCF6F, -0.25f, 8},    {0, 0xC0FFA0C0, 0, 120},       {1, 0xA0F06080, 0, 40},
    {2, 0xA0E03040, 0, 100},       {3, 0x68F0A090, 0.27f, 11.5f}, {4, 0x781030D0, 0.45f, 31.5f},
    {4, 0x704060E0, 0.6f, 7.5f},   {4, 0x8070A0D0, 0.75f, 15.5f}, {2, 0x60F04040, 0.85f, 4.5f},
    {0, 0x80F0C0F0, 1.05f, 6.5f},  {3, 0x60F0C0F0, 1.3f, 6.5f},   {4, 0x60F0C0F0, 1.4f, 11.5f},
    {0, 0x60706000, 1.45f, 9.5f},  {4, 0x6070A0F0, 1.7f, 21.5f},  {3, 0x6080C0F0, 1.77f, 44.5f},
    {2, 0x68106000, 1.81f, 13.5f}, {3, 0x70E06000, 2.1f, 33.5f},  {1, 0x80F06030, 2.4f, 130.5f},
    {2, 0x8070A0F0, 2.8f, 19.5f},
};

void DrawElement(const FlareElement& element, Vec2 at, float intensity) {
    const Color color = WithAlpha(element.color, TruncToInt(static_cast<float>(AlphaOf(element.color)) * intensity));
    const auto corner = [&](float u, float v) {
        // Maps 0 and 1 to -1 and 1, so the quad is centred on the point and its sides are twice
        // the half size.
        const Vec2 point = at + Vec2{2 * u - 1, 2 * v - 1} * element.halfSize;
        // The texture is a stack of strips, each an eighth of its height: strip 3 runs from 0.375
        // to 0.5.
        return VertexScreen{point.x, point.y, 0, 1, color, u, (element.strip + v) * kStripHeight};
    };
    const VertexScreen quad[] = {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)};
    CRenderSysD3D::Get().GetDevice().Draw(Primitive::TriangleStrip, quad);
}

}  // namespace

CLensFlare::CLensFlare()
    : m_texture(CTextureMgr::Get().LoadTexture("lensflare.bmp")), m_nStartTime(LocalTime().Now()) {}

bool CLensFlare::IsInSight() const {
    const CCamera* camera = CCameraMgr::Get().GetCurrentCamera();
    if (!camera || LocalTime().Now() - m_nStartTime > kDuration) return false;
    const Vec3 eye = camera->GetEye();
    // Both vectors have unit length, so their dot product is the cosine of the angle between them.
    // A cosine grows as the angle shrinks, hence the "greater than". This also rules out a sun
    // behind the camera, before anything is projected.
    return Dot(Normalize(GetPosition() - eye), Normalize(camera->GetTarget() - eye)) > std::cos(kMaxAngle);
}

void CLensFlare::Render() {
    if (!IsInSight()) return;
    const CCameraMgr& cameras = CCameraMgr::Get();
    const Vec3 projected = ProjectToScreen(GetPosition(), cameras.GetViewMatrix(), cameras.GetProjMatrix());
    if (!Rect{0, 0, kScreenWidth + 1, kScreenHeight + 1}.Contains({TruncToInt(projected.x), TruncToInt(projected.y)}))
        return;

    // Measured as if the screen were square.
    const Vec2 sun{projected.x, projected.y};
    // The vertical distance is stretched to the scale of the width, so the middle of the top edge
    // counts as being as far out as the middle of a side edge.
    const float distance = Length(Vec2{sun.x - kCentre.x, (sun.y - kCentre.y) / kCentre.y * kCentre.x});
    const float intensity = std::min((1.25f - distance / (kCentre.x * 1.4142135f)) * 50, 1.0f);
    if (intensity <= 0) return;
    // Falls from 2 with the sun at the centre to 1.5 at a sixteenth of the screen's width, and
    // stays at 1 from an eighth on.
    const float closeness = std::max(2 - distance / (kScreenWidth / 8.0f), 1.0f);

    CRenderSysD3D& renderer = CRenderSysD3D::Get();
    renderer.SetBlendMode({EngineBlendFactor::One, EngineBlendFactor::One});
    renderer.SetBlendOp(EngineBlendOp::Add);
    renderer.SetTexture(m_texture);
    for (const FlareElement& element : kElements) {
        // With a closeness of 1, position 1.25 lands on the centre, as 1.25 * 0.8 = 1. Larger
        // positions lie beyond it, and a negative one lies on the sun's far side.
        DrawElement(element, Lerp(sun, kCentre, closeness * element.position * 0.8f), intensity);
    }
}
