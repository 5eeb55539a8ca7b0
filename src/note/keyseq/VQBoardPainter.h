#pragma once

#include <map>

#include "note/keyseq/VQBoard.h"
#include "system/render/Sprite2D.h"
#include "system/render/TextureMgr.h"

/// Draws the key-sequence board's pictures from "Datas\\VQMode.bin" through the renderer; all of them load with it.
/// Construction may run on a loader thread; drawing is the main thread's.
class CVQBoardPainter final : public IVQBoardPainter {
public:
    CVQBoardPainter();

    void BeginDraw() override;
    void Paint(const VQBoardPicture& picture) override;
    void EndDraw() override;

private:
    TextureHandle Picture(const std::string& name);

    std::map<std::string, CTextureRef> m_pictures;
    CPicSprite m_sprite;
};
