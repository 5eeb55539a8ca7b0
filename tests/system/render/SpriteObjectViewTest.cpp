/*
 * Draws 3D objects into rectangles of the 2D screen and checks the captured pixels. CSquare draws
 * itself straight on the device; Show puts it in a list of one and hands that to the sprite with a
 * rectangle, a depth and a light. After Capture the tests read bounds and colours back. The
 * square's 32 units give the scale of the view, and its exact shade depends on the light.
 */
#include "support/RenderFixture.h"
#include "system/render/CameraMgr.h"
#include "system/render/Sprite2D.h"

namespace {

constexpr Color kRed = 0xFFFF0000;
constexpr Color kGreen = 0xFF00FF00;

/// A square, 32 units a side, that faces the UI cameras.
class CSquare final : public IRenderable {
public:
    CSquare(Color color, float z) : m_color(color), m_fZ(z) {}

    void Render() override {
        struct Vertex {
            Vec3 position, normal{0, 0, -1};
        };
        const Vertex vertices[] = {{{-16, 16, m_fZ}}, {{16, 16, m_fZ}}, {{-16, -16, m_fZ}}, {{16, -16, m_fZ}}};
        ApplyRenderStates();
        CDevice& device = CDevice::Get();
        device.SetWorld({});
        device.SetTexture(nullptr);
        device.SetMaterial({.diffuse = ColorF::From(m_color), .ambient = {}, .specular = {}, .emissive = {}});
        device.Draw(Primitive::TriangleStrip, Fvf::kXyz | Fvf::kNormal, sizeof(Vertex), vertices, 4);
    }

private:
    Color m_color;
    float m_fZ;
};

class SpriteObjectView : public CSpriteTest {
protected:
    void Show(CSquare square, const Rect& rect, uint32_t depth, SpriteLight light = SpriteLight::Key) {
        IRenderable* const objects[] = {&square};
        m_sprite.SetDepth(depth);
        m_sprite.Draw3DObjects(rect, objects, UICameraMode::Orthographic, light);
    }

    CCameraMgr m_cameras;
    CPicSprite m_sprite;
};

// The shorter side of 128 gives two pixels per unit, so the square is 64 wide about the centre,
// from x = 100 + 128 - 32 = 196. The third rectangle ends at 673 + 128 = 801 and shows nothing,
// though its square would span only 705 to 769. The one without width shows nothing either.
TEST_F(SpriteObjectView, FitsALitObjectToItsRectangleAndThePassGoesOn) {
    m_cameras.SetFov(1);
    const Matrix projection = m_cameras.GetProjMatrix();
    const Matrix uiProjection = m_cameras.GetUIOrthoMatrix();
    Show({kRed, 0}, Rect::FromSize(100, 100, 256, 128), 0);
    Show({kGreen, 0}, Rect::FromSize(400, 100, 128, 128), 0, SpriteLight::Alternate);
    Show({kRed, 0}, Rect::FromSize(673, 300, 128, 128), 0);
    Show({kRed, 0}, Rect::FromSize(100, 300, 0, 128), 0);
    m_sprite.FillRect({0, 400, 10, 410}, 0x80FFFFFF);

    Capture();
    EXPECT_EQ(BoundsOfAllBut(kBlack, {0, 0, 390, 250}), Rect::FromSize(196, 132, 64, 64));
    EXPECT_TRUE(PixelIs(228, 164, Argb(255, 92, 0, 0)));
    EXPECT_TRUE(PixelIs(464, 164, Argb(255, 0, 96, 0)));
    EXPECT_EQ(BoundsOfAllBut(kBlack, {0, 250, 800, 450}), (Rect{0, 400, 10, 410}));
    EXPECT_TRUE(PixelIs(5, 405, 0xFF808080));
    EXPECT_EQ(m_cameras.GetProjMatrix(), projection);
    EXPECT_EQ(m_cameras.GetUIOrthoMatrix(), uiProjection);
}

// Depths fall into bands of 1000. 3999 and 4000 lie in different bands, so the higher depth wins
// although its z is farther. 4000 and 4999 share a band, and there the square at z -50 hides the
// one at z 50.
TEST_F(SpriteObjectView, AHigherBandHidesALowerOneHoweverNearThatIs) {
    const std::tuple<uint32_t, uint32_t, bool> cases[] = {{4000, 3999, true}, {4999, 4000, false}, {5000, 4999, true}};
    for (const auto& [farDepth, nearDepth, farShows] : cases) {
        BeginPass();
        Show({kRed, 50}, {0, 0, 128, 128}, farDepth);
        Show({kGreen, -50}, {0, 0, 128, 128}, nearDepth);
        Capture();
        EXPECT_TRUE(PixelIs(64, 64, farShows ? Argb(255, 92, 0, 0) : Argb(255, 0, 97, 0))) << farDepth;
    }
}

}  // namespace
