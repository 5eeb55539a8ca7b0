/*
 * Walks the live tree of UI windows and gives what is visible as text, rectangles or control
 * handles. The whole-screen functions go through the manager's layers by rising index and descend
 * from each root by first child and next sibling. Both descents stop at a hidden window, so its
 * whole subtree is left out. The code keeps no state of its own, and each call reads the tree as
 * it stands at that moment.
 */
#include "drive/Controls.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlEdit.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlListCtrl.h"
#include "2DControl/controls/CtlNumLabel.h"
#include "2DControl/controls/CtlTextList.h"
#include "base/Gbk.h"
#include "system/render/FontMgr.h"

using namespace Ctl2D;

namespace {

std::string ListText(const CCtlListCtrl& list) {
    // A text list wraps its messages, and a search should not depend on where.
    const bool wraps = dynamic_cast<const CCtlTextList*>(&list) != nullptr;
    std::string text;
    for (int row = 0; row < list.GetRowCount(); ++row) {
        // Cells "a" and "b" give "ab" in a text list, but "a\nb\n" in another list, where the line
        // break keeps separate cells from running together.
        for (const ListCell& cell : list.GetRow(row)->cells) text += wraps ? cell.text : cell.text + '\n';
    }
    return text;
}

std::string OwnText(const CSpriteWindow& window) {
    if (const auto* label = dynamic_cast<const CCtlLabel*>(&window)) return label->GetText();
    if (const auto* edit = dynamic_cast<const CCtlEdit*>(&window)) return edit->GetText();
    if (const auto* number = dynamic_cast<const CCtlNumLabel*>(&window)) return std::to_string(number->GetValue());
    if (const auto* list = dynamic_cast<const CCtlListCtrl*>(&window)) return ListText(*list);
    return {};
}

// A control without a name, or a window that is no control, prints no line and leaves the depth
// alone, so its children are indented as if they hung from its parent.
void Describe(const CSpriteWindow& window, size_t depth, std::string& out) {
    if (!window.IsVisible()) return;
    if (const auto* control = dynamic_cast<const CCtlBase*>(&window); control && !control->GetName().empty()) {
        const Rect rect = ScreenRect(window);
        // Each control must stay on one line of the description, so a list's "a\nb\n" is shown as
        // "a|b|".
        const std::string text = Gbk::Replace(OwnText(window), "\n", "|");
        // The depth is raised here, before the children are visited: a named control directly in a
        // layer gets two spaces, a named one inside it four.
        out += Format("%s%s %d,%d %dx%d%s%s\n", std::string(2 * ++depth, ' '), control->GetName(), rect.left, rect.top,
                      rect.Width(), rect.Height(), window.IsDisabled() ? " disabled" : "",
                      text.empty() ? "" : " \"" + text + '"');
    }
    for (const auto* child = window.GetFirstChild(); child; child = child->GetNextSibling())
        Describe(*child, depth, out);
}

void CollectVisible(CSpriteWindow& window, std::vector<CtlHandle<>>& out) {
    if (!window.IsVisible()) return;
    if (auto* control = dynamic_cast<CCtlBase*>(&window)) out.emplace_back(control);
    for (auto* child = window.GetFirstChild(); child; child = child->GetNextSibling()) CollectVisible(*child, out);
}

bool IsSubWindow(const CSpriteWindow& window) {
    for (int i = 0; i < CQelUIMgr::kSubWindowCount; ++i) {
        if (CQelUIMgr::Get().GetSubWindow(i) == &window) return true;
    }
    return false;
}

}  // namespace

// A window's own flag is not enough: one hidden ancestor takes it off the screen.
bool IsOnScreen(const CSpriteWindow& window) {
    return window.IsVisible() && (!window.GetParent() || IsOnScreen(*window.GetParent()));
}

Rect ScreenRect(const CSpriteWindow& window) {
    const Vec2 corner = window.LocalToScreen({0, 0});
    return Rect::FromSize(static_cast<int>(corner.x), static_cast<int>(corner.y), window.GetWidth(),
                          window.GetHeight());
}

// The text is taken as centred in the label both ways: with edges at 100 and 200, a text 40 wide
// starts at 150 - 20 = 130.
Rect TextBox(CCtlLabel& label) {
    const Rect rect = ScreenRect(label);
    const Size size =
        CFontMgr::Get().MeasureText(label.GetFontHandle(), label.GetText(), label.GetTextFlags(), label.GetWidth());
    const Point middle{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    return Rect::FromSize(middle.x - size.width / 2, middle.y - size.height / 2, size.width, size.height);
}

// The window's own visibility is not checked, only that of its descendants. Empty pieces add no
// blank line.
std::string VisibleText(const CSpriteWindow& window) {
    std::string text = OwnText(window);
    for (const auto* child = window.GetFirstChild(); child; child = child->GetNextSibling()) {
        const std::string inner = child->IsVisible() ? VisibleText(*child) : "";
        if (!inner.empty()) text += text.empty() ? inner : '\n' + inner;
    }
    return text;
}

std::string DescribeScreen() {
    std::string out;
    for (int layer = 0; layer < kUiLayerCount; ++layer) {
        std::string controls;
        if (const CCtlStatic* root = CQelUIMgr::Get().GetLayer(static_cast<UiLayer>(layer)))
            Describe(*root, 0, controls);
        if (!controls.empty()) out += Format("layer %d\n%s", layer, controls);
    }
    return out;
}

std::vector<CtlHandle<>> ControlsOnScreen() {
    std::vector<CtlHandle<>> controls;
    for (int layer = 0; layer < kUiLayerCount; ++layer) {
        CCtlStatic* root = CQelUIMgr::Get().GetLayer(static_cast<UiLayer>(layer));
        if (!root) continue;
        // Starting at the children keeps the layer's root itself out of the result.
        for (auto* child = root->GetFirstChild(); child; child = child->GetNextSibling()) {
            // The overlay's sub-windows are the manager's; what screens put into them is not.
            if (!IsSubWindow(*child)) CollectVisible(*child, controls);
            else if (child->IsVisible())
                for (auto* inner = child->GetFirstChild(); inner; inner = inner->GetNextSibling())
                    CollectVisible(*inner, controls);
        }
    }
    return controls;
}
