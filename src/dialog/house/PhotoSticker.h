#pragma once

#include <array>

#include "2DControl/dialog/DlgBase.h"
#include "data/chat/ChatBar.h"
#include "data/shop/ShopLists.h"
#include "net/msg/PhotoBooth.h"
#include "system/render/TextureMgr.h"

class CPlayerInfo;
namespace Ctl2D {
class CCtlAvtShow;
}

/// The love house's photo booth: both residents dress and pose, and the host takes the photo that hangs in the house.
/// Every change of the own figure goes to the server, which passes it on to the other booth; the own figure changes
/// with the reply. The preview is drawn into a texture once a click asks for it; textures outlast a lost device here,
/// so nothing draws it again.
class CPhotoSticker final : public CDlgBase {
public:
    static constexpr int kBackgroundCount = 20;
    static constexpr int kFirstPose = 5;
    static constexpr int kThumbnails = 9;
    static constexpr int kCategoryButtons = 16;

    /// The records are the love house's residents and outlive the booth.
    CPhotoSticker(bool host, const CPlayerInfo& own, const CPlayerInfo& partner);
    ~CPhotoSticker() override;

    int GetOwnPose() const { return m_own.pose; }
    int GetPartnerPose() const { return m_partner.pose; }
    int GetBackground() const { return m_nBackground; }

private:
    /// One resident as the booth shows them.
    struct Figure {
        const CPlayerInfo* record;
        CtlHandle<Ctl2D::CCtlAvtShow> view;
        Outfit items{};
        bool suit = false;  ///< A one-piece suit is worn, so part slot 3 stays empty.
        int32_t pose = kFirstPose;
        bool mirrored = false;
        Vec3 position{};

        bool IsMale() const;
    };

    void Load() override;
    /// The escape key leaves the booth as its exit button does.
    void OnEscape() override { Leave(); }

    void BindControls();
    void BuildFigure(Figure& figure, std::string_view view, Vec3 position);
    void PlayPose(Figure& figure) const;
    void ShowBackground() const;

    // Clothes.
    void OnCatalogueReady();
    void ChooseCategory(int button);
    void FillThumbnails(int first);
    void TryOn(int thumbnail);
    /// Puts the item on the figure, and takes off what it replaces.
    static void Wear(Figure& figure, int32_t slot, int32_t code);
    static void WearBaseItem(Figure& figure, size_t slot);

    // The own figure.
    void StepPose(int step);
    void StepBackground(int step);
    void Move(Vec3 by);
    void SendTurn() const;
    void ToggleMirror();

    void DrawPreview();
    void TakePhoto();
    BoothPhotoReq MakePhoto() const;
    /// The photo hangs in the house: the house asks for it again.
    static void FetchHousePhoto();
    void Leave();

    bool m_bHost;
    Figure m_own;
    Figure m_partner;
    int32_t m_nPoseCount;
    int32_t m_nBackground = 0;

    int32_t m_nCategory = 2000;
    int32_t m_nPartSlot = 2;
    const ItemList* m_pItems = nullptr;
    int32_t m_nChosenItem = kNoItem;
    int m_nFirstThumbnail = 0;
    bool m_bWaiting = false;

    std::array<PictureRecord, kBackgroundCount> m_backgrounds{};
    std::array<CTextureRef, kBackgroundCount> m_backgroundTextures;
    PictureRecord m_preview{};
    CTextureRef m_previewTexture;
    CChatBar m_chat{*this};
};
