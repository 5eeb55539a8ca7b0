#pragma once

#include <string>

#include "2DControl/controls/CtlStatic.h"
#include "2DControl/text/InlineText.h"

namespace Ctl2D {

/// What a label does with its text four times a second.
enum class ScrollMode : uint8_t { Plain = 0, Blink = 3, ColorCycle = 4, Marquee = 5, ResetColor = 255 };

struct FontSpec {
    static constexpr int kNormal = 400;
    static constexpr int kBold = 700;

    std::string face = "SimSun";
    int height = 12;
    int weight = kNormal;
    bool italic = false;

    FontHandle Resolve() const;
    bool operator==(const FontSpec&) const = default;
};

/// A picture window with one text, centred on one line unless told otherwise. It never takes an event from others.
class CCtlLabel : public CCtlStatic {
public:
    CCtlLabel();

    CtlType GetType() const override { return CtlType::Label; }
    bool OnInput(const UIEvent& event) override;
    void OnUpdate() override;
    bool Render(const CSpriteWindow* parent) override;

    virtual void SetText(std::string_view text);
    template <class... Args>
    void SetTextF(std::string_view format, const Args&... args) {
        SetText(Format(format, args...));
    }
    void SetNumber(int number) { SetTextF("%d", number); }
    /// The whole text, also while it scrolls or shows expressions.
    const std::string& GetText() const { return m_strText; }
    /// The part that a marquee shows now; otherwise the text.
    const std::string& GetShownText() const { return m_mode == ScrollMode::Marquee ? m_strMarquee : m_strText; }
    bool IsTextEmpty() const { return m_strText.empty(); }

    virtual void SetTextColor(Color color) { m_textColor = color; }
    Color GetTextColor() const { return m_textColor; }
    void SetShadow(OutlineKind kind, Color color) { SetTextOutline({kind, color}); }

    const FontSpec& GetFontSpec() const { return m_font; }
    void SetFontSpec(const FontSpec& font);
    void SetFontName(std::string_view face);
    void SetFontHeight(int height);
    void SetBold(bool bold = true);
    void SetItalic(bool italic = true);
    /// Holds until the face, height, weight or slant is next changed.
    void SetFontHandle(FontHandle font);
    FontHandle GetFontHandle();

    /// Left, Center or Right.
    void SetAlign(TextFlags align) { m_align = align; }
    /// Top, VCenter or Bottom.
    void SetVAlign(TextFlags align) { m_vAlign = align; }
    void SetSingleLine(bool singleLine);
    TextFlags GetTextFlags() const;

    void SetScrollMode(ScrollMode mode);
    /// Whether the chat's expression codes in the text are shown as their pictures.
    void EnableExpressions(bool enable);

    /// Takes over the text, its colour, font and alignment.
    void CopyCaption(const CCtlLabel& from);

private:
    void StepTextMode();
    void StartMarquee();
    void StepMarquee();
    void LayOutExpressions();
    void DrawExpressionLines();

    std::string m_strText;
    Color m_textColor = kBlack;
    FontSpec m_font;
    std::optional<FontHandle> m_hFont;  ///< None when it must be looked up again.
    TextFlags m_align = TextFlags::Center;
    TextFlags m_vAlign = TextFlags::VCenter;
    bool m_bSingleLine = true;

    ScrollMode m_mode = ScrollMode::Plain;
    uint32_t m_nModeStamp;
    size_t m_nCycle = 0;
    std::string m_strMarquee;
    size_t m_nMarqueePosition = 0;  ///< In the text and then in the blanks that follow it.
    size_t m_nMarqueePad = 0;

    bool m_bExpressions = false;
    bool m_bLinesStale = false;
    std::vector<InlineLine> m_lines;  ///< Empty unless the text has an expression.
};

/// A label that keeps a text but draws only its picture.
class CCtlLabel2 final : public CCtlLabel {
public:
    CtlType GetType() const override { return CtlType::Label2; }
    bool Render(const CSpriteWindow* parent) override;
};

}  // namespace Ctl2D
