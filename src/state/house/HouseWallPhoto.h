#pragma once

#include "2DControl/dialog/UiScope.h"
#include "system/render/PictureRecord.h"
#include "system/render/TextureMgr.h"

class CStageScene;
struct HousePhoto;

/// Draws a photo background over the whole of the current target, 408 x 280, as the booth's photos have it.
void DrawPhotoBackground(const PictureRecord& background);

/// The couple's photo on the love house's wall, drawn from the photo that the house keeps: the two figures are posed
/// in the screen's views "Avt_Host" and "Avt_Partner", drawn over the photo's background into a texture of their own,
/// and the texture goes to the scene's screen. It is drawn once a photo is known, and again after the booth has closed
/// or the house's photo has changed. Textures outlast a lost device here, so nothing draws it again for that.
class CHouseWallPhoto final : public CUiComponent {
public:
    static constexpr int kWidth = 408, kHeight = 280;

    explicit CHouseWallPhoto(CUiScope& screen);

    /// Once the scene stands.
    void Attach(CStageScene& scene);

    /// Whether a photo has been drawn and given to the scene; for tests.
    bool IsHung() const { return m_bHung; }
    TextureHandle GetTexture() const { return m_photo; }

private:
    void Update() override;
    void Hang(const HousePhoto& photo);
    bool BuildWallPhoto(const HousePhoto& photo);
    void RenderWallPhoto(const HousePhoto& photo);
    void ClearPhotoViews();

    CStageScene* m_pScene = nullptr;
    CTextureRef m_photo;
    CTextureRef m_background;
    bool m_bPending = true;     ///< The photo is to be drawn at the next frame, if there is one.
    bool m_bBoothOpen = false;  ///< While the booth is open, the photo waits for it.
    bool m_bHung = false;
};
