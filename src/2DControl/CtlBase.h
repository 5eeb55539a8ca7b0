#pragma once

#include "2DControl/Watched.h"
#include "base/Delegate.h"
#include "base/Format.h"
#include "system/render/PictureRecord.h"
#include "system/render/SpriteWindow.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ctl2D {

class CAnimationEffect;

enum class CtlType : int32_t {
    Window = 0,
    Button = 1,
    CheckBox = 2,
    ScrollBar = 3,
    ReportList = 4,
    ComboBox = 5,
    ComboButton = 6,
    Edit = 7,
    TextList = 8,
    Label = 9,
    NumLabel = 10,
    PopMenu = 11,
    ProgressBar = 12,
    Slider = 13,
    Label2 = 14,
    BeatupNote = 15,
};

/// A repeat count that never runs out.
constexpr int32_t kEndless = -1;
/// The frame interval of a picture that names none.
constexpr uint32_t kDefaultFrameMs = 50;

/// The `state` of OnHover and OnItemHover.
constexpr int kHoverEnter = 0;
constexpr int kHoverLeave = 1;

/// What a control needs of its tooltip window besides being a control.
class ITip {
public:
    virtual void SetLabelText(std::string_view text) = 0;
    /// A tip with an empty label and nothing else shown in it has nothing to tell, and stays hidden; words that its
    /// layout puts beside the label are something to tell.
    virtual bool HasContent() const = 0;
    virtual void SetLabelColor(uint32_t argb) = 0;
    virtual void SetLabelRect(const Rect& rect) = 0;
    virtual bool SetTranslucent() = 0;

protected:
    ~ITip() = default;
};

/// What makes a window a control: a name, a picture, a tooltip and the events that screens and dialogs listen to.
/// Main thread, or a screen's loader while it builds its layout.
class CCtlBase : public CSpriteWindow, public CWatched {
public:
    CCtlBase();
    ~CCtlBase() override;

    virtual CtlType GetType() const { return CtlType::Window; }
    void SetVisible(bool visible) override;
    void SetParentVisible(bool shown) override;
    void SetEnabled(bool enabled) override;
    /// The tooltip step; controls with a step of their own end it with UpdateTooltip.
    void OnUpdate() override { UpdateTooltip(); }

    const std::string& GetName() const { return m_strName; }
    void SetName(std::string_view name) { m_strName = name; }

    /// Free text for the control's user, from the "value" attribute; screens keep a slot or item number in it.
    void SetValue(std::string_view value) { m_strValue = value; }
    const std::string& GetTagText() const { return m_strValue; }

    /// Plays the picture of that name in the current UI folder as the background, in place of the one before. Leaves
    /// the control's size alone. An interval of 0 means the default.
    void SetBackground(std::string_view picture, uint32_t intervalMs = 0, int32_t repeatTimes = kEndless);
    /// New frames for the background: those of a picture named with its folder, or the given ones.
    void SetBackgroundPath(std::string_view path);
    void SetBackgroundFrames(std::vector<PictureRecord> frames);
    /// Null while the control has never had a background.
    CAnimationEffect* GetBackground() const { return m_pBackground; }

    /// Deletes what was built inside the control.
    void DestroyChild();

    /// Replaces the tooltip window; true if there is one now. The other tip operations do nothing without one.
    bool SetTipWindow(std::unique_ptr<CCtlBase> tip);
    CCtlBase* GetTipWindow() const { return m_pTip.get(); }
    void ShowTip(bool show);
    void SetTipText(std::string_view text);
    template <class... Args>
    void SetTipTextF(std::string_view format, const Args&... args) {
        SetTipText(Format(format, args...));
    }
    void SetTipTextColor(uint32_t argb);
    /// Whether the tooltip has a text to show: a row cleared of its item, or a control whose tip no one has filled,
    /// shows no empty bubble over the screen.
    bool HasTipText() const;

    /// The UI manager counts each event of the pointer that it routes. A control that the last of them did not reach
    /// has something over it now, a menu or a dialog that it opened, and is no longer hovered.
    static void CountPointerEvent() { ++s_nPointerEvents; }

    CDelegateList<int, int, CCtlBase*> OnKeyDown;     ///< (key code, key flags, sender)
    CDelegateList<int, int, CCtlBase*> OnKeyUp;       ///< (key code, key flags, sender)
    CDelegateList<int, CCtlBase*, int> OnClick;       ///< (code, sender, value); a button's code is 1
    CDelegateList<CCtlBase*, int> OnDoubleClick;      ///< (sender, position word)
    CDelegateList<CCtlBase*, int> OnRightDown;        ///< (sender, 1)
    CDelegateList<CCtlBase*, int> OnHover;            ///< (sender, state)
    CDelegateList<CCtlBase*, int> OnPress;            ///< (sender, 0)
    CDelegateList<CCtlBase*, int> OnRelease;          ///< (sender, 0)
    CDelegateList<CCtlBase*, int> OnWheel;            ///< (sender, notches)
    CDelegateList<CCtlBase*> OnGroupClick;            ///< A press on a window that forwards the wheel.
    CDelegateList<CCtlBase*, int> OnItemClick;        ///< (sender, index of the sub-button)
    CDelegateList<CCtlBase*, int> OnItemDoubleClick;  ///< (sender, index)
    CDelegateList<CCtlBase*, int> OnItemRightDown;    ///< (sender, index)
    CDelegateList<CCtlBase*, int, int> OnItemHover;   ///< (sender, state, index)
    CDelegateList<CCtlBase*, int, int> OnMouseMove;   ///< (sender, x, y)
    CDelegateList<CCtlBase*, int, int> OnMouseDown;   ///< (sender, x, y)

protected:
    /// The hover step. A control's OnInput runs it for every event, with the result of its own hit test.
    void SetHover(const UIEvent& event, bool inside);
    /// Shows the tooltip once the pointer has rested on the control, and hides it again.
    void UpdateTooltip();

private:
    void ForgetHover();
    void HideOwnTip();

    std::string m_strName;
    std::string m_strValue;
    CAnimationEffect* m_pBackground = nullptr;  ///< Owned through the effect list.

    std::unique_ptr<CCtlBase> m_pTip;
    Vec2 m_tipPosition{0, 0};
    std::optional<uint32_t> m_hoverStart;
    bool m_bPointerOver = false;
    bool m_bTipShown = false;
    uint32_t m_nPointerEvent = 0;  ///< The count of the last pointer event that reached the control.

    static inline uint32_t s_nPointerEvents = 0;
};

}  // namespace Ctl2D
