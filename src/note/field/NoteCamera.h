#pragma once

struct NoteSetup;

/// The flat note plane over the whole screen, with plain alpha blending and no depth.
void SetNote2DProjection();
/// The same plane seen from its near end, in a viewport of its own.
void SetTiltCamera(const NoteSetup& setup);
void EndTiltCamera();
