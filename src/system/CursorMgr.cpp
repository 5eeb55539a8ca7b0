/*
 * Loads the cursor pictures once and applies the requested cursor in Update. Requests only set
 * m_requested; the window is touched when that differs from m_applied.
 */
#include "system/CursorMgr.h"

#include "base/Error.h"
#include "platform/Window.h"
#include "system/files/Pack.h"

namespace {

// An absent file gives nothing silently, while one that fails to decode is logged first. Either
// way the caller goes on without the picture.
std::optional<Image> ReadPicture(const std::string& name) {
    const auto file = ReadPackFile(name);
    if (!file) return std::nullopt;
    try {
        return DecodeImage(*file, name);
    } catch (const CQelException& error) {
        LogWarning("CCursorMgr::Initialize", "%s", error.what());
        return std::nullopt;
    }
}

/// The cursor does not move through its frames.
std::optional<Image> ReadFirstFrame(std::string_view frameList) {
    const auto frames = ReadPackLines(frameList);
    // The list's first line names a picture relative to the list's own folder.
    return frames && !frames->empty() ? ReadPicture(ExtractDirectory(frameList) + frames->front()) : std::nullopt;
}

/// The picture is its own mask: black is see-through.
std::optional<Image> CreateHammerCursor(const std::string& name) {
    std::optional<Image> image = ReadPicture(name);
    // Only pixels exactly equal to kBlack are replaced; a nearly black one stays visible.
    if (image) std::replace(image->pixels.begin(), image->pixels.end(), kBlack, Color{0});
    return image;
}

}  // namespace

void CCursorMgr::Initialize() {
    SelectPack("Datas.bin");
    m_gameCursor = ReadFirstFrame("Cursor\\cs.an");
    m_hammer = CreateHammerCursor("Cursor\\humer.bmp");
}

void CCursorMgr::Update() {
    if (m_requested != m_applied) {
        CWindow& window = CWindow::Get();
        if (m_requested == CursorType::Game && m_gameCursor) window.SetCursor(*m_gameCursor);
        else if (m_requested == CursorType::Hammer && m_hammer) window.SetCursor(*m_hammer);
        else window.SetArrowCursor();
        // Recorded even when the arrow stood in for a missing picture, so the fallback is not set
        // again each frame.
        m_applied = m_requested;
    }
    // Game must be asked for before every Update: a frame without a request finds Arrow here and
    // switches back.
    if (m_requested != CursorType::Hammer) m_requested = CursorType::Arrow;
}
