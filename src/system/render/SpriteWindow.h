#pragma once

#include <memory>

#include "system/render/Sprite2D.h"

struct UIEvent;

/// An element in a tree. It passes its matrix, colour, visibility and enabling down to its children, and input too.
///
/// The child added last is first in the list: it is updated and drawn first, so it lies under the others, and it hears
/// input last. OnInput and OnUpdate may add, move and delete any window, their own included.
class CSpriteWindow : public CSprite2D {
public:
    /// What a window takes from its parent. With `alpha` it is drawn in the parent's RGB with the product of the two
    /// alphas; otherwise, with `rgb`, in the parent's alpha with the product of the two RGBs. As a number: bit 0
    /// matrix, bit 1 rgb, bit 2 alpha.
    struct Inherit {
        bool matrix = true, rgb = false, alpha = true;
    };

    CSpriteWindow() = default;
    /// Leaves its parent, deletes the children that it owns and lets go of the others.
    ~CSpriteWindow() override;

    // The tree.

    template <class TWindow>
    TWindow& AddChild(std::unique_ptr<TWindow> child) {
        TWindow& added = *child.release();
        Link(added, true);
        return added;
    }
    /// Links a window without changing who owns it: one that a parent owned now belongs to this window, and any other
    /// stays its owner's, as a tooltip does. A child that is here already moves to the front of the list.
    void AddChild(CSpriteWindow& child);
    /// Gives the window back if its parent owned it; dropping the result deletes it.
    std::unique_ptr<CSpriteWindow> RemoveFromParent();
    /// Deletes the children that it owns and lets go of the others.
    void RemoveAllChildren();

    CSpriteWindow* GetParent() const { return m_pParent; }
    CSpriteWindow* GetFirstChild() const { return m_pFirstChild; }
    CSpriteWindow* GetNextSibling() const { return m_pNextSibling; }
    /// Whether this is `window` or lies somewhere under it.
    bool IsWithin(const CSpriteWindow* window) const;
    /// Children get one more, and so on down.
    void SetDepth(uint32_t depth) override;

    // State. A parent never overwrites a child's own flags.

    virtual void SetVisible(bool visible);
    virtual void SetEnabled(bool enabled);
    virtual void SetParentVisible(bool shown);
    virtual void SetParentEnabled(bool enabled);
    /// The window's own flag.
    bool IsVisible() const { return m_bVisible; }
    /// By itself or by a parent.
    bool IsDisabled() const { return m_bDisabled || m_bDisabledByParent; }
    bool IsDisabledItself() const { return m_bDisabled; }
    /// The window's own flags before the last SetVisible and SetEnabled.
    bool WasVisible() const { return m_bWasVisible; }
    bool WasDisabled() const { return m_bWasDisabled; }

    void SetInherit(Inherit inherit) { m_inherit = inherit; }
    /// For the window's own picture, not its children's.
    void SetBlend(BlendPair blend) { m_blend = blend; }

    // The frame.

    /// If visible: OnUpdate, the effects, the children.
    virtual void Update();
    /// If visible: the window's picture, then the children. False if it is hidden.
    virtual bool Render(const CSpriteWindow* parent);
    /// Offers the event to every visible, enabled window under this one, whatever the others answered, and to this one
    /// unless it is a root. True if any of them handled it.
    bool DispatchInput(const UIEvent& event);
    virtual bool OnInput(const UIEvent&) { return false; }
    virtual void OnUpdate() {}

    // Positions. Only the positions of the window and its ancestors count, not their scale or rotation.

    Vec2 LocalToScreen(Vec2 point) const;
    Vec2 ScreenToLocal(Vec2 point) const;
    Rect LocalRectToScreen(const Rect& rect) const;
    bool HitTest(Vec2 screenPoint) const;
    /// Whether the point is on this window or on one under it, hidden ones left out.
    bool HitTestTree(Vec2 screenPoint) const;

    // The focus holder is the one window of the program that owns the mouse. A control locks the focus while its mouse
    // button is held; hiding, disabling or deleting the holder unlocks it.

    /// Takes the focus unless it is locked. True if this window, or under a lock an ancestor, then holds it.
    bool SetFocus();
    /// Does nothing while the focus is locked.
    static void SetCaptureHolder(CSpriteWindow* holder);
    static CSpriteWindow* GetFocusHolder();
    static void SetFocusLock(bool locked);
    static bool IsFocusLocked();

protected:
    // The steps of Render, for windows that draw something between them.

    /// UpdateTransform and inheritance.
    void PrepareRender(const CSpriteWindow* parent);
    void RenderPicture() const;
    void RenderChildren();

private:
    class CChildWalk;

    void Link(CSpriteWindow& child, bool owned);
    void Unlink();
    void ReleaseFocusLock() const;
    void DrawClipped(const Rect& clip) const;

    CSpriteWindow* m_pParent = nullptr;
    CSpriteWindow* m_pFirstChild = nullptr;
    CSpriteWindow* m_pLastChild = nullptr;
    CSpriteWindow* m_pNextSibling = nullptr;
    CSpriteWindow* m_pPreviousSibling = nullptr;
    bool m_bOwnedByParent = false;
    bool m_bVisible = true;
    bool m_bWasVisible = true;
    bool m_bShownByParent = true;
    bool m_bDisabled = false;
    bool m_bWasDisabled = false;
    bool m_bDisabledByParent = false;
    Inherit m_inherit;
    BlendPair m_blend = kBlendAlpha;
};
