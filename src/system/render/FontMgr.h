#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "base/Singleton.h"
#include "system/render/FontD3DWin.h"
#include "system/render/Handle.h"
#include "system/render/HandleTable.h"

/// Owns the fonts: one for each face, height, weight and slant that was asked for.
class CFontMgr final : public CSingleton<CFontMgr> {
public:
    static constexpr int kNormalWeight = 400;
    static constexpr int kBoldWeight = 700;

    /// The font of the handle `{}`: "SimSun", 12 pixels. Call it once the renderer is initialised.
    void CreateDefaultFont();
    /// `{}`, and so the default font, if the font cannot be made. Any thread.
    FontHandle GetFont(std::string_view face, int height, int weight = kNormalWeight, bool italic = false);
    /// Null for a stale handle. The font lives until ReleaseAllFonts. Any thread.
    CFontD3DWin* Resolve(FontHandle font) const;
    /// Every handle becomes stale. Main thread, while no loader runs.
    void ReleaseAllFonts();

    /// See CFontD3DWin; a stale handle has no size and draws nothing.
    Size MeasureText(FontHandle font, std::string_view text, TextFlags flags = TextFlags::SingleLine,
                     int maxWidth = kNoWrap) const;
    void DrawText(FontHandle font, std::string_view text, const Rect& rect, const TextStyle& style) const;

private:
    mutable std::mutex m_mutex;
    CHandleTable<FontHandle, CFontD3DWin> m_fonts;
    std::map<std::string, FontHandle> m_handles;
    FontHandle m_hDefault;
};
