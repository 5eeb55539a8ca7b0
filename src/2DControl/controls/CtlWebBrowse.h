#pragma once

#include "2DControl/controls/CtlStatic.h"

namespace Ctl2D {

/// The place of a web page. The client has no browser engine, so an open page is a panel that says so. While the
/// control shows, no layer below gets input.
class CCtlWebBrowse final : public CCtlStatic {
public:
    /// Opens the page, which with no engine only shows the panel. Only the first call places the control.
    bool Create(std::string_view url, const Rect& rect);
    bool OnInput(const UIEvent&) override { return true; }
    bool Render(const CSpriteWindow* parent) override;

    /// The control stays, and shows nothing until a page is opened.
    void CloseBrowser();

private:
    bool m_bCreated = false;
    bool m_bOpen = false;
};

}  // namespace Ctl2D
