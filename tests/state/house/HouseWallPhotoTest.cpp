/*
 * Checks that the wall photo stays undrawn while the house has none, and that a LoveHouseInfoReply
 * carrying one gets it drawn and hung. The dialog supplies the views, the scene is what the photo
 * is attached to, and the result is read back from the graphics device as pixels.
 */
#include "state/house/HouseWallPhoto.h"

#include "2DControl/dialog/DlgBase.h"
#include "data/house/CohabitHouseData.h"
#include "net/msg/LoveHouse.h"
#include "platform/Device.h"
#include "scene/stage/StageScene.h"
#include "state/State.h"
#include "support/ClientTest.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"

namespace {

/// The house's screen holds the two views that pose the photo's figures; the booth's layout has them too, so a dialog
/// of that layout stands for the screen here.
class CPhotoWall final : public CDlgBase {
public:
    CPhotoWall() : CDlgBase({.layout = "PhotoSticker\\PhotoSticker.xml"}) {}

    CHouseWallPhoto m_photo{*this};
};

class HouseWallPhotoTest : public CClientTest {
protected:
    CPhotoWall& Open() {
        IState& screen = StartOnBlankScreen(StateId::CohabitHouse);
        FetchOwnRecord();
        CUIPicMgr::Get().LoadPics("PhotoSticker\\");
        CPhotoWall* wall = screen.Open<CPhotoWall>().operator->();
        Play("wait 50");
        m_pScene = std::make_unique<CStageScene>(-1);
        return *wall;
    }

    static HousePhoto Photo(int32_t background) {
        // The present field tells a real photo from a default HousePhoto, which counts as none.
        HousePhoto photo{.present = 1, .background = background};
        photo.host = {.position = {-13, -5, 0}, .pose = 5, .sex = kMale};
        photo.partner = {.position = {23, -5, 0}, .mirrored = true, .pose = 6, .sex = kFemale};
        return photo;
    }

    static Image Pixels(TextureHandle texture) {
        const auto shown = CTextureMgr::Get().GetD3DTexture(texture);
        // Without a texture the image is empty, so the ASSERT on its width ends the test before
        // any pixel is indexed.
        return shown ? CRenderSysD3D::Get().GetDevice().ReadTexture(*shown) : Image{};
    }

    std::unique_ptr<CStageScene> m_pScene;
};

TEST_F(HouseWallPhotoTest, WithoutAPhotoNothingIsDrawnAndANewPhotoIsHungOnceTheHouseHearsOfIt) {
    CPhotoWall& wall = Open();
    // The house data is shared between tests, so the photo is cleared before Attach can see one.
    CCohabitHouseData::Get().m_photo = HousePhoto{};
    wall.m_photo.Attach(*m_pScene);
    Play("wait 50");
    EXPECT_FALSE(wall.m_photo.IsHung());
    EXPECT_FALSE(static_cast<bool>(wall.m_photo.GetTexture()));

    LoveHouseInfoReply reply{.houseId = 501};
    reply.photo = Photo(3);
    Client().Push(reply);
    Play("wait 50");
    ASSERT_TRUE(wall.m_photo.IsHung());
    const Image drawn = Pixels(wall.m_photo.GetTexture());
    ASSERT_EQ(drawn.width, CHouseWallPhoto::kWidth);
    ASSERT_EQ(drawn.height, CHouseWallPhoto::kHeight);
    // The background fills the photo, and the figures stand over it.
    const uint32_t corner = drawn.At(2, 2);
    EXPECT_NE(corner & 0xFFFFFF, 0u);
    // Counts the pixels unlike the one at (2, 2). A photo filled with a single colour would give 0
    // and fail.
    const auto differing = std::ranges::count_if(drawn.pixels, [&](uint32_t pixel) { return pixel != corner; });
    EXPECT_GT(differing, 2000);
}

}  // namespace
