/*
 * Keeps a stack of speech bubbles, newest first in m_bubbles, and an edit box for typing the next
 * one. Say picks the smallest picture that holds the text, and AddBubble puts it at the front and
 * drops the oldest ones beyond the limit. Keys come through OnInput to OnKey, which opens the
 * input or, on Enter, has OnReturn close it and pass the text to the listeners. The input's frame
 * follows its text through m_nInputSize.
 */
#include "2DControl/controls/ChatBubble.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlEdit.h"
#include "2DControl/effects/AnimationEffect.h"
#include "platform/InputEvent.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"
#include "system/input/UIEvent.h"
#include "system/render/UIPicMgr.h"

namespace Ctl2D {
namespace {

constexpr uint32_t kLifetimeMs = 10000;
constexpr int kLineHeight = 16;
constexpr int kSeatBubbles = 4;
constexpr int kSeatLineLength = 50;
constexpr std::array<int, 8> kIgnoredKeys{kKeyEscape, kKeyF1,   kKeyF4,    kKeyPrintScreen,
                                          kKeyUp,     kKeyLeft, kKeyRight, kKeyDown};

}  // namespace

CChatBubble::CChatBubble() : m_pInput(&AddChild(std::make_unique<CCtlEdit>())) {
    m_pInput->AddStyle(EditStyle::kAlwaysFocus);
    m_pInput->SetSingleLine(false);
    m_pInput->OnTextChanged.Add([this](CCtlBase*) { OnInputChanged(); });
    OnKeyDown.Add([this](int key, int, CCtlBase*) { OnKey(key); });
    CCtlLabel::SetTextColor(kWhite);
}

std::unique_ptr<CChatBubble> CChatBubble::ForSeat(const CSpriteWindow& overhead) {
    auto stack = std::make_unique<CChatBubble>();
    // Create loads the pictures from this folder, so it has to be set before.
    stack->SetPicFolder("Bubble2\\");
    stack->SetMaxBubbles(kSeatBubbles);
    stack->SetInteractive(true);
    // An edit box takes no text at all until it is given a length.
    stack->GetInput().SetTextLimit(kSeatLineLength);
    stack->SetDepth(overhead.GetDepth() + 1);
    if (!stack->Create(kOverHead, false)) return nullptr;
    return stack;
}

void CChatBubble::SetMaxBubbles(int count) {
    // At least 1, or the loop in AddBubble that makes room would take a bubble from an empty list.
    m_nMaxBubbles = static_cast<size_t>(std::clamp(count, 1, kMaxBubbles));
}

void CChatBubble::SetTextColor(Color color) {
    // Bubbles already up keep their colour; AddBubble gives this one to those that follow.
    CCtlLabel::SetTextColor(color);
    m_pInput->SetTextColor(color);
}

bool CChatBubble::Create(const Rect& rect, bool editable) {
    const CUIFolderScope scope(m_strFolder);
    m_bEditable = editable;
    // Before its Create, or another player's bubble would take the keyboard from the chat line.
    m_pInput->SetEnabled(editable);
    m_pInput->SetVisible(editable);
    if (!SetPicture({}, rect) || !m_pInput->Create("empty.an", GetLocalRect())) return false;
    m_pInput->GetRichText().SetRect(BubbleTextRect(0));

    m_pAddAnimation = CreateChild<CCtlLabel>(*this, "addani.an", GetLocalRect(), 1);
    for (size_t i = 0; i < m_frames.size(); ++i)
        m_frames[i] = CreateChild<CCtlLabel>(*this, Format("T%d.an", i + 1), GetLocalRect(), 1);
    ShowFrame(kNoFrame);
    return true;
}

bool CChatBubble::Say(std::string_view text) {
    CCtlBubble* bubble = AddBubble(ChooseSize(text));
    if (bubble) bubble->SetText(text);
    return bubble != nullptr;
}

int CChatBubble::ChooseSize(std::string_view text) const {
    const CRichText& layout = m_pInput->GetRichText();
    const int width = InlineWidth(layout.GetFont(), text, FindExpressions(text));
    for (int size = 0; size < kBubbleSizeCount - 1; ++size) {
        const Rect area = BubbleTextRect(size);
        const int lines = area.Height() / kLineHeight;
        // The total width is a quick first test; breaking the lines then counts the space lost at
        // their ends. Text 120 wide fits none of the one-line sizes, the widest being 109, so it
        // gets size 8 (two lines of 95) if it breaks into no more than two.
        if (area.Width() * lines >= width && lines >= std::ssize(layout.BreakLines(text, area))) return size;
    }
    // The largest size is taken untested, even for text that is too long for it.
    return kBubbleSizeCount - 1;
}

CCtlBubble* CChatBubble::AddBubble(int size) {
    m_nActivityStamp = LocalTime().Now();
    const CPackScope pack(kUiPack);
    auto* bubble = CreateChild<CCtlBubble>(*this, m_strFolder, size, GetLocalRect());
    if (!bubble) return nullptr;

    bubble->SetTextColor(GetTextColor());
    while (m_bubbles.size() >= m_nMaxBubbles) RemoveOldest();
    // Room was made first, so the list never outgrows the limit, and a bubble that could not be
    // created costs no older one.
    m_bubbles.insert(m_bubbles.begin(), bubble);
    Renumber();
    RelayoutInput();
    return bubble;
}

void CChatBubble::RemoveOldest() {
    m_bubbles.back()->RemoveFromParent();
    m_bubbles.pop_back();
}

void CChatBubble::Renumber() {
    // A new bubble at the front shifts every index, so all links are set again. Removing the
    // oldest needs none of this: no other bubble has it as its newer neighbour.
    for (size_t i = 0; i < m_bubbles.size(); ++i) {
        m_bubbles[i]->SetName(Format("第 %d  个泡泡", i));
        m_bubbles[i]->SetNewer(i == 0 ? nullptr : m_bubbles[i - 1]);
    }
}

void CChatBubble::SetEditable(bool editable) {
    m_bEditable = editable;
    m_pInput->SetEnabled(editable);
}

void CChatBubble::Clear() {
    while (!m_bubbles.empty()) RemoveOldest();
    m_pInput->SetText({});
    // After the text is emptied, since a change reported by the edit box would make OnInputChanged
    // show a frame again.
    CloseInput();
    m_nInputSize = 0;
    m_bEditable = false;
}

void CChatBubble::OnUpdate() {
    // One clock serves the whole stack: a new bubble or a drag puts off the removal of the oldest.
    if (!m_bubbles.empty() && LocalTime().CheckElapsed(m_nActivityStamp, kLifetimeMs, true)) RemoveOldest();
}

bool CChatBubble::OnInput(const UIEvent& event) {
    if (event.kind == EventKind::LeftDown && !IsUnder(event) && CRichText::GetFocused() == &m_pInput->GetRichText())
        CRichText::FocusSink();
    const auto alive = GetWatch();
    if (event.kind == EventKind::KeyDown) CCtlLabel::OnInput(event);
    // A key may end in OnTextEntered, whose listener may destroy this control; so the watch is
    // tested before any member is read.
    if (alive.expired() || !m_bInteractive) return false;

    // By index: a listener of a bubble may say something.
    for (size_t i = 0; i < m_bubbles.size(); ++i) {
        if (!m_bubbles[i]->OnDragInput(event)) continue;
        m_nActivityStamp = LocalTime().Now();
        return true;
    }
    return false;
}

void CChatBubble::OnKey(int key) {
    const CQelUIMgr& ui = CQelUIMgr::Get();
    const CRichText* focused = CRichText::GetFocused();
    // Keys count as free when this input or the interface's focus sink has the keyboard; typing in
    // another edit box opens nothing here.
    const bool keysAreFree = focused == &m_pInput->GetRichText() || focused == &ui.GetFocusSink()->GetRichText();
    if (!m_bEditable || !keysAreFree || ui.IsDialogOpen()) return;

    RelayoutInput();
    if (std::ranges::find(kIgnoredKeys, key) != kIgnoredKeys.end()) return;
    // The key that finds the input closed only opens it, even if it is Enter; a later Enter sends
    // the text.
    if (!m_bEditing) OpenInput();
    else if (key == kKeyEnter || key == kKeyPadEnter) OnReturn();
    else m_pInput->SetFocus();
}

void CChatBubble::OpenInput() {
    if (!m_bubbles.empty()) {
        CCtlBubble& newest = *m_bubbles.front();
        // The newest bubble makes room for the input unless it is already that high. OnReturn
        // applies the opposite offset if nothing was typed.
        if (newest.GetPosition().y > -newest.GetStackOffset()) newest.MoveHome(-newest.GetStackOffset());
    }
    m_bEditing = true;
    m_pInput->SetVisible(true);
    m_pInput->SetFocus();
    ShowFrame(m_nInputSize);
    m_frames[static_cast<size_t>(m_nInputSize)]->RestartAnimation();
}

void CChatBubble::OnReturn() {
    const std::string text = m_pInput->GetText();
    m_pInput->SetText({});
    CloseInput();
    if (text.empty()) {
        if (!m_bubbles.empty()) m_bubbles.front()->MoveHome(m_bubbles.front()->GetStackOffset());
        return;
    }
    if (m_bEcho) Say(text);
    // Comes last, with a copy of the text: the input is already cleared and closed, and the
    // listener may destroy this control.
    OnTextEntered.Invoke(this, text);
}

void CChatBubble::CloseInput() {
    m_bEditing = false;
    m_pInput->SetVisible(false);
    ShowFrame(kNoFrame);
}

void CChatBubble::OnInputChanged() {
    if (!m_bEditable) return;
    RelayoutInput();
    ShowFrame(m_nInputSize);
}

void CChatBubble::RelayoutInput() {
    m_nInputSize = ChooseSize(m_pInput->GetText());
    m_pInput->GetRichText().SetRect(BubbleTextRect(m_nInputSize));
}

void CChatBubble::ShowFrame(int size) {
    // A text change or Clear may come before Create has made the animation and the frames.
    if (!m_pAddAnimation) return;
    // At size 0 the opening animation stands in for the first frame until it has ended; larger
    // sizes show their frame at once.
    const bool opening = size == 0 && !m_pAddAnimation->GetBackground()->HasEnded();
    m_pAddAnimation->SetVisible(opening);
    for (size_t i = 0; i < m_frames.size(); ++i) m_frames[i]->SetVisible(!opening && std::cmp_equal(i, size));
}

}  // namespace Ctl2D
