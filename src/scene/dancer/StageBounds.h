#pragma once

#include "base/Math.h"

/// Keeps x and z where dancers may walk in that scene. A scene that has no such area sets no limit.
void ClampToScene(Vec3& position, int32_t scene);
