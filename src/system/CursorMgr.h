#pragma once

#include <optional>

#include "base/Singleton.h"
#include "platform/Image.h"

enum class CursorType { Arrow, Game, Hammer };

/// Chooses the mouse cursor once a frame. Main thread.
class CCursorMgr final : public CSingleton<CCursorMgr> {
public:
    /// Reads the pictures. A cursor whose picture is absent or damaged shows as the arrow.
    void Initialize();

    /// For the next frame only, but the hammer stays until another is asked for.
    void SetCursorType(CursorType type) { m_requested = type; }
    void Update();

private:
    std::optional<Image> m_gameCursor;
    std::optional<Image> m_hammer;
    CursorType m_requested = CursorType::Arrow;
    CursorType m_applied = CursorType::Arrow;
};
