#pragma once

#include "2DControl/controls/CtlStatic.h"
#include "2DControl/text/RichText.h"

namespace Ctl2D {

/// The edit box. Its OnClick fires, with code 0, when a press gives it the keyboard focus.
class CCtlEdit final : public CCtlStatic {
public:
    /// Before Create: EditStyle bits, and the most bytes that it takes, without which it takes none.
    void AddStyle(uint32_t bits) { m_nStyle |= bits; }
    void SetTextLimit(int bytes) { m_richText.SetMaxLength(bytes); }
    bool HasStyle(uint32_t bits) const { return (m_nStyle & bits) != 0; }

    bool Create(std::string_view picture, const Rect& rect);
    CtlType GetType() const override { return CtlType::Edit; }
    bool OnInput(const UIEvent& event) override;
    bool Render(const CSpriteWindow* parent) override;

    /// Gives it the keyboard focus. The mouse's is CSpriteWindow::SetFocus.
    void SetFocus() { m_richText.SetFocus(); }
    bool HasFocus() const { return m_richText.HasFocus(); }

    void SetText(std::string_view text) { m_richText.SetText(text); }
    std::string GetText() const { return m_richText.GetText(); }
    CRichText& GetRichText() { return m_richText; }
    const CRichText& GetRichText() const { return m_richText; }

    void SetTextColor(Color color) { m_textColor = color; }
    Color GetTextColor() const { return m_textColor; }
    /// Read from the layout; nothing draws it, since the box's picture is its background.
    void SetBackColor(Color color) { m_backColor = color; }
    void SetBold(bool bold = true);
    /// One line scrolls sideways, as at first; several wrap.
    void SetSingleLine(bool singleLine) { m_bSingleLine = singleLine; }
    bool IsSingleLine() const { return m_bSingleLine; }

    CDelegateList<CCtlBase*, int> OnEnter;   ///< (sender, 0)
    CDelegateList<CCtlBase*> OnTextChanged;  ///< The player typed, deleted, cut or pasted.

private:
    uint32_t m_nStyle = 0;
    Color m_textColor = kBlack;
    Color m_backColor = kWhite;
    bool m_bSingleLine = true;
    CRichText m_richText{*this};
};

}  // namespace Ctl2D
