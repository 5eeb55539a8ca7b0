#pragma once

#include "base/Bytes.h"
#include "platform/Image.h"

// Run-length encoded bitmaps (.bmp with 8 or 4 bits a pixel), which some picture tools write and the common decoder
// does not read.

/// A bmp file whose pixels are run-length encoded.
bool IsRleBitmap(ByteView file);
/// Throws CBadInput if the file is damaged. Pixels that the runs skip take the palette's first colour; a run that goes
/// past the end of its row or of the picture is cut there.
Image ReadRleBitmap(ByteView file);
