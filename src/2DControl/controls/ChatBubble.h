#pragma once

#include <array>

#include "2DControl/controls/CtlBubble.h"

namespace Ctl2D {

class CCtlEdit;

/// A player's last few messages as a stack of speech bubbles, and a bubble to type one in. All its parts are its
/// children, so its owner moves only the control.
class CChatBubble final : public CCtlLabel {
public:
    static constexpr int kMaxBubbles = 10;
    static constexpr int kNoFrame = -1;
    /// Where the rooms and the love house hang a player's bubbles: the rectangle about the point over the head, so
    /// that the stack stands above the name and the card rather than across them.
    static constexpr Rect kOverHead{-20, -220, 151, -109};

    CChatBubble();
    /// A player seat's stack in the rooms and the love house, over the head and drawn above `overhead`: four bubbles at
    /// most, which the mouse can drag, and an input that holds a line of 50. Not editable until the seat's own figure
    /// is known. Null if its pictures are missing.
    static std::unique_ptr<CChatBubble> ForSeat(const CSpriteWindow& overhead);

    /// Before Create.
    void SetPicFolder(std::string_view folder) { m_strFolder = folder; }
    /// From 1 to kMaxBubbles.
    void SetMaxBubbles(int count);
    /// Its text limit may be set before Create.
    CCtlEdit& GetInput() const { return *m_pInput; }

    /// Only an editable one opens the input bubble.
    bool Create(const Rect& rect, bool editable);
    void SetEditable(bool editable);
    bool OnInput(const UIEvent& event) override;
    void OnUpdate() override;

    /// Whether bubbles can be dragged.
    void SetInteractive(bool interactive) { m_bInteractive = interactive; }
    /// Whether a typed message also becomes a bubble.
    void SetEcho(bool echo) { m_bEcho = echo; }
    /// Of the input and of the bubbles to come.
    void SetTextColor(Color color) override;

    /// Adds a bubble, pushing the oldest out if the stack is full.
    bool Say(std::string_view text);
    /// Removes every bubble and closes the input, until SetEditable.
    void Clear();
    /// Closes the input bubble without sending; what was typed stays.
    void CloseInput();
    bool IsEditing() const { return m_bEditing; }
    /// The newest first.
    const std::vector<CCtlBubble*>& GetBubbles() const { return m_bubbles; }
    /// The smallest size that holds the text.
    int ChooseSize(std::string_view text) const;

    CDelegateList<CCtlBase*, const std::string&> OnTextEntered;

private:
    CCtlBubble* AddBubble(int size);
    void RemoveOldest();
    void Renumber();
    void OnKey(int key);
    void OnReturn();
    void OpenInput();
    void OnInputChanged();
    void RelayoutInput();
    void ShowFrame(int size);

    std::vector<CCtlBubble*> m_bubbles;
    CCtlEdit* m_pInput;
    std::array<CCtlLabel*, kBubbleSizeCount> m_frames{};
    CCtlLabel* m_pAddAnimation = nullptr;
    std::string m_strFolder;
    size_t m_nMaxBubbles = kMaxBubbles;
    int m_nInputSize = 0;
    bool m_bEditing = false;
    bool m_bInteractive = false;
    bool m_bEditable = false;
    bool m_bEcho = false;
    uint32_t m_nActivityStamp = 0;
};

}  // namespace Ctl2D
