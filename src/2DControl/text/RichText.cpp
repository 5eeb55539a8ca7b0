/*
 * Keeps the program's edit texts in one list, sends keyboard events to the one with the focus, and
 * applies its style and length limit as the text changes. Committed text lives in the buffer; what
 * the input method is still composing stays beside it until OnText, and GetText joins the two.
 * SyncTextInput matches the desktop's text input to the focus and drops compositions left in other
 * boxes. g_allMutex guards the list and is not recursive, so FocusSink must be called without
 * holding it, while SetFocus takes no lock.
 */
#include "2DControl/text/RichText.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "2DControl/controls/CtlEdit.h"
#include "2DControl/text/InlineText.h"
#include "base/Gbk.h"
#include "platform/Window.h"

namespace Ctl2D {
namespace {

// Screen loaders make and delete edit boxes too.
std::mutex g_allMutex;
std::vector<CRichText*> g_all;  ///< Oldest first.
// Attach and FocusSink move this one alone, SetFocus moves both; a box gets text only while both
// point at it.
std::atomic<CRichText*> g_pFocused = nullptr;
std::atomic<CRichText*> g_pChosen = nullptr;

bool IsControlChar(char byte) {
    // Where char is signed, bytes from 0x80 up are negative, and without the cast the halves of
    // double-byte characters would count as control characters.
    return static_cast<uint8_t>(byte) < ' ';
}

// A window's own idea of its ancestors' state is only what the last of them to change has told it.
bool AnyAncestorOrSelf(const CSpriteWindow& window, bool (*test)(const CSpriteWindow&)) {
    return test(window) || (window.GetParent() && AnyAncestorOrSelf(*window.GetParent(), test));
}

bool IsOutOfSight(const CSpriteWindow& box) {
    return AnyAncestorOrSelf(box, [](const CSpriteWindow& window) { return !window.IsVisible(); });
}

}  // namespace

CRichText::CRichText(CCtlEdit& owner) : m_owner(owner) {
    const std::lock_guard lock(g_allMutex);
    g_all.push_back(this);
}

CRichText::~CRichText() {
    {
        const std::lock_guard lock(g_allMutex);
        std::erase(g_all, this);
    }
    if (g_pChosen == this) g_pChosen = nullptr;
    // Runs after the lock is released, since FocusSink takes it again, and after the erase, so
    // that the sink it finds cannot be this object.
    if (g_pFocused == this) FocusSink();
}

CRichText* CRichText::GetFocused() {
    return g_pFocused;
}

void CRichText::FocusSink() {
    const std::lock_guard lock(g_allMutex);
    g_pFocused = g_all.empty() ? nullptr : g_all.front();
}

void CRichText::SetFocus() {
    g_pFocused = g_pChosen = this;
}

bool CRichText::HasFocus() const {
    return g_pFocused == this && g_pChosen == this && AcceptsInput();
}

bool CRichText::AcceptsInput() const {
    return !AnyAncestorOrSelf(m_owner, [](const CSpriteWindow& window) { return window.IsDisabledItself(); });
}

bool CRichText::HasStyle(uint32_t bits) const {
    return m_owner.HasStyle(bits);
}

void CRichText::FocusNext() {
    const std::lock_guard lock(g_allMutex);
    const auto own = static_cast<size_t>(std::ranges::find(g_all, this) - g_all.begin());
    for (size_t i = 1; i < g_all.size(); ++i) {
        // Starts behind itself and wraps round: from index 2 of 4 it tries 3, 0 and 1. If none
        // will do, the focus stays where it is.
        CRichText& next = *g_all[(own + i) % g_all.size()];
        if (!IsOutOfSight(next.m_owner) && next.AcceptsInput() && !next.HasStyle(EditStyle::kSkipFocus))
            return next.SetFocus();
    }
}

void CRichText::SyncTextInput(bool allowed) {
    CWindow* window = CWindow::TryGet();
    if (!window) return;
    const CRichText* focused = allowed ? GetFocused() : nullptr;
    if (focused && focused->HasFocus())
        window->StartTextInput(focused->m_owner.LocalRectToScreen(focused->GetInputPlace()));
    else window->StopTextInput();
    if (!allowed) return;

    // What was being composed in a box that has lost the focus must not turn up in the next one.
    const std::lock_guard lock(g_allMutex);
    for (CRichText* text : g_all) {
        if (!text->HasFocus()) text->CancelComposition();
    }
}

void CRichText::Attach(const Rect& rect) {
    SetRect(rect);
    if (AcceptsInput()) g_pFocused = this;
}

void CRichText::SetRect(const Rect& rect) {
    m_rect = rect;
    // Goes through SetFont because the buffer's view depends on the width as well: a box 100 wide
    // leaves 100 - 4 - 3 = 93 pixels for a line.
    SetFont(m_hFont);
}

void CRichText::SetFont(FontHandle font) {
    m_hFont = font;
    m_buffer.SetView(font, LineWidthIn(m_rect));
}

void CRichText::SetMaxLength(int length) {
    // A box 104 wide with an "x" of 8 pixels holds 100 / 8 = 12. The lower bounds keep a tiny box
    // from giving a negative count and a zero text width from being divided by.
    const int fitting = std::max(m_rect.Width() - 2 * kMargin, 0) / std::max(TextWidth(m_hFont, "x"), 1);
    m_nMaxLength = m_nMaxLength < 0 || m_nMaxLength > fitting ? fitting : length;
    m_buffer.Truncate(GetMaxBytes());
}

size_t CRichText::GetMaxBytes() const {
    return static_cast<size_t>(std::max(m_nMaxLength, 0));
}

void CRichText::SetText(std::string_view text) {
    CancelComposition();
    m_buffer.SetText(Gbk::Cut(text, GetMaxBytes()));
}

void CRichText::SetTextSelected(std::string_view text) {
    SetText(text);
    m_buffer.MoveCaret(0, false);
    m_buffer.MoveCaret(m_buffer.GetText().size(), true);
}

std::string CRichText::GetText() const {
    std::string text = m_buffer.GetText();
    text.insert(m_buffer.GetCaret(), m_strComposition);
    // A composition is let in with room for just one wide character, so the joined text may be too
    // long: 4 bytes typed and 4 composed under a limit of 6 are cut to 6, or less if that would
    // split a character.
    text.resize(Gbk::Cut(text, GetMaxBytes()).size());
    return text;
}

void CRichText::CancelComposition() {
    // SyncTextInput calls this for each box without the focus, and the window's call names no box;
    // without this return they would end the focused box's composition.
    if (m_strComposition.empty()) return;
    m_strComposition.clear();
    CWindow::Get().CancelComposition();
}

void CRichText::OnTextInput(const InputEvent& event) {
    CRichText* focused = GetFocused();
    if (!focused) return;
    // The focused text may not be chosen yet, or may be disabled; then Tab alone is heard. It
    // chooses that text itself, or moves on if it has the style that Tab passes by.
    if (!focused->HasFocus()) {
        if (event.kind != InputKind::KeyDown || event.key != kKeyTab || event.alt) return;
        return focused->HasStyle(EditStyle::kSkipFocus) ? focused->FocusNext() : focused->SetFocus();
    }
    if (event.kind == InputKind::Text) focused->OnText(event.text);
    else if (event.kind == InputKind::Composition) focused->OnComposition(event.text);
    else if (event.kind == InputKind::KeyDown || event.kind == InputKind::KeyRepeat) focused->OnKeyDown(event);
}

void CRichText::OnText(std::string_view text) {
    m_strComposition.clear();
    std::string typed(text);
    if (HasStyle(EditStyle::kUpperCase)) typed = Gbk::ToUpper(typed);
    else if (HasStyle(EditStyle::kLowerCase)) typed = Gbk::ToLower(typed);

    bool changed = false;
    for (const std::string_view ch : Gbk::Chars(typed)) {
        if (IsControlChar(ch[0]) || (HasStyle(EditStyle::kNoIme) && ch.size() > 1)) continue;
        if (HasStyle(EditStyle::kDigitsOnly) && (ch[0] < '0' || ch[0] > '9')) continue;
        // Stops rather than skips: with one byte left, a double-byte character followed by "a"
        // must not let the "a" in without it.
        if (ch.size() > GetRoom()) break;
        m_buffer.InsertText(ch);
        changed = true;
    }
    if (changed) m_owner.OnTextChanged.Invoke(&m_owner);
}

size_t CRichText::GetRoom() const {
    const CEditBuffer::Range selection = m_buffer.GetSelection();
    return GetMaxBytes() - m_buffer.GetText().size() + (selection.end - selection.start);
}

void CRichText::OnComposition(std::string_view text) {
    constexpr size_t kWideChar = 2;
    if (HasStyle(EditStyle::kNoIme | EditStyle::kDigitsOnly) || GetRoom() < kWideChar) return;
    if (!text.empty()) m_buffer.DeleteSelection();
    m_strComposition = text;
}

void CRichText::OnKeyDown(const InputEvent& event) {
    if (!m_strComposition.empty()) return;  // The keys are the input method's.

    if (event.key == kKeyEnter || event.key == kKeyPadEnter) {
        if (event.kind == InputKind::KeyDown) m_owner.OnEnter.Invoke(&m_owner, 0);
    } else if (event.key == kKeyTab) {
        if (!HasStyle(EditStyle::kAlwaysFocus) && !event.alt) FocusNext();
    } else if (!event.ctrl || !HasStyle(EditStyle::kPassword | EditStyle::kDigitsOnly)) {
        // Ctrl with a key that is no shortcut falls through to the editing keys, so Ctrl+Home acts
        // as Home.
        const bool changed = (event.ctrl && OnShortcut(event)) || OnEditKey(event);
        if (changed) m_owner.OnTextChanged.Invoke(&m_owner);
    }
}

bool CRichText::OnEditKey(const InputEvent& event) {
    switch (event.key) {
    case kKeyHome: m_buffer.MoveCaret(0, event.shift); return false;
    case kKeyEnd: m_buffer.MoveCaret(m_buffer.GetText().size(), event.shift); return false;
    case kKeyLeft: m_buffer.CaretLeft(event.shift); return false;
    case kKeyRight: m_buffer.CaretRight(event.shift); return false;
    case kKeyUp: MoveCaretLine(true, event.shift); return false;
    case kKeyDown: MoveCaretLine(false, event.shift); return false;
    case kKeyBackspace: m_buffer.DeleteBackward(); return true;
    case kKeyDelete:
        if (!event.shift) m_buffer.DeleteForward();
        return !event.shift;
    default: return false;
    }
}

bool CRichText::OnShortcut(const InputEvent& event) {
    switch (event.key) {
    case kKeyC: m_buffer.Copy(); return true;
    case kKeyX: m_buffer.Cut(); return true;
    case kKeyV: Paste(); return true;
    default: return false;
    }
}

void CRichText::Paste() {
    std::string text = CWindow::Get().ClipboardText();
    std::erase_if(text, [&](char byte) {
        return IsControlChar(byte) && (m_owner.IsSingleLine() || (byte != '\r' && byte != '\n'));
    });
    if (text.empty()) return;
    m_buffer.InsertText(text);
    // Cuts the whole text, not the pasted piece: under a limit of 10, "1234" put before "abcdefgh"
    // leaves "1234abcdef".
    m_buffer.Truncate(GetMaxBytes());
}

}  // namespace Ctl2D
