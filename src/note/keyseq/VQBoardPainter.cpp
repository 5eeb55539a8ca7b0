/*
 * Draws the board's pictures as transformed sprites, with textures kept by name. The constructor
 * loads the expected names in advance through Picture, and Paint uses the same lookup, so a name
 * missing from that list is loaded when first painted. A board's drawing runs from BeginDraw
 * through its Paint calls to EndDraw, which sets the render states for what follows.
 */
#include "note/keyseq/VQBoardPainter.h"

#include "base/Format.h"
#include "note/field/FrameList.h"
#include "note/field/NoteCamera.h"
#include "system/files/Pack.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/Renderable.h"

CVQBoardPainter::CVQBoardPainter() {
    // These names must match the ones CVQBoard builds, or the first use of a picture reads the
    // pack in the middle of a song.
    std::vector<std::string> names = {"JudgeBar.dds",
                                      "JudgeLight.dds",
                                      "JudgeBall.dds",
                                      "finish move.dds",
                                      "free_style.dds",
                                      "Level.dds",
                                      "PETROUND.png",
                                      "ready.dds",
                                      "start.dds",
                                      "4key.png",
                                      "8key.png",
                                      "chance.png",
                                      "crazy\\crazydancetime.dds"};
    for (const char* board : {"SkillBoard", "SkillBoard11"}) {
        for (const char* layer : {"Normal", "Color", "Light"}) {
            for (int half = 0; half < 2; ++half) names.push_back(Format("%s_%s%d.dds", board, layer, half));
        }
    }
    for (int level = 1; level <= 11; ++level) names.push_back(Format("Level_%d.dds", level));
    // Every arrow, so that none is read from the pack while the song plays.
    for (const int key : {1, 2, 3, 4, 6, 7, 8, 9}) {
        for (int frame = 1; frame <= 8; ++frame) {
            for (const char* kind : {"normal_", "normal_c", "hit_", "hit_8"})
                names.push_back(Format("notes\\%s%d%d.dds", kind, key, frame));
            // Push pictures end at 7, as the board leaves them after seven frames; the waiting and
            // hit pictures run to 8.
            if (frame > 7) continue;
            for (const char* kind : {"push_", "push_8", "push_c", "push_c8"})
                names.push_back(Format("notes\\%s%d%d.dds", kind, key, frame));
        }
        // Pet arrows are loaded for the four straight directions 2, 4, 6 and 8 only, and their
        // push frames count from 0.
        if (key % 2 != 0) continue;
        for (int frame = 0; frame <= 6; ++frame) {
            names.push_back(Format("PetNotes\\PetHardPush%d%d.png", key, frame));
            names.push_back(Format("PetNotes\\PetNormalPush%d%d.png", key, frame));
        }
        for (const char* kind : {"PetHardHit", "PetHardNormal", "PetNormalHit", "PetNormalNormal"})
            names.push_back(Format("PetNotes\\%s%d.png", kind, key));
    }
    for (int count = 1; count <= 3; ++count) {
        names.push_back(Format("start_%d.dds", count));
        names.push_back(Format("crazy\\level10count_font%d.dds", count));
    }
    const CPackScope pack(CVQBoard::kPack);
    for (const std::string& name : names) Picture(name);
}

TextureHandle CVQBoardPainter::Picture(const std::string& name) {
    const auto found = m_pictures.find(name);
    if (found != m_pictures.end()) return found->second.Get();
    const CPackScope pack(CVQBoard::kPack);
    // The entry is kept whatever the load returned, so a name is not tried twice. The map's
    // reference stays for the painter's lifetime, so callers need not hold the handle.
    return m_pictures.emplace(name, CTextureRef(CTextureMgr::Get().LoadTexture(name))).first->second.Get();
}

void CVQBoardPainter::BeginDraw() {
    SetNote2DProjection();
}

void CVQBoardPainter::Paint(const VQBoardPicture& picture) {
    const TextureHandle texture = Picture(picture.name);
    const Size size = SizeOf(texture);
    // An empty texture or an unfilled bar leaves before the blend mode is touched.
    if (size.width == 0 || picture.widthCut <= 0) return;
    // Cuts off the right side without squeezing the picture: 200 pixels at 0.5 show the left 100.
    // A share above 1 is held to the full width.
    const Rect source{0, 0, static_cast<int>(static_cast<float>(size.width) * std::min(picture.widthCut, 1.0f)),
                      size.height};
    Vec3 pivot{picture.x, picture.y, 0};
    // The centre is that of the whole picture, even when only part of its width is drawn.
    if (picture.scaleAboutCentre)
        pivot = {picture.x + static_cast<float>(size.width) / 2, picture.y + static_cast<float>(size.height) / 2, 0};
    // Moves the pivot to the origin, scales, and moves it back, so the pivot stays in place: with
    // pivot 294 and scale 1.2 a point at 394 lands on 414.
    const Matrix corners = Matrix::Translation({-pivot.x, -pivot.y, 0}) *
                           Matrix::Scaling({picture.scaleX, picture.scaleY, 1}) * Matrix::Translation(pivot);
    CRenderSysD3D& renderer = CRenderSysD3D::Get();
    if (picture.additive) renderer.SetBlendMode(kBlendAdditive);
    m_sprite.DrawPictureTransformed(picture.x, picture.y, texture, source, AllCorners(picture.color), corners);
    // A picture that is not additive sets no mode of its own, so it relies on alpha blending being
    // put back here.
    if (picture.additive) renderer.SetBlendMode(kBlendAlpha);
}

void CVQBoardPainter::EndDraw() {
    CRenderSysD3D& renderer = CRenderSysD3D::Get();
    renderer.SetLighting(true);
    // One and Zero overwrite what is behind, so this must come after the last Paint, or pictures
    // would lose their transparency.
    renderer.SetBlendMode({EngineBlendFactor::One, EngineBlendFactor::Zero});
}
