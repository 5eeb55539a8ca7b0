#pragma once

#include <cstdint>

/// The camera set of a key-sequence stage: by the scene, and whether up to three or more dance there. A scene without
/// sets of its own has the general ones; more than six dancers always have set 0.
int VQCameraSetOf(int32_t scene, int32_t players);
/// The pet modes open with the pets' own cameras, but for the scenes from 31 to 34.
bool HasPetIntroCameras(int32_t scene, int32_t players);
