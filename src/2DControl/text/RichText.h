#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "2DControl/text/EditBuffer.h"
#include "base/Geometry.h"

struct InputEvent;

namespace Ctl2D {

class CCtlEdit;

/// The bits of an edit box's style.
namespace EditStyle {
constexpr uint32_t kPassword = 0x100;  ///< Shown as stars; nothing is copied or pasted.
constexpr uint32_t kUpperCase = 0x1000;
constexpr uint32_t kLowerCase = 0x2000;
constexpr uint32_t kDigitsOnly = 0x4000;
constexpr uint32_t kSkipFocus = 0x100000;     ///< Tab passes it by. The focus sink has it.
constexpr uint32_t kAlwaysFocus = 0x1000000;  ///< Neither Tab nor a click beside it takes the focus away.
constexpr uint32_t kNoIme = 0x10000000;       ///< Single-byte characters only.
}  // namespace EditStyle

/// The text model of an edit box: it takes the typing, keeps the box's rules and draws the text.
///
/// One rich text of the program is the focused one: the newest, until a click, Tab or SetFocus chooses another. It is
/// typed into only once it has been chosen so. The oldest of all belongs to the UI manager's focus sink.
class CRichText {
public:
    explicit CRichText(CCtlEdit& owner);
    ~CRichText();
    CRichText(const CRichText&) = delete;
    CRichText& operator=(const CRichText&) = delete;

    /// Every Text, Composition, KeyDown and KeyRepeat event goes here. Main thread, and not while a screen loads.
    static void OnTextInput(const InputEvent& event);
    /// Once a frame: has the desktop send text exactly while a box can be typed into and `allowed` holds. An input
    /// method would otherwise swallow the keys of play.
    static void SyncTextInput(bool allowed);
    static CRichText* GetFocused();
    /// The keys go nowhere until a box is chosen again; Tab chooses the first.
    static void FocusSink();

    /// `rect` is in the owner's pixels. Makes this the focused rich text, unless the owner is disabled.
    void Attach(const Rect& rect);
    void SetFont(FontHandle font);
    void SetRect(const Rect& rect);
    /// In bytes; 0, as at first, allows no text. Once the limit is more than fits on a line, setting it again gives
    /// what fits.
    void SetMaxLength(int length);
    void SetCaretColor(Color color) { m_caretColor = color; }

    /// Cut to the maximum length, with the caret at the end. No event fires.
    void SetText(std::string_view text);
    void SetTextSelected(std::string_view text);
    /// As it is shown: with what the input method has not committed yet.
    std::string GetText() const;
    const CEditBuffer& GetBuffer() const { return m_buffer; }
    FontHandle GetFont() const { return m_hFont; }

    void SetFocus();
    /// Whether keys would go here.
    bool HasFocus() const;

    /// The byte length of each line that `text` makes in `rect`, line ends included. There is always one.
    std::vector<size_t> BreakLines(std::string_view text, const Rect& rect) const;
    void Draw();

private:
    struct DrawnText;

    static constexpr int kMargin = 2;  ///< All round the text.
    static constexpr int kIndent = 3;  ///< Room for the caret before the first character.
    static int LineWidthIn(const Rect& rect) { return rect.Width() - 2 * kMargin - kIndent; }

    bool HasStyle(uint32_t bits) const;
    bool AcceptsInput() const;
    size_t GetMaxBytes() const;
    /// The bytes that may be typed in place of the selection.
    size_t GetRoom() const;
    void CancelComposition();
    void FocusNext();

    void OnKeyDown(const InputEvent& event);
    /// Both say whether the owner should hear of a change.
    bool OnEditKey(const InputEvent& event);
    bool OnShortcut(const InputEvent& event);
    void OnText(std::string_view text);
    void OnComposition(std::string_view text);
    void Paste();
    void MoveCaretLine(bool up, bool select);

    int GetLineHeight() const;
    DrawnText PrepareDrawing() const;
    void DrawSingleLine(const DrawnText& drawn);
    void DrawLines(const DrawnText& drawn);
    struct LineHolds {
        bool caret = false;
        bool input = false;  ///< The start of the composition, or the caret when there is none.
    };
    void DrawLine(const DrawnText& drawn, size_t start, size_t end, int row, LineHolds holds);
    /// In the owner's pixels.
    Rect GetInputPlace() const { return m_inputPlace.value_or(m_rect); }

    CCtlEdit& m_owner;
    CEditBuffer m_buffer;
    std::string m_strComposition;
    FontHandle m_hFont;
    Rect m_rect;
    int m_nMaxLength = 0;
    Color m_caretColor = kWhite;
    size_t m_nFirstLine = 0;
    /// Where the input method puts its candidates: below the caret, or below the start of what is being composed, as
    /// last drawn; the whole box before it is drawn.
    std::optional<Rect> m_inputPlace;
};

}  // namespace Ctl2D
