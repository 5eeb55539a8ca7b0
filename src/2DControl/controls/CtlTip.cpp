/*
 * Builds tooltip windows out of child labels. The base constructor makes the main label, and the
 * larger layout then adds its detail labels through the same AddLabel, hidden at first. Whether a
 * tooltip has content is worked out from the children each time it is asked, so showing or hiding
 * a detail needs no further bookkeeping.
 */
#include "2DControl/controls/CtlTip.h"

#include "2DControl/effects/TweenEffects.h"

namespace Ctl2D {
namespace {

constexpr float kTipAlpha = 0.65f;
constexpr Rect kLabelRect{0, 0, 59, 14};
constexpr std::array<Rect, CCtlTip::kDetailCount> kDetailRects{{
    {38, 8, 130, 18},
    {38, 24, 130, 34},
    {110, 39, 130, 49},
    {3, 56, 130, 66},
    {14, 70, 28, 92},
    {30, 70, 60, 92},
    {80, 70, 94, 92},
    {96, 70, 126, 92},
    {10, 93, 34, 117},
    {33, 93, 73, 117},
    {76, 94, 106, 117},
    {100, 94, 130, 117},
}};
// An index into kDetailRects: the label at {3, 56, 130, 66}.
constexpr size_t kOutlinedDetail = 3;

}  // namespace

CCtlTipBase::CCtlTipBase() : m_pLabel(&AddLabel(kLabelRect)) {}

CCtlLabel& CCtlTipBase::AddLabel(const Rect& rect) {
    CCtlLabel& label = *CreateChild<CCtlLabel>(*this, "", rect);
    label.SetAlign(TextFlags::Left);
    label.SetSingleLine(false);
    return label;
}

bool CCtlTipBase::HasContent() const {
    for (const CSpriteWindow* child = GetFirstChild(); child; child = child->GetNextSibling()) {
        // The main label counts by its text, as it may be visible and empty; another child counts
        // once it is visible, even with no text.
        if (child == m_pLabel ? !m_pLabel->GetText().empty() : child->IsVisible()) return true;
    }
    return false;
}

void CCtlTipBase::SetLabelRect(const Rect& rect) {
    m_pLabel->SetPicture({}, rect);
}

bool CCtlTipBase::SetTranslucent() {
    // Like every new effect it waits to be started; until then the tooltip is opaque.
    Ctl2D::AddEffect<CAlphaBlendEffect>(*this, {.startAlpha = kTipAlpha, .endAlpha = kTipAlpha});
    return true;
}

CCtlTip::CCtlTip() {
    for (size_t i = 0; i < kDetailCount; ++i) {
        m_details[i] = &AddLabel(kDetailRects[i]);
        m_details[i]->SetVisible(false);
    }
    m_details[kOutlinedDetail]->SetTextColor(0xFF55FFED);
    m_details[kOutlinedDetail]->SetShadow(OutlineKind::Thin, 0xFF030019);
}

}  // namespace Ctl2D
