/*
 * Lets one model alter a material that it shares with others. Begin writes the change into the
 * material just before a draw, and End takes back what the modifier does not mean to leave there,
 * so the two calls must come in pairs. Scrolling moves on in Update, but a frame animation does so
 * in Begin. A modifier holds a reference to its material, which therefore has to outlive it.
 */
#pragma once

#include <optional>

#include "system/render/MeshMaterial.h"

enum class ModifierKind { TextureSwap, UVScroll, FrameAnim, Tint };

/// Changes a shared material for one model, from Begin to End of each of its draws.
class CMaterialModifier {
public:
    explicit CMaterialModifier(MeshMaterial& material) : m_material(material) {}
    virtual ~CMaterialModifier() = default;

    virtual ModifierKind GetKind() const = 0;
    /// Once a frame.
    virtual void Update() {}
    virtual void Begin() = 0;
    virtual void End() = 0;

    const MeshMaterial& GetMaterial() const { return m_material; }

protected:
    MeshMaterial& m_material;
};

// During a draw, the member holds the material's own texture, because Begin swaps the two. End is
// the same swap again, so a second Begin without an End between them would undo the first.
class CTextureSwapModifier final : public CMaterialModifier {
public:
    static constexpr ModifierKind kKind = ModifierKind::TextureSwap;
    using CMaterialModifier::CMaterialModifier;

    void Set(TextureHandle texture) { m_texture = texture; }
    /// Outside a draw.
    TextureHandle Get() const { return m_texture; }
    ModifierKind GetKind() const override { return kKind; }
    void Begin() override { std::swap(m_material.texture, m_texture); }
    void End() override { Begin(); }

private:
    TextureHandle m_texture;
};

/// The offset stays on the material, so other models of the mesh scroll along.
class CUVScrollModifier final : public CMaterialModifier {
public:
    static constexpr ModifierKind kKind = ModifierKind::UVScroll;
    using CMaterialModifier::CMaterialModifier;

    /// Textures a second.
    void Set(Vec2 speed) { m_speed = speed; }
    ModifierKind GetKind() const override { return kKind; }
    void Update() override;
    void Begin() override;
    void End() override {}

private:
    Vec2 m_speed;
    Vec2 m_offset;
};

// Does not own its track. Set has to be called with a track that has frames before the first
// Begin, and that track must live as long as it is in use. Changing the track keeps the frame
// number and the clock.
class CFrameAnimModifier final : public CMaterialModifier {
public:
    static constexpr ModifierKind kKind = ModifierKind::FrameAnim;
    using CMaterialModifier::CMaterialModifier;

    void Set(const CTexAnimTrack* track) { m_pTrack = track; }
    ModifierKind GetKind() const override { return kKind; }
    void Begin() override;
    void End() override { m_material.texture = m_saved; }

private:
    const CTexAnimTrack* m_pTrack = nullptr;
    size_t m_nFrame = 0;
    std::optional<uint32_t> m_lastStep;
    TextureHandle m_saved;
};

class CTintModifier final : public CMaterialModifier {
public:
    static constexpr ModifierKind kKind = ModifierKind::Tint;
    using CMaterialModifier::CMaterialModifier;

    void Set(Color color) { m_color = color; }
    ModifierKind GetKind() const override { return kKind; }
    void Begin() override;
    // The colour stays behind in the material, but CMaterialScope reads it only while the flag is
    // set.
    void End() override { m_material.flags &= ~MaterialFlag::kTint; }

private:
    Color m_color = 0;
};
