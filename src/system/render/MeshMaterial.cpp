/*
 * Turns a material's name into textures, and applies a material to the device for the length of a
 * scope. A plain name is a texture file, a name with the animation prefix stands for a list of
 * frames with its timing, and other names that begin with an underscore load nothing.
 * CMaterialScope saves the render state, sets what the material's flags ask for, and puts the
 * saved state back when it ends.
 */
#include "system/render/MeshMaterial.h"

#include <algorithm>

#include "base/Gbk.h"
#include "system/render/RenderSysD3D.h"

namespace {

/// Takes the number before the next '_', or else the next '.', off the front of the text.
std::optional<int> TakeNumber(std::string_view& text) {
    size_t end = Gbk::Find(text, '_');
    if (end == Gbk::npos) end = Gbk::Find(text, '.');
    if (end == Gbk::npos) return std::nullopt;
    const int number = LeadingInt(text.substr(0, end));
    text.remove_prefix(end + 1);
    return number;
}

/// From a name such as "_TexAnimEx(water)150_1.dds".
std::optional<CTexAnimTrack> LoadTrack(std::string_view name, const std::string& directory) {
    const size_t open = Gbk::Find(name, '(');
    const size_t close = Gbk::Find(name, ')');
    if (close == Gbk::npos || open > close) return std::nullopt;
    // For "_TexAnimEx(water)150_1.dds" this leaves "150_1.dds". The first call takes 150 as the
    // duration, up to the underscore; the second takes 1, up to the dot, which means looping. The
    // list of frames is then "water.an" in the same directory.
    std::string_view rest = name.substr(close + 1);
    const auto duration = TakeNumber(rest);
    const auto loop = TakeNumber(rest);
    if (!duration || !loop) return std::nullopt;

    CTexAnimTrack track{{}, static_cast<uint32_t>(std::max(*duration, 0)), *loop == 1};
    const std::string list = directory + std::string(name.substr(open + 1, close - open - 1)) + ".an";
    for (const TextureHandle frame : CTextureMgr::Get().LoadFrameList(list)) track.frames.emplace_back(frame);
    if (track.frames.empty()) return std::nullopt;
    return track;
}

}  // namespace

void MeshMaterial::LoadTextures(const std::string& directory) {
    if (Gbk::StartsWithNoCase(name, "_TexAnimEx")) {
        if (auto track = LoadTrack(name, directory)) {
            texture = track->frames.front();
            tracks.push_back(std::move(*track));
        }
    } else if (!name.empty() && name.front() != '_') {
        loaded = CTextureRef(CTextureMgr::Get().LoadTexture(directory + name));
        texture = loaded;
    }
}

// The state is copied in the initialiser, before the body changes any of it.
CMaterialScope::CMaterialScope(const MeshMaterial& material) : m_before(CDevice::Get().State()) {
    CRenderSysD3D& renderer = CRenderSysD3D::Get();
    CDevice& device = renderer.GetDevice();
    RenderState& state = device.State();
    if (material.flags & MaterialFlag::kCopyFrame) renderer.CopyFrmBufToTexture(material.texture);
    if (material.flags & MaterialFlag::kUvOffset) {
        Matrix offset;
        // Two-dimensional texture coordinates are transformed as (u, v, 1), so an offset belongs
        // in the third row, not the fourth as for positions.
        offset.SetRow(2, {material.uvOffset.x, material.uvOffset.y, 1});
        device.SetUvTransform(offset);
        state.uvTransform = true;
    }
    // There is one texture factor, and the last of these three has it.
    if (material.flags & MaterialFlag::kAlphaFactor) {
        state.blend = true;
        state.alphaOp = StageOp::ModulateFactor;
        state.textureFactor = material.alphaFactor;
    }
    if (material.flags & MaterialFlag::kTint) {
        state.colorOp = StageOp::AddSmoothFactor;
        state.textureFactor = material.tint;
    }
    // This replaces the tint's colour operation as well as its factor, so a material with both
    // flags is only modulated. An alpha operation set above stays, and now takes its alpha from
    // this colour.
    if (material.flags & MaterialFlag::kModulate) {
        state.colorOp = StageOp::ModulateFactor;
        state.textureFactor = material.modulate;
    }
    device.SetMaterial(material.surface);
    renderer.SetTexture(material.texture);
}

CMaterialScope::~CMaterialScope() {
    CDevice::Get().State() = m_before;
}
