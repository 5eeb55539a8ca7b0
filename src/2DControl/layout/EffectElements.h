#pragma once

class CSprite2D;

namespace Ctl2D {

class CCtlEffect;
class CLayoutElement;

/// Puts the effect that a child of "Effects" describes on `target`; null for an element that is no effect.
CCtlEffect* CreateEffectElement(const CLayoutElement& element, CSprite2D& target);

}  // namespace Ctl2D
