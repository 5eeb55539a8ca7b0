#pragma once

namespace Ctl2D {

class CXMLInterfacePharse;

/// Teaches the reader the element of every control in this folder (docs/formats/layouts.md).
void RegisterControlElements(CXMLInterfacePharse& reader);

}  // namespace Ctl2D
