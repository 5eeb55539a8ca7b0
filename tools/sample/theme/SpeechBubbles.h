#pragma once

#include "sample/theme/Canvas.h"

/// The bubble of the picture with that number, round the place where the client puts its text.
void DrawSpeechBubble(CCanvas& canvas, int number, Color outline);
/// The same bubble as the frame of the bubble that the player types in. The client draws the caret there in white, so
/// the place for the text is a tinted field: on white, an open input would look like an empty message.
void DrawInputBubble(CCanvas& canvas, int number, Color outline);
