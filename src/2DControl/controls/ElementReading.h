#pragma once

#include <memory>
#include <optional>
#include <string>

#include "2DControl/controls/CtlButton.h"
#include "2DControl/layout/LayoutReader.h"

// What the creators of the control elements share. They read attributes in a fixed order, since the first bad one
// decides which error is reported.

namespace Ctl2D {

using ControlPtr = std::unique_ptr<CCtlBase>;

/// Runs the control's Create, and gives the control if that succeeds.
template <class Control, class... Args>
ControlPtr Created(std::unique_ptr<Control> control, Args&&... args) {
    if (!control->Create(std::forward<Args>(args)...)) return nullptr;
    return control;
}

/// Empty if it is absent.
std::string ReadText(const CLayoutElement& element, std::string_view attribute);
/// An unsigned size or count, cut to one that cannot overflow a sum or exhaust memory.
std::optional<int> ReadSize(const CLayoutElement& element, std::string_view attribute, const char* error = nullptr);
/// The same for a signed distance.
int ReadOffset(const CLayoutElement& element, std::string_view attribute, const char* error = nullptr);
std::optional<TextFlags> ReadAlign(const CLayoutElement& element);
std::optional<TextFlags> ReadVAlign(const CLayoutElement& element);
ButtonPictures ReadButtonPictures(const CLayoutElement& element);
/// labeltext, color, font and fontheight.
void ReadCaption(const CLayoutElement& element, CCtlLabel& label);
/// bold and italic.
void ReadFontStyle(const CLayoutElement& element, CCtlLabel& label);

/// The scroll bars, the slider, the lists and the combo box.
void RegisterListElements(CXMLInterfacePharse& reader);

}  // namespace Ctl2D
