/*
 * Builds the small world in which rendering tests draw and look. Content is written into a
 * temporary installation folder, time moves only by Step, and Capture copies the frame into
 * m_frame. The pixel checks read that copy, so what is drawn later stays invisible to them until
 * the next Capture.
 */
#include "support/RenderFixture.h"

#include <algorithm>
#include <cstdlib>

#include "platform/FileSystem.h"
#include "system/files/Pack.h"
#include "system/render/PictureLists.h"

namespace {

// Compares each colour channel by itself and ignores alpha; the tolerance is inclusive.
bool IsNear(Color a, Color b, int tolerance) {
    return std::abs(RedOf(a) - RedOf(b)) <= tolerance && std::abs(GreenOf(a) - GreenOf(b)) <= tolerance &&
           std::abs(BlueOf(a) - BlueOf(b)) <= tolerance;
}

}  // namespace

// The folder member exists before this body runs, so the root can point at it. The fixture
// declares this struct first, which puts the root and the stepped clock in place before the
// managers are built.
CRenderTest::Installation::Installation() {
    Clock::UseSteppedTime();
    FileSystem::SetRoot(folder.Path());
    SelectDefaultPack();
}

CRenderTest::CRenderTest(std::unique_ptr<INetHandler> net)
    : m_instances(net ? CInstanceMgr(std::move(net)) : CInstanceMgr()) {
    m_renderer.Initialize();
    m_fonts.CreateDefaultFont();
    m_renderer.BeginScene();
}

// The clock moves first, since the timers take their new time from it when they update.
void CRenderTest::Step(uint32_t ms) {
    Clock::Advance(ms);
    LocalTime().Update();
    NormalTimer().Update();
}

void CRenderTest::WriteFile(std::string_view name, ByteView bytes) {
    // A failed ASSERT leaves only this helper; the calling test goes on unless it checks for the
    // failure itself.
    ASSERT_TRUE(FileSystem::Save(name, bytes)) << name;
}

void CRenderTest::WriteImage(std::string_view name, const Image& image) {
    WriteFile(name, EncodeImage(image, ImageType::Png));
}

TextureHandle CRenderTest::MakeTexture(const Image& image) {
    // The counter is shared with WriteUiFolder and never goes back, so no two images of a test get
    // the same generated name.
    const std::string name = Format("image%d.png", m_nImageCount++);
    WriteImage(name, image);
    SelectDefaultPack();
    return CTextureMgr::Get().LoadTexture(name);
}

// Frames refer to textures by their index in one list for the whole folder. A picture of two
// frames followed by one of a single frame uses the indexes 0, 1 and then 2.
void CRenderTest::WriteUiFolder(std::string_view folder, const std::vector<UiPicture>& pictures) {
    const std::string pack = "Datas\\UI\\";
    PictureLists lists;
    for (const UiPicture& picture : pictures) {
        lists.pictures.push_back({std::string(folder) + picture.name, {}});
        for (const Image& frame : picture.frames) {
            // The index is the list's size before the push below, so these two steps must keep
            // their order.
            lists.pictures.back().frames.push_back({static_cast<uint32_t>(lists.textures.size()), {}, false});
            lists.textures.push_back(Format("%simage%d.png", folder, m_nImageCount++));
            WriteImage(pack + lists.textures.back(), frame);
        }
    }
    const PictureListFiles files = WritePictureLists(lists);
    WriteFile(Format("%s%spid.dat", pack, folder), files.pid);
    WriteFile(Format("%s%sani.dat", pack, folder), files.ani);
    WriteFile(Format("%s%sann.dat", pack, folder), files.ann);
}

const Image& CRenderTest::Capture() {
    m_frame = m_renderer.GetDevice().ReadFrame();
    return m_frame;
}

// Alpha is set to 255 so that colours compare by RGB alone. Keep x within the width: one past it
// reads from the next row, and only an index beyond the whole image throws.
Color CRenderTest::PixelAt(int x, int y) const {
    return WithAlpha(m_frame.pixels.at(static_cast<size_t>(y * m_frame.width + x)), 255);
}

testing::AssertionResult CRenderTest::PixelIs(int x, int y, Color expected, int tolerance) const {
    const Color actual = PixelAt(x, y);
    return testing::AssertionResult(IsNear(actual, expected, tolerance))
           << Format("pixel (%d, %d) is %08X; looked for %08X", x, y, actual, expected);
}

int CRenderTest::CountPixels(Color color, const Rect& area, int tolerance) const {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) count += IsNear(PixelAt(x, y), color, tolerance);
    return count;
}

Rect CRenderTest::BoundsOfAllBut(Color background, const Rect& area) const {
    // Starts inside out, so the first differing pixel sets all four edges. Pixels at (10, 20) and
    // (30, 25) give (10, 20)-(31, 26), as right and bottom are exclusive. With no such pixel the
    // rectangle stays inverted.
    Rect bounds{area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            // An exact match, unlike the other checks: a pixel one step off the background already
            // counts.
            if (PixelAt(x, y) == WithAlpha(background, 255)) continue;
            bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1), y + 1};
        }
    }
    return bounds.IsEmpty() ? Rect{} : bounds;
}

void CRenderTest::SaveShot(std::string_view name) {
    ASSERT_TRUE(FileSystem::SavePath(ShotDir() / Format("%s.png", name), EncodeImage(Capture(), ImageType::Png)));
}

void CSpriteTest::BeginPass(Color background) {
    m_renderer.Clear(ClearFlags::All, background);
    m_renderer.Begin2D();
    m_renderer.SetZState(false, false);
    m_renderer.SetBlendMode(kBlendAlpha);
    m_renderer.SetTextureAddress(EngineTextureAddress::Clamp);
    m_batch.SetBatching(false);
    m_batch.Clear();
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << Format("(%d, %d)-(%d, %d)", rect.left, rect.top, rect.right, rect.bottom);
}

void PrintTo(const Size& size, std::ostream* out) {
    *out << Format("%d x %d", size.width, size.height);
}
