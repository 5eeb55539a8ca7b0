#pragma once

#include "sample/theme/Canvas.h"

/// The bubble of the picture with that number, round the place where the client puts its text.
void DrawSpeechBubble(CCanvas& canvas, int number, Color outline);
