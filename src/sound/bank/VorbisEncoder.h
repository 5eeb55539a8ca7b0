#pragma once

#include <optional>

#include "sound/WaveFormat.h"

/// One Ogg Vorbis stream from 8-bit or 16-bit, mono or stereo PCM; nothing for other formats. Quality runs from -0.1 to
/// 1. It stands on base/ alone, so that tools can share it. Any thread.
std::optional<Bytes> EncodeVorbis(const Wave& wave, float quality);
