/*
 * Turns a font request into a text key, such as SimSun_12_400, and builds a font when m_handles
 * has none for it. Measuring and drawing go through Resolve, which locks for the lookup only and
 * returns a raw pointer, so ReleaseAllFonts must not run while one is in use.
 */
#include "system/render/FontMgr.h"

#include "base/Error.h"

void CFontMgr::CreateDefaultFont() {
    // GetFont locks m_mutex itself, and a std::mutex cannot be taken twice by one thread, so this
    // call comes before the lock.
    const FontHandle font = GetFont("SimSun", 12);
    const std::lock_guard lock(m_mutex);
    m_hDefault = font;
}

FontHandle CFontMgr::GetFont(std::string_view face, int height, int weight, bool italic) {
    const std::string key = Format("%s_%d_%d%s", face, height, weight, italic ? "_I" : "");
    {
        const std::lock_guard lock(m_mutex);
        if (const auto found = m_handles.find(key); found != m_handles.end()) return found->second;
    }
    try {
        // Opening a face is slow, and the frame needs the lock for every text that it draws.
        auto font = std::make_unique<CFontD3DWin>(face, height, weight, italic);
        const std::lock_guard lock(m_mutex);
        // Another thread may have added the same key since the first lookup; its handle is then
        // returned and the font built here is discarded.
        FontHandle& handle = m_handles[key];
        if (!handle) handle = m_fonts.Add(std::move(font));
        return handle;
    } catch (const CQelException& error) {
        LogError("CFontMgr::GetFont", "Error Create Font! %s: %s", key, error.what());
        return {};
    }
}

CFontD3DWin* CFontMgr::Resolve(FontHandle font) const {
    const std::lock_guard lock(m_mutex);
    return m_fonts.Find(font ? font : m_hDefault);
}

void CFontMgr::ReleaseAllFonts() {
    const std::lock_guard lock(m_mutex);
    for (const auto& [key, handle] : m_handles) m_fonts.Remove(handle);
    m_handles.clear();
}

Size CFontMgr::MeasureText(FontHandle font, std::string_view text, TextFlags flags, int maxWidth) const {
    const CFontD3DWin* resolved = Resolve(font);
    return resolved ? resolved->LayoutText(text, flags, maxWidth) : Size{};
}

void CFontMgr::DrawText(FontHandle font, std::string_view text, const Rect& rect, const TextStyle& style) const {
    if (CFontD3DWin* resolved = Resolve(font)) resolved->DrawText(text, rect, style);
}
