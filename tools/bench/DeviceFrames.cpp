/*
 * Times frames of three loads on one device: blended sprites, lit skinned meshes, and the sprites
 * again with draws discarded. MeasureDevice hands each load as a callback to MeasureFrames, which
 * clears, draws, presents and reports the mean time. The loads share the device's state, so their
 * order matters: discarding comes last because nothing switches it off again.
 */
#include <cstring>
#include <functional>

#include "base/Format.h"
#include "bench/Drawing.h"
#include "bench/Figures.h"
#include "platform/Clock.h"
#include "platform/Device.h"

namespace {

constexpr int kWarmUpFrames = 3;
constexpr int kFrames = 60;
constexpr int kSprites = 2000;
constexpr int kSpritesPerTexture = 50;
constexpr int kMeshes = 6;
constexpr int kMeshSide = 40;

void MeasureFrames(CDevice& device, const char* name, const std::function<void()>& draw) {
    const auto run = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            device.ClearColor(kBlack);
            device.ClearDepth();
            draw();
            device.Present();
        }
        // Reading waits until the driver has drawn everything.
        device.ReadFrame();
    };
    // The warm-up also ends by reading the frame, so none of its drawing is still pending when the
    // clock starts.
    run(kWarmUpFrames);
    const uint64_t start = Clock::NowMicros();
    run(kFrames);
    // A mean, not a median: 120,000 us over 60 frames gives 2 ms. The one read at the end is
    // spread over them.
    ReportFigure(name, static_cast<double>(Clock::NowMicros() - start) / 1000 / kFrames, "ms a frame");
    ReportFigure(Format("%s, calls for %d draws", name, device.LastFrameStats().draws),
                 device.LastFrameStats().drawCalls, "");
}

void DrawSprites(CDevice& device, std::span<const TexturePtr> textures) {
    device.State() = kBlended2D;
    const VertexPCT quad[] = {
        {0, 0, 0, kWhite, 0, 0}, {24, 0, 0, kWhite, 1, 0}, {0, 24, 0, kWhite, 0, 1}, {24, 24, 0, kWhite, 1, 1}};
    for (int i = 0; i < kSprites; ++i) {
        // The texture changes every 50 sprites: 0 to 49 take the first of two, 50 to 99 the
        // second, 100 the first again.
        device.SetTexture(textures[i / kSpritesPerTexture % textures.size()]);
        device.SetWorld(Matrix::Translation({i * 37 % 776 - 0.5f, i * 53 % 576 - 0.5f, 0}));
        device.Draw(Primitive::TriangleStrip, quad);
    }
}

/// A sheet of 120 x 360 pixels that bends between two bones.
class CSheet {
public:
    CSheet() {
        std::vector<Vertex> vertices;
        std::vector<uint16_t> indices;
        for (int i = 0; i < kMeshSide * kMeshSide; ++i) {
            const int column = i % kMeshSide, row = i / kMeshSide;
            const float u = static_cast<float>(column) / kMeshSide, v = static_cast<float>(row) / kMeshSide;
            // The weight grows down the sheet from 0, so the two bones share each row differently;
            // row 20 has 0.5 and lands midway between them, at x + 5 in Draw.
            vertices.push_back({{u * 120, v * 360, 0.5f}, v, {0, 1}, {0, 0, -1}, {u, v}});
            if (column == 0 || row == 0) continue;
            // Each vertex off the first row and column closes the cell up and left of it with two
            // triangles: vertex 41 gives 0, 1, 40 and 40, 1, 41. The highest index, 1599, fits 16
            // bits.
            for (const int back : {kMeshSide + 1, kMeshSide, 1, 1, kMeshSide, 0})
                indices.push_back(static_cast<uint16_t>(i - back));
        }
        m_pVertices = BufferOf(vertices);
        m_pIndices = BufferOf(indices);
    }

    void Draw(CDevice& device, float x) const {
        device.SetPaletteMatrix(0, Matrix::Translation({x, 100, 0}));
        device.SetPaletteMatrix(1, Matrix::Translation({x + 10, 100, 0}));
        device.Draw({.format = Fvf::kXyzB2 | Fvf::kLastBetaUByte4 | Fvf::kNormal | Fvf::kTex1,
                     .stride = sizeof(Vertex),
                     .vertices = m_pVertices.get(),
                     .indices = m_pIndices.get(),
                     .count = m_pIndices->Bytes().size() / sizeof(uint16_t),
                     .matricesPerVertex = 2});
    }

private:
    // The field order must match the format given in Draw: position, one weight, four bone bytes,
    // normal, texture coordinates.
    struct Vertex {
        Vec3 position;
        float weight;
        uint8_t bones[4];
        Vec3 normal;
        Vec2 uv;
    };

    template <class T>
    static std::unique_ptr<CDeviceBuffer> BufferOf(const std::vector<T>& values) {
        const size_t size = values.size() * sizeof(T);
        auto buffer = std::make_unique<CDeviceBuffer>(size);
        std::memcpy(buffer->Write(0, size).data(), values.data(), size);
        return buffer;
    }

    std::unique_ptr<CDeviceBuffer> m_pVertices;
    std::unique_ptr<CDeviceBuffer> m_pIndices;
};

}  // namespace

void MeasureDevice() {
    Clock::UseRealTime();
    CDevice device;
    device.SetProjection(Matrix::OrthoOffCenter(0, kScreenWidth, kScreenHeight, 0, 0, 1));
    const TexturePtr textures[] = {CTexture::FromImage(Image::Filled(24, 24, 0x80FF8040)),
                                   CTexture::FromImage(Image::Filled(24, 24, 0xC04080FF))};
    MeasureFrames(device, "blended sprites", [&] { DrawSprites(device, textures); });

    const CSheet sheet;
    const DeviceLight sun{.diffuse = {1, 1, 1, 1}, .direction = {-1, -1, 1}};
    device.SetLight(0, &sun);
    // The sprites left their state on the device, with lighting off, which would leave the meshes
    // unlit.
    device.State() = {};
    MeasureFrames(device, "lit, skinned meshes", [&] {
        // A step of 130 keeps the sheets apart: each spans 117 pixels and leans by up to 10.
        for (int i = 0; i < kMeshes; ++i) sheet.Draw(device, 130.0f * i);
    });

    device.SetDiscardDraws(true);
    MeasureFrames(device, "discarded sprites", [&] { DrawSprites(device, textures); });
}
