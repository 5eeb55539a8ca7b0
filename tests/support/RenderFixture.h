#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "platform/Image.h"
#include "support/TestPaths.h"
#include "system/InstanceMgr.h"
#include "system/render/FontMgr.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/SpriteBatch.h"
#include "system/render/TextureMgr.h"
#include "system/render/UIPicMgr.h"

/// An empty installation folder, stepped clocks, an offscreen renderer, fonts and UI pictures. The default pack is
/// selected. It has no sprite batch, since the UI manager brings its own; CSpriteTest adds one.
class CRenderTest : public testing::Test {
protected:
    CRenderTest() : CRenderTest(nullptr) {}
    /// With another connection than the real one.
    explicit CRenderTest(std::unique_ptr<INetHandler> net);

    /// Lets time pass and updates the game's clocks, as a frame does.
    void Step(uint32_t ms);

    // Content, by its name under the installation folder: "Datas\\UI\\Test\\a.png".

    void WriteFile(std::string_view name, ByteView bytes);
    void WriteFile(std::string_view name, std::string_view text) { WriteFile(name, AsBytes(text)); }
    void WriteImage(std::string_view name, const Image& image);
    /// Writes the image under a name of its own and loads it. Leaves the default pack selected.
    TextureHandle MakeTexture(const Image& image);
    TextureHandle MakeTexture(int width, int height, Color color) {
        return MakeTexture(Image::Filled(width, height, color));
    }

    struct UiPicture {
        std::string name;  ///< Without the folder: "ok.an".
        std::vector<Image> frames;
    };
    /// Writes a UI picture folder such as "Test\\", ready for CUIPicMgr::LoadPics.
    void WriteUiFolder(std::string_view folder, const std::vector<UiPicture>& pictures);

    // Looking at the frame.

    /// Reads the frame back; the checks below look at the last capture.
    const Image& Capture();
    Color PixelAt(int x, int y) const;
    /// `EXPECT_TRUE(PixelIs(10, 20, 0xFFFF0000))`. Alpha is not compared.
    testing::AssertionResult PixelIs(int x, int y, Color expected, int tolerance = 2) const;
    int CountPixels(Color color, const Rect& area = kWholeScreen, int tolerance = 2) const;
    /// The least rectangle around the pixels of the area that are not of that colour; `Rect{}` if all are.
    Rect BoundsOfAllBut(Color background, const Rect& area = kWholeScreen) const;
    /// Captures, and leaves `<name>.png` in ShotDir() for a person to look at.
    void SaveShot(std::string_view name);

    static constexpr Rect kWholeScreen{0, 0, kScreenWidth, kScreenHeight};

private:
    /// What must be in place before the first manager exists.
    struct Installation {
        Installation();
        CTempDir folder;
    };

    Installation m_installation;
    CInstanceMgr m_instances;
    int m_nImageCount = 0;
    Image m_frame;

protected:
    CRenderSysD3D m_renderer;
    CFontMgr m_fonts;
    CUIPicMgr m_pictures;
};

/// For drawing 2D elements without a UI manager. A pass is open from the start.
class CSpriteTest : public CRenderTest {
protected:
    CSpriteTest() { BeginPass(); }

    /// Clears the frame and sets the states of a 2D pass, with batching off.
    void BeginPass(Color background = kBlack);

    CSpriteBatch m_batch;
};

/// Lets GoogleTest print them.
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(const Size& size, std::ostream* out);
