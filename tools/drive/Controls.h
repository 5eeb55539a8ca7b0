#pragma once

#include <string>
#include <vector>

#include "2DControl/CtlHandle.h"
#include "base/Geometry.h"

class CSpriteWindow;
namespace Ctl2D {
class CCtlLabel;
}

// What a player could see of a control.

/// It and all that it lies in are visible.
bool IsOnScreen(const CSpriteWindow& window);
Rect ScreenRect(const CSpriteWindow& window);
/// Where a label's text is drawn: its size, in the lines that the label breaks it into, centred in the label.
Rect TextBox(Ctl2D::CCtlLabel& label);
/// Its text or number, a list's cells, and the texts of the visible controls in it; a line each.
std::string VisibleText(const CSpriteWindow& window);
/// A line for each visible control that has a name, layer by layer.
std::string DescribeScreen();
/// Every control that is on screen now, named or not, layer by layer; not the layers' own windows.
std::vector<CtlHandle<>> ControlsOnScreen();
