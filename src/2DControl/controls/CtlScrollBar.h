#pragma once

#include "2DControl/controls/CtlButton.h"

namespace Ctl2D {

class CCtlDragView;

/// The pictures of a bar. A part without a picture has no size.
struct ScrollBarParts {
    std::string background = {};
    ButtonPictures upLeft = {};
    ButtonPictures downRight = {};
    std::string handle = {};
    bool arrowGap = true;  ///< The thumb keeps an arrow's length away from both ends.
};

/// A position in a range, moved by two arrows just outside the bar, the track, the thumb or the wheel.
class CCtlScrollBar : public CCtlStatic {
public:
    bool Create(const ScrollBarParts& parts, const Rect& rect);
    CtlType GetType() const override { return CtlType::ScrollBar; }
    bool OnInput(const UIEvent& event) override;
    void OnUpdate() override;

    /// Brings the position into the range, but neither moves the thumb nor fires the event.
    void SetRange(int min, int max);
    int GetMin() const { return m_nMin; }
    int GetMax() const { return m_nMax; }
    /// Within the range. The thumb and the event follow with the next update, even if nothing changed.
    void SetPos(int64_t position);
    int GetPos() const { return m_nPos; }
    /// What a press on the track moves; a slider's grid. At least 1.
    void SetPageSize(int size) { m_nPage = std::max(size, 1); }
    int GetPageSize() const { return m_nPage; }
    /// What an arrow or a notch of the wheel moves.
    void SetLineStep(int step) { m_nLineStep = step; }
    void LineUp() { SetPos(int64_t{m_nPos} - m_nLineStep); }
    void LineDown() { SetPos(int64_t{m_nPos} + m_nLineStep); }
    /// The wheel then moves the bar wherever the pointer is.
    void EnableMouseWheel(bool enable) { m_bWheel = enable; }

    /// After Create.
    CCtlDragView& GetThumb() const { return *m_pThumb; }

    CDelegateList<CCtlBase*, int> OnPosChanged;  ///< (sender, position)

protected:
    explicit CCtlScrollBar(bool vertical) : m_bVertical(vertical) {}

    /// `across` is the thumb's distance from the bar's side; none centres it.
    void CreateHandle(std::string_view picture, int gap, std::optional<int> across);
    /// The position, not yet whole, at which the thumb's leading edge is at `place`.
    double PosAt(int place) const;
    virtual int PosFromThumb(int place) const;
    /// The position at which the thumb comes to rest.
    virtual int Snap(int position) const { return position; }

private:
    CCtlButton& CreateArrow(const ButtonPictures& pictures, bool atEnd);
    void OnThumbEvent(int code, int point);
    void DragThumbTo(Vec2 screenPoint);
    void PlaceThumb(float place);
    int Clamp(int64_t position) const;
    float Along(Vec2 v) const { return m_bVertical ? v.y : v.x; }
    int LengthOf(const CSprite2D& part) const { return m_bVertical ? part.GetHeight() : part.GetWidth(); }
    int GetTravel() const;

    bool m_bVertical;
    CCtlButton* m_pUpLeft = nullptr;
    CCtlButton* m_pDownRight = nullptr;
    CCtlDragView* m_pThumb = nullptr;
    int m_nMin = 0, m_nMax = 0, m_nPos = 0, m_nPage = 1, m_nLineStep = 1;
    int m_nTrackStart = 0, m_nTrackEnd = 0;
    bool m_bUpdatePending = false;
    bool m_bWheel = false;
};

class CCtlScrollBarV final : public CCtlScrollBar {
public:
    CCtlScrollBarV() : CCtlScrollBar(true) {}
};

class CCtlScrollBarH final : public CCtlScrollBar {
public:
    CCtlScrollBarH() : CCtlScrollBar(false) {}
};

/// A horizontal bar without arrows or wheel. A press on the track jumps there, and the position snaps to a grid whose
/// step is the page size.
class CCtlSlider final : public CCtlScrollBar {
public:
    CCtlSlider() : CCtlScrollBar(false) {}

    bool Create(std::string_view picture, std::string_view handle, const Rect& rect);
    CtlType GetType() const override { return CtlType::Slider; }
    bool OnInput(const UIEvent& event) override;

private:
    int PosFromThumb(int place) const override;
    int Snap(int position) const override;
};

}  // namespace Ctl2D
