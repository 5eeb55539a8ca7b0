#pragma once

#include "2DControl/controls/CtlStatic.h"

namespace Ctl2D {

/// The place of a web page. The client has no browser engine, so an open page is a panel that says so. While the
/// control shows, no layer below gets input.
class CCtlWebBrowse final : public CCtlStatic {
public:
    /// Opens the page. Only the first call places the control.
    bool Create(std::string_view url, const Rect& rect);
    bool OnInput(const UIEvent&) override { return true; }
    bool Render(const CSpriteWindow* parent) override;

    /// An empty address does nothing. With `postData`, form-encoded, the page is asked for by POST.
    void Navigate(std::string_view url, std::string_view postData = {});
    /// The control stays, and shows nothing until a page is opened.
    void CloseBrowser();

    bool IsBrowserOpen() const { return m_bOpen; }
    const std::string& GetUrl() const { return m_strUrl; }
    const std::string& GetPostData() const { return m_strPostData; }

private:
    bool m_bCreated = false;
    bool m_bOpen = false;
    std::string m_strUrl;
    std::string m_strPostData;
};

}  // namespace Ctl2D
