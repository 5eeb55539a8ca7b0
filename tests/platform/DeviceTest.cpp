/*
 * Draws small scenes with CDevice and compares the pixels read back with colours and rectangles
 * worked out by hand. The Device fixture holds the device and a reference to its render state; a
 * test sets state, textures, matrices or lights, draws from memory or from buffers, and reads the
 * result with Pixel or Drawn. Settings stay until they are changed, so the order of steps within a
 * test matters. Where cost is at issue, Present ends the frame and LastFrameStats tells what it
 * took. The last tests capture a frame, replay it and cost its calls.
 */
#include "platform/Device.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "base/Bytes.h"
#include "base/Cipher.h"
#include "base/Format.h"
#include "platform/gl/TextureStorage.h"
#include "support/LogCapture.h"

namespace {

constexpr int kSide = 16;
constexpr Color kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;

// Compares the four 8-bit channels, alpha included, one by one and allows each to be off by 1,
// since blending and filtering may round either way.
testing::AssertionResult IsNear(Color actual, Color expected) {
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(static_cast<int>(actual >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) > 1)
            return testing::AssertionFailure() << Format("%08X is not %08X", actual, expected);
    return testing::AssertionSuccess();
}

/// A clockwise strip over exactly those pixels.
std::array<VertexPCT, 4> Quad(const Rect& area, Color color, float z = 0.5f, float uvEnd = 1) {
    // Pixel centres lie on whole coordinates here, so the edges are moved out by half a pixel. An
    // area from 2 to 7 spans 1.5 to 6.5 and covers the centres 2 to 6; with u from 0 to 1 over a
    // picture 5 wide, each centre then falls on the middle of a texel.
    const float l = area.left - 0.5f, t = area.top - 0.5f, r = area.right - 0.5f, b = area.bottom - 0.5f;
    return {{{l, t, z, color, 0, 0},
             {r, t, z, color, uvEnd, 0},
             {l, b, z, color, 0, uvEnd},
             {r, b, z, color, uvEnd, uvEnd}}};
}

// Fills the whole buffer through the span that Write returns. The caller has to keep the result
// alive while it draws, because a BufferDraw holds plain pointers to its buffers.
template <class Values>
std::unique_ptr<CDeviceBuffer> BufferOf(const Values& values, BufferUsage usage = BufferUsage::Static) {
    const auto bytes = std::as_bytes(std::span(values));
    auto buffer = std::make_unique<CDeviceBuffer>(bytes.size(), usage);
    std::memcpy(buffer->Write(0, bytes.size()).data(), bytes.data(), bytes.size());
    return buffer;
}

// With a single texel, the texture gives the same colour at whatever coordinates a quad carries.
// Each call makes a new texture, even for a colour used before.
TexturePtr Plain(Color color) {
    return CTexture::FromImage(Image::Filled(1, 1, color));
}

/// A small frame in which a unit is a pixel, y runs down and the camera looks along z.
class Device : public testing::Test {
protected:
    // Bottom is given as 16 and top as 0, which makes y run down. Lighting is off so that vertex
    // colours reach the frame unchanged; Lit switches it on for the tests that need it.
    Device() {
        device.SetProjection(Matrix::OrthoOffCenter(0, kSide, kSide, 0, 0, 1));
        state.lighting = false;
    }

    // Depth is cleared along with the colour: otherwise what was drawn nearer before would still
    // hide the next quads.
    void Clear(Color color = kBlack) {
        device.ClearColor(color);
        device.ClearDepth();
    }
    void Fill(Color color, float z = 0.5f) {
        device.Draw(Primitive::TriangleStrip, Quad({0, 0, kSide, kSide}, color, z));
    }
    // Reads the whole frame back for one pixel. Tests call it without Present, so reading has to
    // bring in draws that are still held back.
    Color Pixel(int x = 8, int y = 8) { return device.ReadFrame().At(x, y); }

    /// The smallest rectangle round all that is not black.
    Rect Drawn() {
        // The bounds start inverted, left and top at 16 and right and bottom at 0, so the first
        // coloured pixel sets all four. Right and bottom are exclusive. A black frame leaves them
        // inverted, and an empty Rect is returned for tests to compare with.
        const Image frame = device.ReadFrame();
        Rect bounds{kSide, kSide, 0, 0};
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                if (frame.At(x, y) != kBlack)
                    bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1), y + 1};
        return bounds.IsEmpty() ? Rect{} : bounds;
    }

    /// The colour of a surface that faces the camera. Its vertices all lie 8 x sqrt(2) from (8, 8, 0.5).
    Color Lit(float normalLength = 1) {
        // The camera looks along +z, so a normal that faces it points to -z. A length other than 1
        // shows whether the device normalises it.
        const float n = -normalLength;
        const float vertices[][6] = {
            {0, 0, .5f, 0, 0, n}, {16, 0, .5f, 0, 0, n}, {0, 16, .5f, 0, 0, n}, {16, 16, .5f, 0, 0, n}};
        // Lighting stays on after the call. The vertices carry no colour, so what Pixel returns
        // comes from the material and the lights alone.
        state.lighting = true;
        device.Draw(Primitive::TriangleStrip, Fvf::kXyz | Fvf::kNormal, sizeof vertices[0], vertices, 4);
        return Pixel();
    }

    CDevice device{kSide, kSide};
    // Bound after device, which is declared above it; the order of the two members must stay.
    // Tests change the device's state directly through this reference.
    RenderState& state = device.State();
};

TEST_F(Device, APictureLandsTexelOnPixel) {
    Image picture = Image::Filled(5, 3, 0);
    // The 15 texels all differ, green rising by 17 and blue falling by 9 from one to the next, so
    // a shift, a flip or a blur of the picture would show.
    for (size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = Argb(255, i % 2 * 255, i * 17, 255 - i * 9);
    Image expected = Image::Filled(kSide, kSide, kBlack);
    // The picture is expected twice: at (2, 1) from the quad, and at (9, 11) from the screen
    // vertices, whose edges at 8.5 and 10.5 begin just before those centres.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) expected.At(x + 2, y + 1) = expected.At(x + 9, y + 11) = picture.At(x, y);

    TexturePtr texture;
    // The texture is made on another thread and is finished with there before it is drawn here, so
    // loading must not depend on the thread that draws.
    std::thread([&] { texture = CTexture::FromFile(EncodeImage(picture, ImageType::Png), "a.png"); }).join();
    EXPECT_TRUE(texture->Storage().picture.image.pixels.empty()) << "a picture that is not drawn keeps only its file";
    device.SetTexture(texture);
    device.Draw(Primitive::TriangleStrip, Quad({2, 1, 7, 4}, kWhite));
    // Moves nothing in the second draw: screen vertices are already in pixels, and a world matrix
    // that reached them would push the picture out of the frame.
    device.SetWorld(Matrix::Translation({100, 0, 0}));
    const VertexScreen screen[] = {{8.5f, 10.5f, 0, 1, kWhite, 0, 0},
                                   {13.5f, 10.5f, 0, 1, kWhite, 1, 0},
                                   {13.5f, 13.5f, 0, 1, kWhite, 1, 1},
                                   {8.5f, 13.5f, 0, 1, kWhite, 0, 1}};
    device.Draw(Primitive::TriangleFan, screen);
    device.SetTexture(nullptr);
    // The test's own reference goes, again on another thread, before the frame is read. Both
    // pictures must still appear, so draws not yet carried out have to survive it.
    std::thread([&] { texture.reset(); }).join();
    EXPECT_EQ(device.ReadFrame().pixels, expected.pixels);
}

TEST_F(Device, APictureWhosePixelsDoNotUnpackIsDrawnClearAndSaysWhy) {
    // In zlib's first byte the low four bits have to be 8 for deflate; 0x22 has 2 there, so
    // unpacking fails at once.
    Bytes file = EncodeImage(Image::Filled(4, 4, kWhite), ImageType::Png);
    // The pixels' chunk begins at 33: its data's first byte names the packing; the chunk's checksum is made good.
    file[41] = 0x22;
    // PNG numbers have their highest byte first. The checksum covers the chunk's 4 type bytes and
    // its data, from 37 on, but not the length before them, and it is stored right behind the data
    // at 41 + length.
    const uint32_t length = uint32_t{file[33]} << 24 | file[34] << 16 | file[35] << 8 | file[36];
    const uint32_t crc = Crc32Buffer(ByteView(file).subspan(37, 4 + length));
    for (int i = 0; i < 4; ++i) file[41 + length + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));

    std::vector<std::string> logged;
    CLogger logger;
    logger.AddTarget(std::make_unique<CLogCapture>(logged));
    const TexturePtr texture = CTexture::FromFile(std::move(file), "a.png");
    // Loading succeeds although the pixels are bad: the damage is found when they are unpacked,
    // and the log must then hold one line for it.
    ASSERT_TRUE(texture) << "its chunks are sound";
    device.SetTexture(texture);
    device.Draw(Primitive::TriangleStrip, Quad({2, 1, 6, 5}, kWhite));
    device.SetTexture(nullptr);
    EXPECT_EQ(Drawn(), (Rect{})) << "nothing drawn";
    EXPECT_EQ(logged, std::vector<std::string>{"a.png: damaged picture"});
}

TEST_F(Device, EdgesOnPixelCentresBelongToTheTopLeft) {
    // The quad's edges at 1.5 and 5.5 move to 2 and 6, exactly onto pixel centres. The centre at 2
    // belongs to the quad and the one at 6 does not, so the drawn area is the same as without the
    // shift.
    device.SetWorld(Matrix::Translation({0.5f, 0.5f, 0}));
    device.Draw(Primitive::TriangleStrip, Quad({2, 3, 6, 9}, kWhite));
    EXPECT_EQ(Drawn(), (Rect{2, 3, 6, 9}));

    Clear();
    device.SetWorld({});
    // The strip runs right and then down. (6, 8) lies on the straight line from its last point
    // back to its first, so it stays black if the strip is neither closed nor filled.
    const VertexPC corner[] = {{2, 4, 0, kWhite}, {10, 4, 0, kWhite}, {10, 12, 0, kWhite}};
    device.Draw(Primitive::LineStrip, corner);
    EXPECT_EQ(Pixel(5, 4), kWhite);
    EXPECT_EQ(Pixel(10, 8), kWhite);
    EXPECT_EQ(Pixel(6, 8), kBlack);
}

TEST_F(Device, Blends) {
    using enum EngineBlendFactor;
    // The first row, worked out: red 200 x 0.25 + 40 x 0.75 = 80, green 25 + 150 = 175, blue 0 +
    // 75 = 75. Sums stop at 255 and differences at 0, as in One, One with 100 + 200, or 0 - 100
    // under Subtract.
    const struct {
        EngineBlendFactor source, destination;
        EngineBlendOp op;
        Color expected;
    } cases[] = {
        // (200, 100, 0) at alpha 0.25 over (40, 200, 100)
        {SrcAlpha, InvSrcAlpha, EngineBlendOp::Add, Argb(255, 80, 175, 75)},
        {SrcAlpha, One, EngineBlendOp::Add, Argb(255, 90, 225, 100)},
        {One, One, EngineBlendOp::Add, Argb(255, 240, 255, 100)},
        {DestColor, Zero, EngineBlendOp::Add, Argb(255, 31, 78, 0)},
        {DestAlpha, InvDestAlpha, EngineBlendOp::Add, Argb(255, 200, 100, 0)},
        {One, One, EngineBlendOp::Subtract, Argb(255, 160, 0, 0)},
        {One, One, EngineBlendOp::ReverseSubtract, Argb(255, 0, 100, 100)},
        {One, One, EngineBlendOp::Min, Argb(255, 40, 100, 0)},
        {One, One, EngineBlendOp::Max, Argb(255, 200, 200, 100)},
    };
    state.blend = true;
    for (const auto& test : cases) {
        // The clear colour has alpha 0, yet the DestAlpha case expects the source in full: the
        // frame counts as opaque whatever alpha it was cleared with.
        Clear(Argb(0, 40, 200, 100));
        state.srcBlend = test.source;
        state.destBlend = test.destination;
        state.blendOp = test.op;
        Fill(Argb(64, 200, 100, 0));
        EXPECT_TRUE(IsNear(Pixel(), test.expected));
    }
}

TEST_F(Device, TestsAlphaAgainstTheReference) {
    using enum EngineCompareFunc;
    // The three letters stand for alphas 159, 160 and 161, that is just below, at and just above
    // the reference of 160; x means that the pixel was drawn.
    const std::pair<EngineCompareFunc, std::string> cases[] = {
        {Never, "---"}, {Always, "xxx"},   {Less, "x--"},         {LessEqual, "xx-"},
        {Equal, "-x-"}, {NotEqual, "x-x"}, {GreaterEqual, "-xx"}, {Greater, "--x"}};
    state.alphaRef = 160;
    for (const auto& [function, expected] : cases) {
        Clear();
        state.alphaFunc = function;
        std::string passed;
        for (int x = 0; x < 3; ++x) {
            // Each alpha gets a pixel of its own in the top row, so one clear serves the three
            // draws of a function.
            device.Draw(Primitive::TriangleStrip, Quad({x, 0, x + 1, 1}, WithAlpha(kWhite, 159 + x)));
            passed += Pixel(x, 0) == kWhite ? 'x' : '-';
        }
        EXPECT_EQ(passed, expected);
    }
}

TEST_F(Device, TestsDepthWithBiasAndTheViewportsRange) {
    Fill(kRed, 0.5f);
    Fill(kGreen, 0.6f);
    EXPECT_EQ(Pixel(), kRed);
    // 0.6 - 0.15 = 0.45 is nearer than the red at 0.5, so the same green quad that just failed now
    // passes and leaves 0.45 in the depth buffer.
    state.depthBias = -0.15f;
    Fill(kGreen, 0.6f);
    EXPECT_EQ(Pixel(), kGreen);

    state.depthBias = 0;
    state.depthWrite = false;
    // The viewport covers x 4 to 12 and y 2 to 6 and squeezes depth into 0 to 0.4: blue at 0.9
    // lands at 0.36, in front of the 0.45. (5, 12) lies outside it and stays green.
    device.SetViewport({4, 2, 8, 4, 0, 0.4f});
    Fill(kBlue, 0.9f);
    EXPECT_EQ(Pixel(5, 3), kBlue);
    EXPECT_EQ(Pixel(5, 12), kGreen);

    device.SetViewport({0, 0, kSide, kSide});
    // 0.4 passes against the green's 0.45, but would fail against 0.36 if the blue quad had stored
    // its depth while depthWrite was off.
    Fill(kRed, 0.4f);
    EXPECT_EQ(Pixel(5, 3), kRed) << "the blue quad wrote no depth";
    // Depth writes are still off here. Had the clear obeyed that, 0.45 would remain and the white
    // quad at 0.99 would fail.
    Clear();
    Fill(kWhite, 0.99f);
    EXPECT_EQ(Pixel(), kWhite) << "clearing ignores the depth-write state";
}

TEST_F(Device, CullsAndClips) {
    // Quad winds its strip clockwise, so culling that side removes it whole.
    state.cull = EngineCullMode::Clockwise;
    Fill(kWhite);
    EXPECT_EQ(Drawn(), Rect{});

    state.cull = EngineCullMode::None;
    // Plane 0 keeps x >= 100 and would remove everything, but the mask selects plane 2 alone,
    // which keeps y <= 5.5.
    device.SetClipPlane(0, 1, 0, 0, -100);
    device.SetClipPlane(2, 0, -1, 0, 5.5f);
    state.clipPlaneMask = 1 << 2;
    // Planes stand in world space. The quad moves down by 2 and is cut at 5.5, leaving rows 2 to
    // 5; a plane that moved with it would cut at 7.5.
    device.SetWorld(Matrix::Translation({0, 2, 0}));
    Fill(kWhite);
    EXPECT_EQ(Drawn(), (Rect{0, 2, kSide, 6}));
}

TEST_F(Device, CombinesTheTextureStage) {
    // With texture red 200, diffuse red 128 and factor red 51: 200 x 128 / 255 = 100 for
    // ModulateDiffuse, 200 x 51 / 255 = 40 for ModulateFactor, and 200 + 51 - 40 = 211 for
    // AddSmoothFactor, which adds and takes the product off again.
    const std::pair<StageOp, Color> cases[] = {{StageOp::ModulateDiffuse, Argb(255, 100, 100, 0)},
                                               {StageOp::ModulateFactor, Argb(255, 40, 0, 50)},
                                               {StageOp::AddSmoothFactor, Argb(255, 211, 100, 255)},
                                               {StageOp::Texture, Argb(255, 200, 100, 50)},
                                               {StageOp::Diffuse, Argb(255, 128, 255, 0)}};
    device.SetTexture(Plain(Argb(128, 200, 100, 50)));
    state.textureFactor = Argb(128, 51, 0, 255);
    for (const auto& [op, expected] : cases) {
        state.colorOp = op;
        // The frame is not cleared between the cases; each quad replaces the last at the same
        // depth of 0.5, which the depth test lets pass.
        Fill(Argb(255, 128, 255, 0));
        EXPECT_TRUE(IsNear(Pixel(), expected));
    }

    Clear();
    // Assigning through the reference puts the fields not named here back to their defaults,
    // colorOp among them. The texture is no part of the state and stays set.
    state = {.blend = true, .srcBlend = EngineBlendFactor::SrcAlpha, .lighting = false, .specular = true};
    state.alphaOp = StageOp::ModulateFactor;
    state.textureFactor = Argb(128, 0, 0, 0);
    const Color shine = Argb(0, 0, 100, 50);
    // White times the texture gives (200, 100, 50), and the specular colour is added after the
    // texture to make (200, 200, 100). Alpha is texture times factor, about 0.5 x 0.5, and scales
    // that to (50, 50, 25). The legs of 40 make the triangle cover the whole frame.
    const VertexPCST triangle[] = {{0, 0, 0, kWhite, shine}, {40, 0, 0, kWhite, shine}, {0, 40, 0, kWhite, shine}};
    device.Draw(Primitive::TriangleList, triangle);
    EXPECT_TRUE(IsNear(Pixel(), Argb(255, 50, 50, 25))) << "(200, 200, 100) at a quarter";
}

TEST_F(Device, AddressesFiltersAndScrollsTextures) {
    device.SetTexture(CTexture::FromImage({2, 1, {kRed, kBlue}}));
    // Draws the two texels over four pixels and returns those. Pixels are stored row by row from
    // the top, so resizing to 4 keeps the start of the first row.
    const auto row = [&](float uvEnd) {
        device.Draw(Primitive::TriangleStrip, Quad({0, 0, 4, 1}, kWhite, 0.5f, uvEnd));
        std::vector<Color> pixels = device.ReadFrame().pixels;
        pixels.resize(4);
        return pixels;
    };
    // Up to u = 2 the centres fall at 0.25, 0.75, 1.25 and 1.75. The first two hit the middles of
    // the texels, so no filtering blurs them; the last two show how the address mode goes on past
    // 1.
    EXPECT_EQ(row(2), (std::vector{kRed, kBlue, kRed, kBlue}));
    state.address = EngineTextureAddress::Mirror;
    EXPECT_EQ(row(2), (std::vector{kRed, kBlue, kBlue, kRed}));
    state.address = EngineTextureAddress::Clamp;
    EXPECT_EQ(row(2), (std::vector{kRed, kBlue, kBlue, kBlue}));
    // Up to u = 1 the second centre is at 0.375, a quarter of the way from the red texel's middle
    // at 0.25 to the blue one's at 0.75: 191 red and 64 blue.
    EXPECT_TRUE(IsNear(row(1)[1], Argb(255, 191, 0, 64)));
    state.magFilter = state.minFilter = EngineTextureFilter::Point;
    EXPECT_EQ(row(1), (std::vector{kRed, kRed, kBlue, kBlue}));

    Matrix scroll;
    // For coordinates of two parts the third row is the one that shifts them. Centres at 0.125,
    // 0.375, 0.625 and 0.875 move on by 0.25, so the second crosses to blue and the last is
    // clamped there.
    scroll.m[2][0] = 0.25f;
    device.SetUvTransform(scroll);
    state.uvTransform = true;
    EXPECT_EQ(row(1), (std::vector{kRed, kBlue, kBlue, kBlue}));
}

TEST_F(Device, LightsVertices) {
    device.SetMaterial({.diffuse = {1, 0.5f, 0, 1}, .ambient = {0, 0, 0.5f, 1}, .emissive = {0, 0, 0.2f, 1}});
    state.ambient = Argb(255, 200, 200, 200);
    // No light is set yet: ambient 200 / 255 x 0.5 and emissive 0.2 add up to 0.592, which is 151
    // in blue.
    EXPECT_TRUE(IsNear(Lit(), Argb(255, 0, 0, 151)));

    // Direction (3, 0, 4) has length 5 and meets the normal at 4 / 5. Red is 1 x 0.5 x 0.8 x 255 =
    // 102, which also shows that the direction is normalised. The second light shines on the back
    // and must add nothing.
    const DeviceLight slanted{.diffuse = {0.5f, 0.5f, 0.5f, 1}, .direction = {3, 0, 4}};
    const DeviceLight behind{.diffuse = {1, 1, 1, 1}, .direction = {0, 0, -1}};
    device.SetLight(7, &slanted);
    device.SetLight(2, &behind);
    EXPECT_TRUE(IsNear(Lit(), Argb(255, 102, 51, 151))) << "cosine 0.8";
    // A normal of length 2 doubles the diffuse part from 102 to 204 and leaves ambient and
    // emissive alone, until normalizeNormals is set.
    EXPECT_TRUE(IsNear(Lit(2), Argb(255, 204, 102, 151)));
    state.normalizeNormals = true;
    EXPECT_TRUE(IsNear(Lit(2), Argb(255, 102, 51, 151)));

    // 14 in front of the middle is 18 from each vertex, at a cosine of 7 / 9.
    DeviceLight lamp{
        .kind = LightKind::Point, .diffuse = {1, 1, 1, 1}, .position = {8, 8, -13.5f}, .direction = {0, 0, 1}};
    // At distance 18 the divisor is 1 + 18 / 18 = 2, so the lamp gives 7 / 9 / 2 x 255 = 99 in
    // red. Red suits the measurement because the material has no ambient or emissive red.
    lamp.attenuation0 = 1;
    lamp.attenuation1 = 1 / 18.0f;
    const auto redUnder = [&](LightKind kind, float range, float outerCosine) {
        lamp.kind = kind;
        lamp.range = range;
        // Phi is the angle of the whole cone, hence twice the angle whose cosine is given.
        lamp.phi = 2 * std::acos(outerCosine);
        device.SetLight(7, &lamp);
        return RedOf(Lit());
    };
    // A range of 17 ends before the vertices at 18. For the spot, the cosine 7 / 9 lies halfway
    // between the rim at 5 / 9 and the axis at 1, which halves 99 to 50; a rim at 8 / 9 leaves the
    // vertices outside the cone.
    EXPECT_NEAR(redUnder(LightKind::Point, 19, 1), 99, 1);
    EXPECT_EQ(redUnder(LightKind::Point, 17, 1), 0);
    EXPECT_NEAR(redUnder(LightKind::Spot, 19, 5 / 9.0f), 50, 1);
    EXPECT_EQ(redUnder(LightKind::Spot, 19, 8 / 9.0f), 0);
}

TEST_F(Device, LightsHighlightsHalfwayBetweenTheEyeAndTheLight) {
    // The eye so far in front that it lies in one direction from every vertex.
    device.SetView(Matrix::Translation({0, 0, 10000}));
    // The far plane moves to 20000 with the eye: the surface is now about 10000 away and would be
    // clipped by the fixture's depth of 1.
    device.SetProjection(Matrix::OrthoOffCenter(0, kSide, kSide, 0, 0, 20000));
    device.SetMaterial({.diffuse = {0, 0, 0, 1}, .specular = {0.5f, 0.25f, 0, 1}, .power = 2});
    state.specular = true;
    // Replaces light 0 at each call. Diffuse is black in the material, so the highlight is all
    // that shows.
    const auto shine = [&](const Vec3& direction) {
        const DeviceLight light{.specular = {1, 1, 1, 1}, .direction = direction};
        device.SetLight(0, &light);
        return Lit();
    };
    EXPECT_TRUE(IsNear(shine({0, 0, 1}), Argb(255, 128, 64, 0))) << "from the eye";
    // Eye and light stand apart by an angle of cosine 0.8. Halfway the cosine is 3 / sqrt(10),
    // whose square, for power 2, is 0.9: 0.5 x 0.9 x 255 = 115.
    EXPECT_TRUE(IsNear(shine({3, 0, 4}), Argb(255, 115, 57, 0))) << "halfway at a cosine of 3 / sqrt(10)";
    EXPECT_TRUE(IsNear(shine({0, 0, -1}), kBlack)) << "from behind";
}

TEST_F(Device, SkinsWithThePalette) {
    struct Skinned {
        float x, y, z, weight;
        uint8_t bones[4];
    };
    // Weight 0.25 goes to bone 200 and the remaining 0.75 to bone 3. The shift is 0.25 x 12 = 3
    // across and 0.75 x 8 = 6 down, which puts the square at (3, 6).
    const Skinned square[] = {{-.5f, -.5f, 0, .25f, {200, 3}},
                              {1.5f, -.5f, 0, .25f, {200, 3}},
                              {-.5f, 1.5f, 0, .25f, {200, 3}},
                              {1.5f, 1.5f, 0, .25f, {200, 3}}};
    // The leading 9 names no vertex of the four. The draw starts at the second index, so it is not
    // read unless the first index is ignored.
    const uint32_t order[] = {9, 0, 1, 2, 2, 1, 3};
    const auto indices = BufferOf(order);
    // Skinned vertices are placed by the palette alone; a world matrix applied as well would carry
    // them out of the frame.
    device.SetWorld(Matrix::Translation({100, 0, 0}));
    device.SetPaletteMatrix(200, Matrix::Translation({12, 0, 0}));
    device.SetPaletteMatrix(3, Matrix::Translation({0, 8, 0}));
    for (const BufferUsage usage : {BufferUsage::Static, BufferUsage::Stream}) {
        const auto vertices = BufferOf(square, usage);
        BufferDraw draw{Primitive::TriangleList,
                        Fvf::kXyzB2 | Fvf::kLastBetaUByte4,
                        sizeof(Skinned),
                        vertices.get(),
                        indices.get(),
                        sizeof(uint32_t),
                        0,
                        1,
                        6,
                        2};
        Clear();
        device.Draw(draw);
        EXPECT_EQ(Drawn(), (Rect{3, 6, 5, 8}));
        Clear();
        // With one matrix the weight no longer counts: bone 200 takes the vertex whole and shifts
        // it by 12.
        draw.matricesPerVertex = 1;
        device.Draw(draw);
        EXPECT_EQ(Drawn(), (Rect{12, 0, 14, 2}));
    }
}

TEST_F(Device, PlacesVerticesThatFollowOneBoneWhollyByItsMatrixUntilTheyAreRewritten) {
    struct Skinned {
        float x, y, z, weight;
        uint8_t bones[4];
    };
    const Skinned square[] = {{-.5f, -.5f, 0, 1, {200, 3}},
                              {1.5f, -.5f, 0, 1, {200, 3}},
                              {-.5f, 1.5f, 0, 1, {200, 3}},
                              {1.5f, 1.5f, 0, 1, {200, 3}}};
    const uint16_t order[] = {0, 1, 2, 2, 1, 3};
    const auto vertices = BufferOf(square);
    const auto indices = BufferOf(order);
    const BufferDraw draw{.primitive = Primitive::TriangleList,
                          .format = Fvf::kXyzB2 | Fvf::kLastBetaUByte4,
                          .stride = sizeof(Skinned),
                          .vertices = vertices.get(),
                          .indices = indices.get(),
                          .count = 6,
                          .matricesPerVertex = 2};
    device.SetWorld(Matrix::Translation({100, 0, 0}));
    device.SetPaletteMatrix(200, Matrix::Translation({12, 0, 0}));
    device.SetPaletteMatrix(3, Matrix::Translation({0, 8, 0}));
    // Draws as a stream does, whose vertices are copied and blended at every draw, and returns where.
    const auto drawsAsBlended = [&] {
        Clear();
        device.Draw(draw);
        const Rect area = Drawn();
        const std::vector<uint32_t> pixels = device.ReadFrame().pixels;
        // Copied anew at each call from the buffer as it is now, so a static buffer drawn from
        // outdated contents would differ from the stream.
        const auto copy = BufferOf(vertices->Bytes(), BufferUsage::Stream);
        BufferDraw streamed = draw;
        streamed.vertices = copy.get();
        Clear();
        device.Draw(streamed);
        EXPECT_EQ(pixels, device.ReadFrame().pixels);
        return area;
    };
    EXPECT_EQ(drawsAsBlended(), (Rect{12, 0, 14, 2})) << "by the palette, not the world";
    device.SetPaletteMatrix(200, Matrix::Translation({4, 4, 0}));
    EXPECT_EQ(drawsAsBlended(), (Rect{4, 4, 6, 6})) << "by the palette as it is now";

    // Overwrites the four bytes of one weight and leaves position and bones as they are.
    const auto setWeight = [&](int vertex, float weight) {
        std::memcpy(vertices->Write(vertex * sizeof(Skinned) + offsetof(Skinned, weight), sizeof weight).data(),
                    &weight, sizeof weight);
    };
    // A weight of 0 for bone 200 leaves 1 - 0 = 1 for bone 3, so each vertex still follows a
    // single bone, now shifted by 8 down.
    for (int i = 0; i < 4; ++i) setWeight(i, 0);
    EXPECT_EQ(drawsAsBlended(), (Rect{0, 8, 2, 10})) << "the weights rewritten to nothing: by the other bone";
    setWeight(0, 0.5f);
    // Index 0 is replaced by 2, so the first triangle becomes 2, 1, 2 and has no area. The second
    // does not use vertex 0, and its bounds are still those of the whole square.
    std::memcpy(indices->Write(0, sizeof(uint16_t)).data(), &order[3], sizeof(uint16_t));
    EXPECT_EQ(drawsAsBlended(), (Rect{0, 8, 2, 10})) << "one vertex blended, but the indices leave it out";
    // Vertex 0 is read again: halfway between shifts of (4, 4) and (0, 8) it moves by (2, 6), and
    // the first triangle reaches out of the old square.
    std::memcpy(indices->Write(0, sizeof(uint16_t)).data(), &order[0], sizeof(uint16_t));
    EXPECT_NE(drawsAsBlended(), (Rect{0, 8, 2, 10})) << "and then take it in";
}

TEST_F(Device, DrawsBuffersAsRewrittenAndNeverBeyondThem) {
    const auto vertices = BufferOf(Quad({0, 0, 4, 4}, kWhite));
    const uint16_t order[] = {0, 1, 2, 3, 4};
    const auto indices = BufferOf(order);
    // Reads the first four of five indices. The fifth is 4, one past the last vertex, and serves
    // the draws below.
    const BufferDraw sound{
        Primitive::TriangleStrip, VertexPCT::kFormat, sizeof(VertexPCT), vertices.get(), indices.get(), 2, 0, 0, 4};
    // Each copy breaks one rule: it reads index 4; it runs past the five indices; base vertex 1
    // turns index 3 into 4; the stride is smaller than the vertex; the format has no position; or
    // it takes five vertices unindexed where there are four.
    std::vector<BufferDraw> unsound(6, sound);
    unsound[0].count = 5;
    unsound[1].firstIndex = 2;
    unsound[2].baseVertex = 1;
    unsound[3].stride = 16;
    unsound[4].format = Fvf::kDiffuse;
    unsound[5].indices = nullptr, unsound[5].count = 5;
    for (const BufferDraw& draw : unsound) device.Draw(draw);
    device.Present();
    EXPECT_EQ(device.LastFrameStats().drawCalls, 0u);

    device.Draw(sound);
    const auto moved = Quad({8, 8, 10, 10}, kWhite);
    // Rewritten between two draws of the same frame. The first must keep the old square, so the
    // bounds run from 0 to 10 and not from 8.
    std::memcpy(vertices->Write(0, sizeof moved).data(), &moved, sizeof moved);
    device.Draw(sound);
    EXPECT_EQ(Drawn(), (Rect{0, 0, 10, 10}));
    // Starting one byte in, the range ends one byte past the buffer, and the span comes back empty
    // instead of shortened.
    EXPECT_TRUE(vertices->Write(1, sizeof moved).empty());
}

TEST_F(Device, HandsTheDriverOnlyWhatIsNewAndCountsIt) {
    const auto quad = Quad({0, 0, 4, 4}, kWhite);
    const auto vertices = BufferOf(quad);
    const BufferDraw draw{.primitive = Primitive::TriangleStrip,
                          .format = VertexPCT::kFormat,
                          .stride = sizeof(VertexPCT),
                          .vertices = vertices.get(),
                          .count = 4};
    const TexturePtr texture = CTexture::FromImage(Image::Filled(4, 2, kRed));
    // The first Present closes whatever went before, so that the counts after the second belong to
    // these draws alone.
    const auto frame = [&](const std::function<void()>& draws) {
        device.Present();
        draws();
        device.Present();
        const DeviceStats& stats = device.LastFrameStats();
        return std::array{stats.bufferBytes, stats.streamBytes, stats.textureBytes};
    };
    using Bytes3 = std::array<uint64_t, 3>;
    // Four pixels of 4 bytes: a row of the 4 x 2 texture, and also the 2 x 2 block that is updated
    // below. The whole texture is twice that.
    const uint64_t pixels = 4 * sizeof(uint32_t);
    EXPECT_EQ(frame([&] { device.Draw(draw); }), (Bytes3{sizeof quad, 0, 0}));
    EXPECT_EQ(frame([&] { device.Draw(draw); }), (Bytes3{0, 0, 0}));
    // Of a rewritten buffer, only the part written goes again.
    EXPECT_EQ(frame([&] {
                  // Writes the second vertex with the values it had. The bytes are expected to go
                  // again, so what was written counts and not what differs.
                  std::memcpy(vertices->Write(sizeof(VertexPCT), sizeof(VertexPCT)).data(), &quad[1], sizeof quad[1]);
                  device.Draw(draw);
              }),
              (Bytes3{sizeof(VertexPCT), 0, 0}));
    // A texture goes when it is first drawn, and then only what is changed of it.
    device.SetTexture(texture);
    EXPECT_EQ(frame([&] { device.Draw(draw); }), (Bytes3{0, 0, 2 * pixels}));
    EXPECT_EQ(frame([&] {
                  device.UpdateTexture(*texture, 0, 0, 2, 2, std::vector<uint32_t>(4, kBlue));
                  device.Draw(draw);
              }),
              (Bytes3{0, 0, pixels}));
    device.SetTexture(nullptr);
    // What is drawn from memory goes every time.
    for (int i = 0; i < 2; ++i) EXPECT_GT(frame([&] { Fill(kGreen); })[1], 0u);
}

// What is drawn from memory is appended to one stream buffer of the driver, each draw behind the last without waiting
// for it, until a draw finds no room and the buffer starts anew; the draws before keep their vertices.
TEST_F(Device, DrawsFromMemoryThatOverrunTheStreamEachDrawTheirOwnVertices) {
    struct Vertex {
        Vec3 position, normal;
    };
    // Each draw is a strip of one rectangle and a long tail of vertices that add nothing: a third of the stream.
    constexpr size_t kVertices = 15000;
    const auto band = [&](int left, int right, const ColorF& color) {
        // All vertices start at the bottom right corner, and the first three are then moved to the
        // other corners. The fourth completes the rectangle, and the triangles after it have no
        // area.
        std::vector<Vertex> strip(kVertices, {{static_cast<float>(right), kSide, 0.5f}, {0, 0, -1}});
        const float l = static_cast<float>(left);
        strip[0].position = {l, 0, 0.5f};
        strip[1].position = {static_cast<float>(right), 0, 0.5f};
        strip[2].position = {l, kSide, 0.5f};
        // The colour comes from the material as emitted light, with diffuse black, so each band
        // shows which draw it belongs to without any light being set.
        device.SetMaterial({.diffuse = {0, 0, 0, 1}, .emissive = color});
        device.Draw(Primitive::TriangleStrip, Fvf::kXyz | Fvf::kNormal, sizeof(Vertex), strip.data(), strip.size());
    };
    state.lighting = true;
    Clear();
    const struct {
        int left, right;
        ColorF color;
        Color shown;
    } bands[] = {{0, 4, {1, 0, 0, 1}, kRed},
                 {4, 8, {0, 1, 0, 1}, kGreen},
                 {8, 12, {0, 0, 1, 1}, kBlue},
                 {12, 16, {1, 1, 1, 1}, kWhite}};
    for (const auto& each : bands) band(each.left, each.right, each.color);
    const Image frame = device.ReadFrame();
    // The first and last column of each band are checked: a draw whose vertices were overwritten
    // by a later one would show in the wrong band or leave its own black.
    for (const auto& each : bands) {
        EXPECT_TRUE(IsNear(frame.At(each.left, 8), each.shown)) << each.left;
        EXPECT_TRUE(IsNear(frame.At(each.right - 1, 8), each.shown)) << each.left;
    }
}

TEST_F(Device, AModelWhollyOutsideTheViewCostsNoCallAndOneThatReachesInIsDrawn) {
    const auto vertices = BufferOf(Quad({0, 0, 4, 4}, kWhite));
    const BufferDraw quad{.primitive = Primitive::TriangleStrip,
                          .format = VertexPCT::kFormat,
                          .stride = sizeof(VertexPCT),
                          .vertices = vertices.get(),
                          .count = 4};
    // Calls is 0 where the model is dropped before it reaches the driver, not merely clipped
    // there.
    struct Case {
        Vec3 place;
        float depthBias;
        uint32_t calls;
        Rect drawn;
    };
    const Case cases[] = {
        {{-5, 0, 0}, 0, 0, {}},                  // left of the view
        {{20, 20, 0}, 0, 0, {}},                 // beyond the bottom right corner
        {{0, 0, 0.8f}, 0, 0, {}},                // beyond the far plane
        {{0, 0, 0.8f}, -0.4f, 1, {0, 0, 4, 4}},  // brought back inside by the bias
        {{-3, 14, 0}, 0, 1, {0, 14, 1, 16}},     // one corner inside
    };
    // With the depth test off, being outside the near and far planes is the one way in which depth
    // can hide the quad: 0.5 + 0.8 = 1.3 is beyond 1, and a bias of -0.4 brings it to 0.9.
    state.depthTest = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("%g, %g, %g", c.place.x, c.place.y, c.place.z));
        Clear();
        state.depthBias = c.depthBias;
        device.SetWorld(Matrix::Translation(c.place));
        device.Draw(quad);
        EXPECT_EQ(Drawn(), c.drawn);
        device.Present();
        EXPECT_EQ(device.LastFrameStats().drawCalls, c.calls);
    }

    // Rewritten, the buffer has a new box.
    device.SetWorld(Matrix::Translation({-5, 0, 0}));
    // Moved by -5, the old quad ends left of the frame, but one 7 wide reaches into columns 0 and
    // 1. A box kept from before the rewrite would drop it.
    const auto wide = Quad({0, 0, 7, 4}, kWhite);
    std::memcpy(vertices->Write(0, sizeof wide).data(), &wide, sizeof wide);
    Clear();
    device.Draw(quad);
    EXPECT_EQ(Drawn(), (Rect{0, 0, 2, 4}));
}

TEST_F(Device, WideIndicesReachPastTheFirst65536Vertices) {
    // Placed behind 65536 blank vertices, so its indices begin at 65536. Cut to 16 bits they would
    // become 0 to 3 and draw nothing.
    const auto quad = Quad({3, 5, 9, 7}, kWhite);
    std::vector<VertexPCT> all(65536);
    all.insert(all.end(), std::begin(quad), std::end(quad));
    const auto vertices = BufferOf(all);
    const uint32_t order[] = {65536, 65537, 65538, 65538, 65537, 65539};
    const auto indices = BufferOf(order);
    device.Draw(
        {Primitive::TriangleList, VertexPCT::kFormat, sizeof(VertexPCT), vertices.get(), indices.get(), 4, 0, 0, 6});
    EXPECT_EQ(Drawn(), (Rect{3, 5, 9, 7}));
}

TEST_F(Device, MergesSpritesUntilSomethingButTheirPlaceChanges) {
    const TexturePtr texture = Plain(kRed);
    // Texture and view are set again, and the texture even taken off in between, but by the time
    // of the draw they are as before. Such steps must not split a batch; the world matrix alone
    // really changes.
    const auto sprite = [&](int x) {
        device.SetTexture(nullptr);
        device.SetTexture(texture);
        device.SetView({});
        device.SetWorld(Matrix::Translation({static_cast<float>(x), 0, 0}));
        device.Draw(Primitive::TriangleStrip, Quad({0, 0, 1, 1}, kWhite));
    };
    for (int x = 0; x < 8; ++x) sprite(x);
    // Ends the first batch: sprites 0 to 7 still need the red texel. The depth test ends the
    // second after sprite 11, which makes three calls for 16 draws.
    device.UpdateTexture(*texture, 0, 0, 1, 1, std::array{kGreen});
    for (int x = 8; x < 12; ++x) sprite(x);
    state.depthTest = false;
    for (int x = 12; x < 16; ++x) sprite(x);
    device.Present();

    EXPECT_EQ(device.LastFrameStats().draws, 16u);
    EXPECT_EQ(device.LastFrameStats().drawCalls, 3u);
    EXPECT_EQ(device.LastFrameStats().triangles, 32u);
    EXPECT_EQ(Drawn(), (Rect{0, 0, 16, 1}));
    EXPECT_EQ(Pixel(7, 0), kRed) << "drawn before the texture changed";
    EXPECT_EQ(Pixel(8, 0), kGreen);
}

TEST_F(Device, DrawsSpritesOfATextureInOneCallWhereTheDrawsBetweenMeetNoneOfThem) {
    const TexturePtr textures[] = {Plain(kRed), Plain(kGreen), Plain(kBlue)};
    const Color colors[] = {kRed, kGreen, kBlue};
    struct Sprite {
        int texture;
        Rect area;
    };
    // In the third case the fourth sprite may pass the blue one, which it does not meet, and join
    // the other green one. The last overlaps the blue sprite in row 1, cannot go before it, and
    // needs a fourth call.
    const struct {
        const char* what;
        std::vector<Sprite> sprites;
        uint32_t calls;
    } cases[] = {
        {"labels and their frames side by side",
         {{0, {0, 0, 2, 2}}, {1, {6, 0, 8, 2}}, {0, {12, 0, 14, 2}}, {1, {0, 6, 2, 8}}, {0, {6, 6, 8, 8}}},
         2},
        {"each on the one before", {{0, {0, 0, 8, 8}}, {1, {4, 4, 12, 12}}, {0, {8, 8, 16, 16}}}, 3},
        {"past one batch but not the next",
         {{0, {0, 0, 2, 2}}, {1, {6, 0, 8, 2}}, {2, {12, 0, 14, 2}}, {1, {12, 6, 14, 8}}, {0, {12, 1, 14, 3}}},
         4},
    };
    for (const auto& c : cases) {
        Clear();
        // Painted in the order in which the sprites are drawn, later ones over earlier, so
        // reordering that shows anywhere fails.
        std::array<Color, kSide * kSide> expected{};
        expected.fill(kBlack);
        for (const Sprite& sprite : c.sprites) {
            device.SetTexture(textures[sprite.texture]);
            device.Draw(Primitive::TriangleStrip, Quad(sprite.area, kWhite));
            for (int y = sprite.area.top; y < sprite.area.bottom; ++y)
                for (int x = sprite.area.left; x < sprite.area.right; ++x)
                    expected[y * kSide + x] = colors[sprite.texture];
        }
        device.Present();
        EXPECT_EQ(device.LastFrameStats().drawCalls, c.calls) << c.what;
        const Image frame = device.ReadFrame();
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                ASSERT_EQ(frame.At(x, y), expected[y * kSide + x]) << c.what << " " << x << "," << y;
    }

    // A texture changed while draws of it are held back behind others: they show it as it was.
    Clear();
    device.SetTexture(textures[0]);
    device.Draw(Primitive::TriangleStrip, Quad({0, 0, 2, 2}, kWhite));
    device.SetTexture(textures[1]);
    device.Draw(Primitive::TriangleStrip, Quad({6, 0, 8, 2}, kWhite));
    // The red draw is still waiting when its texel turns blue. It must keep red, and the draw
    // after the update must not be joined to it.
    device.UpdateTexture(*textures[0], 0, 0, 1, 1, std::array{kBlue});
    device.SetTexture(textures[0]);
    device.Draw(Primitive::TriangleStrip, Quad({12, 0, 14, 2}, kWhite));
    device.Present();
    EXPECT_EQ(Pixel(0, 0), kRed);
    EXPECT_EQ(Pixel(6, 0), kGreen);
    EXPECT_EQ(Pixel(12, 0), kBlue);
}

TEST_F(Device, StartsTheDriverOnAFrameOnceItHasMostOfTheLastFramesTriangles) {
    const TexturePtr textures[] = {Plain(kRed), Plain(kGreen)};
    // Each quad is a call of its own, the last one green, and a frame that draws none leaves the count as it was. The
    // quads are far too small to start the driver by the pixels that they cover.
    const struct {
        int quads;
        uint32_t earlySubmits;
    } frames[] = {{10, 0}, {10, 1}, {7, 0}, {0, 0}, {6, 1}, {4, 0}, {40, 1}};
    // Each frame is measured against the last one that drew: 7 of 10 quads are too few, 6 of 7 are
    // enough although an empty frame lies between, and 4 of 6 are too few. 40 after 4 still start
    // the driver just once.
    for (const auto& frame : frames) {
        Clear();
        for (int quad = 0; quad < frame.quads; ++quad) {
            // Textures alternate and the quads lie on one another, so none can be merged or moved.
            // At the last quad the index is 1 % 2, which is green.
            device.SetTexture(textures[(frame.quads - quad) % 2]);
            device.Draw(Primitive::TriangleStrip, Quad({8, 8, 9, 9}, kWhite));
        }
        device.Present();
        EXPECT_EQ(device.LastFrameStats().triangles, static_cast<uint32_t>(2 * frame.quads));
        EXPECT_EQ(device.LastFrameStats().earlySubmits, frame.earlySubmits) << frame.quads << " quads";
        if (frame.quads > 0) {
            EXPECT_EQ(Pixel(), kGreen);
        }
    }
}

TEST_F(Device, StartsTheDriverOnAFrameOnceItsCallsCoverTheViewport) {
    const auto vertices = BufferOf(Quad({0, 0, kSide, kSide}, kWhite));
    const BufferDraw model{.primitive = Primitive::TriangleStrip,
                           .format = VertexPCT::kFormat,
                           .stride = sizeof(VertexPCT),
                           .vertices = vertices.get(),
                           .count = 4};
    const TexturePtr textures[] = {Plain(kRed), Plain(kGreen)};
    // Before each frame comes one of 200 triangles, which it is measured against; its tiny quads are untextured and go
    // in one call.
    const struct {
        // Cover adds up across calls: two halves of 8 rows fill the 16, while two of 6 rows reach
        // 12 and do not. After 120 of 200 triangles, cover no longer starts the driver. In the
        // last case it starts once by cover and again by count, at 2 + 180 of 200.
        const char* what;
        int tinyBefore;
        std::vector<Rect> sprites;  ///< each a call of its own
        bool model;                 ///< drawn after them
        int tinyAfter;
        uint32_t earlySubmits;
    } frames[] = {
        {"one over the whole viewport and small ones after it",
         0,
         {{0, 0, kSide, kSide}, {0, 0, 1, 1}, {3, 3, 4, 4}},
         false,
         0,
         1},
        {"two halves that cover it together", 0, {{0, 0, kSide, 8}, {0, 8, kSide, kSide}}, false, 0, 1},
        {"two that leave a band between them", 0, {{0, 0, kSide, 6}, {0, 10, kSide, kSide}}, false, 0, 0},
        {"a model over the whole viewport", 0, {}, true, 0, 1},
        {"three over the whole viewport and the model: once all the same",
         0,
         {{0, 0, kSide, kSide}, {0, 0, kSide, kSide}, {0, 0, kSide, kSide}},
         true,
         0,
         1},
        {"one over the whole viewport after half of the triangles", 60, {{0, 0, kSide, kSide}}, false, 0, 0},
        {"one over the whole viewport, then four fifths of the triangles", 0, {{0, 0, kSide, kSide}}, false, 90, 2},
    };
    const auto tiny = [&](int quads) {
        device.SetTexture(nullptr);
        for (int quad = 0; quad < quads; ++quad) device.Draw(Primitive::TriangleStrip, Quad({0, 0, 1, 1}, kWhite));
    };
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame.what);
        // Drawn anew before each case, so that the measure is 200 triangles and not the frame of
        // the case before.
        Clear();
        tiny(100);
        device.Present();

        Clear();
        tiny(frame.tinyBefore);
        for (size_t i = 0; i < frame.sprites.size(); ++i) {
            // Alternating textures keep neighbouring sprites apart as calls of their own.
            device.SetTexture(textures[i % 2]);
            device.Draw(Primitive::TriangleStrip, Quad(frame.sprites[i], kWhite));
        }
        device.SetTexture(nullptr);
        if (frame.model) device.Draw(model);
        tiny(frame.tinyAfter);
        device.Present();
        EXPECT_EQ(device.LastFrameStats().earlySubmits, frame.earlySubmits);
    }
}

TEST_F(Device, TexturesThatComeAndGoAreNotMixedUp) {
    for (const Color color : {kRed, kGreen, kBlue}) {
        // The test keeps no reference, so the texture may go once it is taken off. A new one may
        // get its address, and must not be taken for the one before.
        device.SetTexture(Plain(color));
        Fill(kWhite);
        device.SetTexture(nullptr);
        device.Present();
        EXPECT_EQ(Pixel(), color);
    }
}

TEST_F(Device, DrawsIntoTexturesEvenWhileDiscarding) {
    const TexturePtr target = CTexture::CreateBlank(2, 2);
    device.SetDiscardDraws(true);
    device.SetRenderTarget(target);
    // The 16 units of the projection now span 2 pixels, 8 units each. The quad ends at 6.5, short
    // of the second pixel's centre at 8, and fills the first pixel alone. Its alpha of 0x80 is
    // kept.
    device.Draw(Primitive::TriangleStrip, Quad({0, 0, 7, 7}, 0x80FF0000));
    device.SetRenderTarget(nullptr);
    // Back on the frame, the clear and the fill are both dropped, which leaves it black.
    Clear(kGreen);
    Fill(kBlue);
    EXPECT_EQ(Drawn(), Rect{});
    EXPECT_EQ(device.ReadTexture(*target).pixels, (std::vector<Color>{0x80FF0000, 0, 0, 0}));

    device.SetDiscardDraws(false);
    device.SetTexture(target);
    // The 2 x 2 texture falls texel on pixel. One texel is red and the others are 0, so a single
    // pixel differs from black.
    device.Draw(Primitive::TriangleStrip, Quad({4, 4, 6, 6}, kWhite));
    EXPECT_EQ(Drawn(), (Rect{4, 4, 5, 5}));
}

TEST_F(Device, CopiesTheFrameIntoACompressedTexture) {
    CByteWriter dds;
    dds.WriteBytes(AsBytes("DDS ")).U32(124).U32(0).U32(4).U32(4).WriteZeros(56);
    dds.U32(32).U32(4).WriteBytes(AsBytes("DXT1")).WriteZeros(40);
    // Two bits for each texel, lowest first: the 00 byte gives the first row colour 0, red, and
    // each 0x55 gives a row of colour 1, blue.
    dds.U16(0xF800).U16(0x001F).U32(0x55555500);  // a red row above three blue ones
    const TexturePtr texture = CTexture::FromFile(dds.Data(), "a.dds");
    EXPECT_EQ(device.ReadTexture(*texture).At(3, 0), kRed);
    EXPECT_EQ(device.ReadTexture(*texture).At(0, 1), kBlue);
    // One byte short, the 8-byte block is incomplete, and loading throws instead of waiting for
    // the first draw.
    const ByteView cut = ByteView(dds.Data()).first(dds.Size() - 1);
    EXPECT_THROW(CTexture::FromFile(Bytes(cut.begin(), cut.end()), "a.dds"), CQelException);

    device.Draw(Primitive::TriangleStrip, Quad({0, 0, 8, 4}, kGreen));
    // The 16 x 16 frame shrinks to 4 x 4. The green area of 8 x 4 becomes two texels of the first
    // row, so (1, 0) is green and (1, 1) black.
    device.CopyFrameToTexture(*texture);
    // Drawn after the copy: it must reach the frame and leave the texture as it was.
    Fill(kWhite);
    EXPECT_EQ(device.ReadTexture(*texture).At(1, 0), kGreen);
    EXPECT_EQ(device.ReadTexture(*texture).At(1, 1), kBlack);
    EXPECT_EQ(Pixel(), kWhite);
}

TEST_F(Device, ReplaysACapturedFrameBareAndThenDrawsAsBefore) {
    struct Skinned {
        float x, y, z, weight;
        uint8_t bones[4];
    };
    const Skinned square[] = {{-.5f, -.5f, 0, 1, {200}}, {1.5f, -.5f, 0, 1, {200}}, {-.5f, 1.5f, 0, 1, {200}}};
    const auto skinned = BufferOf(square);
    const auto quad = BufferOf(Quad({0, 0, 4, 4}, kWhite));
    const BufferDraw skin{.primitive = Primitive::TriangleList,
                          .format = Fvf::kXyzB2 | Fvf::kLastBetaUByte4,
                          .stride = sizeof(Skinned),
                          .vertices = skinned.get(),
                          .count = 3,
                          .matricesPerVertex = 1};
    const BufferDraw model{.primitive = Primitive::TriangleStrip,
                           .format = VertexPCT::kFormat,
                           .stride = sizeof(VertexPCT),
                           .vertices = quad.get(),
                           .count = 4};
    const TexturePtr red = Plain(kRed);
    // Without a capture asked for, nothing is kept.
    Fill(kBlue);
    device.Present();
    EXPECT_EQ(device.CapturedDrawCalls(), 0u);

    // Takes effect at the next Present. The draw right after it belongs to the frame already begun
    // and is not kept.
    device.CaptureNextFrame();
    device.Draw(Primitive::TriangleStrip, Quad({0, 0, 2, 2}, kWhite));
    EXPECT_EQ(device.CapturedDrawCalls(), 0u);
    device.Present();
    Clear();
    device.SetTexture(red);
    device.SetWorld(Matrix::Translation({1, 9, 0}));
    device.Draw(Primitive::TriangleStrip, Quad({0, 0, 4, 4}, kWhite));
    device.SetTexture(nullptr);
    device.SetWorld(Matrix::Translation({9, 9, 0}));
    device.Draw(model);
    device.SetPaletteMatrix(200, Matrix::Translation({12, 1, 0}));
    device.Draw(skin);
    const Image frame = device.ReadFrame();
    device.Present();
    EXPECT_EQ(device.CapturedDrawCalls(), 3u);

    // What is set now has no say in the replay.
    device.SetWorld(Matrix::Translation({4, 0, 0}));
    device.SetPaletteMatrix(200, {});
    state.blend = true;
    device.ReplayCapture();
    const Image replayed = device.ReadFrame();
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) EXPECT_TRUE(IsNear(replayed.At(x, y), frame.At(x, y))) << x << ", " << y;
    EXPECT_EQ(replayed.At(2, 10), kRed);
    EXPECT_EQ(replayed.At(10, 10), kWhite);
    EXPECT_EQ(replayed.At(12, 1), kWhite);

    // The device's own drawing goes on as the driver was told before the replay.
    state.blend = false;
    Clear();
    // The model follows the world matrix to x = 4, and the skinned triangle the palette, now the
    // identity, to the corner. Settings left behind by the replay would show at the captured
    // places.
    device.Draw(model);
    EXPECT_EQ(Drawn(), (Rect{4, 0, 8, 4}));
    Clear();
    device.Draw(skin);
    EXPECT_EQ(Pixel(0, 0), kWhite);
    EXPECT_EQ(Pixel(12, 1), kBlack);
    device.DropCapture();
    EXPECT_EQ(device.CapturedDrawCalls(), 0u);
}

TEST_F(Device, CostsEachCapturedCallWithThePixelsThatItDraws) {
    device.CaptureNextFrame();
    device.Present();
    Clear();
    // Red, its right half under a nearer green, blue behind both, and a blend that changes nothing and writes no depth:
    // the frame ends with depth writes off, and every round must still start from a cleared depth buffer.
    const std::tuple<Color, Rect, float> squares[] = {
        {kRed, {0, 0, 8, 8}, .5f}, {kGreen, {4, 0, 12, 8}, .25f}, {kBlue, {0, 0, kSide, kSide}, .75f}};
    for (const auto& [color, area, z] : squares) {
        device.SetTexture(Plain(color));
        device.Draw(Primitive::TriangleStrip, Quad(area, kWhite, z));
    }
    state.blend = true;
    state.srcBlend = EngineBlendFactor::SrcAlpha;
    state.destBlend = EngineBlendFactor::InvSrcAlpha;
    state.depthWrite = false;
    device.SetTexture(nullptr);
    Fill(0x00FFFFFF);
    device.Present();
    ASSERT_EQ(device.CapturedDrawCalls(), 4u);

    const std::vector<CapturedCallCost> costs = device.CostCapture(2);
    ASSERT_EQ(costs.size(), 4u);
    // Shown counts what is left at the end: green hides half of red's 64 pixels. Blue gets 256 -
    // 96 = 160, where neither lies. The blend at depth 0.5 passes except over green's 64 at 0.25,
    // and with alpha 0 changes nothing.
    const struct {
        uint64_t pixels, changed, shown;
        std::string_view what;
    } expected[] = {{64, 64, 32, "opaque, at 0,0 to 8,8, depth tested and written"},
                    {64, 64, 64, "opaque, at 4,0 to 12,8"},
                    {kSide * kSide - 96, kSide * kSide - 96, kSide * kSide - 96, "opaque, at 0,0 to 16,16"},
                    {kSide * kSide - 64, 0, 0, "untextured, blended, at 0,0 to 16,16, alpha up to 0"}};
    for (size_t i = 0; i < costs.size(); ++i) {
        EXPECT_EQ(costs[i].triangles, 2u) << i;
        EXPECT_EQ(costs[i].pixels, expected[i].pixels) << i;
        EXPECT_EQ(costs[i].changedPixels, expected[i].changed) << i;
        EXPECT_EQ(costs[i].shownPixels, expected[i].shown) << i;
        EXPECT_GT(costs[i].issueMicros, 0) << i;
        EXPECT_NE(costs[i].what.find(expected[i].what), std::string::npos) << costs[i].what;
    }

    // The device's own drawing goes on as the driver was told before.
    state.blend = false;
    state.depthWrite = true;
    Clear();
    device.SetTexture(Plain(kRed));
    device.Draw(Primitive::TriangleStrip, Quad({2, 3, 6, 5}, kWhite));
    EXPECT_EQ(Drawn(), (Rect{2, 3, 6, 5}));
    EXPECT_EQ(Pixel(2, 3), kRed);
}

TEST_F(Device, CostsACapturedCallByTheVerticesThatItReads) {
    // One buffer of two squares, of which the call draws the second.
    std::array<VertexPCT, 8> squares{};
    const auto first = Quad({0, 0, 8, 8}, kRed), second = Quad({8, 8, 16, 16}, kGreen);
    std::copy(first.begin(), first.end(), squares.begin());
    std::copy(second.begin(), second.end(), squares.begin() + 4);
    // Six indices name four different vertices, 4 to 7. The cost must count those 4, not the 6
    // indices or the 8 in the buffer.
    const uint16_t order[] = {4, 5, 6, 6, 5, 7};
    const auto vertices = BufferOf(squares);
    const auto indices = BufferOf(order);
    device.CaptureNextFrame();
    device.Present();
    Clear();
    device.Draw(BufferDraw{.primitive = Primitive::TriangleList,
                           .format = VertexPCT::kFormat,
                           .stride = sizeof(VertexPCT),
                           .vertices = vertices.get(),
                           .indices = indices.get(),
                           .count = 6});
    device.Present();
    ASSERT_EQ(device.CapturedDrawCalls(), 1u);

    const std::vector<CapturedCallCost> costs = device.CostCapture(1);
    ASSERT_EQ(costs.size(), 1u);
    EXPECT_EQ(costs[0].triangles, 2u);
    EXPECT_EQ(costs[0].vertices, 4u);
    EXPECT_EQ(costs[0].pixels, 64u);
    // The box comes from the second square alone; with the unread vertices it would begin at 0,0.
    EXPECT_NE(costs[0].what.find("at 8,8 to 16,16"), std::string::npos) << costs[0].what;
}

}  // namespace
