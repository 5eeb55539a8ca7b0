/*
 * Turns a layout element into an effect on a sprite. CreateEffectElement picks a creator from
 * kEffectKinds by the element's name, and the creator fills the effect's Params from the
 * attributes. An optional attribute that is left out keeps its default. The four tween and turning
 * kinds end in FinishEffect, while an animation is added directly. The target owns what is made.
 */
#include "2DControl/layout/EffectElements.h"

#include "2DControl/effects/AnimationEffect.h"
#include "2DControl/effects/CircumgyrateEffect.h"
#include "2DControl/effects/TweenEffects.h"
#include "2DControl/layout/LayoutElement.h"
#include "base/Format.h"

// The first bad attribute is the one that is reported, so the order of reading matters.

namespace Ctl2D {
namespace {

// An absent attribute leaves the value as it was, so the caller sets the default beforehand.
void ReadWhole(const CLayoutElement& element, std::string_view attribute, float& value) {
    if (const auto number = element.Int(attribute)) value = static_cast<float>(*number);
}

float ReadRequiredWhole(const CLayoutElement& element, std::string_view attribute) {
    const auto number = element.Int(attribute);
    // The dereference below relies on Fail not returning. For targetx the message reads xml error
    // at targetx="".
    if (!number) element.Fail(Format("xml error at %s=\"\"", attribute));
    return static_cast<float>(*number);
}

void ReadReal(const CLayoutElement& element, std::string_view attribute, float& value) {
    value = element.Real(attribute).value_or(value);
}

void ReadCentre(const CLayoutElement& element, Vec2& centre) {
    ReadWhole(element, "centerx", centre.x);
    ReadWhole(element, "centery", centre.y);
}

void ReadTimes(const CLayoutElement& element, EffectTiming& timing) {
    timing.startDelay = element.Unsigned("start_time").value_or(timing.startDelay);
    // Here elapse is the length of one step and period that of the whole duration, so 50 and 1000
    // make 20 steps.
    timing.stepPeriod = element.Unsigned("elapse").value_or(timing.stepPeriod);
    timing.duration = element.Unsigned("period").value_or(timing.duration);
}

/// Reads what every startable effect ends with, and makes it.
template <class Effect>
CCtlEffect& FinishEffect(const CLayoutElement& element, CSprite2D& target, typename Effect::Params params) {
    params.timing.repeatTimes = element.Int("repeat_times").value_or(params.timing.repeatTimes);
    params.timing.backward = element.Bool("enable_backward").value_or(false);
    // The timing must be complete by now, because the constructor works out the step size from it.
    Effect& effect = AddEffect<Effect>(target, params);
    // Without startdirectly the effect stays on its target, idle, until code calls Start.
    if (element.Bool("startdirectly").value_or(false)) effect.Start();
    return effect;
}

CCtlEffect& CreateEftTransform(const CLayoutElement& element, CSprite2D& target) {
    // Begin replaces this start value when a run begins. Until then it is where a Reset puts the
    // target.
    CTransformEffect::Params params{.start = target.GetPosition()};
    params.target.x = ReadRequiredWhole(element, "targetx");
    params.target.y = ReadRequiredWhole(element, "targety");
    ReadTimes(element, params.timing);
    return FinishEffect<CTransformEffect>(element, target, params);
}

CCtlEffect& CreateEftScale(const CLayoutElement& element, CSprite2D& target) {
    CScaleEffect::Params params;
    ReadReal(element, "start_ratex", params.startScale.x);
    ReadReal(element, "start_ratey", params.startScale.y);
    ReadReal(element, "end_ratex", params.endScale.x);
    ReadReal(element, "end_ratey", params.endScale.y);
    ReadTimes(element, params.timing);
    ReadCentre(element, params.centre);
    return FinishEffect<CScaleEffect>(element, target, params);
}

CCtlEffect& CreateEftAlphaBlend(const CLayoutElement& element, CSprite2D& target) {
    CAlphaBlendEffect::Params params;
    ReadReal(element, "start_alpha_rate", params.startAlpha);
    ReadReal(element, "end_alpha_rate", params.endAlpha);
    ReadTimes(element, params.timing);
    return FinishEffect<CAlphaBlendEffect>(element, target, params);
}

CCtlEffect& CreateEftCircumgyrate(const CLayoutElement& element, CSprite2D& target) {
    CCircumgyrateEffect::Params params;
    // Angles are whole degrees here, and the effect's constructor turns them into radians.
    ReadWhole(element, "start_angle", params.startAngle);
    ReadWhole(element, "end_angle", params.endAngle);
    ReadCentre(element, params.centre);
    // The axis starts as 0, 0, 1, so axisx=1 alone gives 1, 0, 1. A turn about x needs axisz=0 as
    // well.
    ReadWhole(element, "axisx", params.axis.x);
    ReadWhole(element, "axisy", params.axis.y);
    ReadWhole(element, "axisz", params.axis.z);
    ReadTimes(element, params.timing);
    return FinishEffect<CCircumgyrateEffect>(element, target, params);
}

CCtlEffect& CreateEftAnimation(const CLayoutElement& element, CSprite2D& target) {
    CAnimationEffect::Params params;
    // An animation reads no period, enable_backward or startdirectly: its frames and step give its
    // length, and it plays without Start.
    params.startDelay = element.Unsigned("start_time").value_or(params.startDelay);
    params.stepPeriod = element.Unsigned("elapse").value_or(params.stepPeriod);
    params.repeatTimes = element.Int("repeat_times").value_or(params.repeatTimes);
    // Read last, so a bad number is reported before a missing picture name.
    params.picture = element.RequiredText("ani_name", "xml error: ani_name must be specified");
    return AddEffect<CAnimationEffect>(target, params);
}

struct EffectKind {
    std::string_view element;
    const char* creator;
    CCtlEffect& (*create)(const CLayoutElement&, CSprite2D&);
};

// Names must match exactly, case included: "Transform" finds no entry.
constexpr EffectKind kEffectKinds[] = {
    {"TransForm", "CreateEftTransform", CreateEftTransform},
    {"Scale", "CreateEftScale", CreateEftScale},
    {"AlphaBlend", "CreateEftAlphaBlend", CreateEftAlphaBlend},
    {"Circumgyrate", "CreateEftCircumgyrate", CreateEftCircumgyrate},
    {"Animation", "CreateEftAnimation", CreateEftAnimation},
};

}  // namespace

CCtlEffect* CreateEffectElement(const CLayoutElement& element, CSprite2D& target) {
    for (const EffectKind& kind : kEffectKinds) {
        if (kind.element != element.GetName()) continue;
        // The scope lasts until the creator has returned, so it covers the reading of all
        // attributes.
        const CLayoutElement::CCreatorScope scope(kind.creator);
        return &kind.create(element, target);
    }
    // Null means that the element names no effect, which is not reported as an error here.
    return nullptr;
}

}  // namespace Ctl2D
