/*
 * Steps a progress marker through time and checks its position, displayed time and effect kind.
 * The run from 100 to 500 has segments ending at 200, 400 and 500, each spread over the whole bar
 * with its own effect. PositionAfter advances the clock before updating the marker.
 */
#include "support/RenderFixture.h"
#include "system/render/ProgressMarkerEffect.h"

namespace {

class ProgressMarker : public CRenderTest {
protected:
    ProgressMarker() { m_marker.SetShown(true); }

    float PositionAfter(uint32_t ms) {
        Step(ms);
        m_marker.Update();
        return m_marker.GetEffect().GetPlacement().position.x;
    }

    /// 160 pixels wide, so the bar runs from -100 to 0.
    CProgressMarkerEffect m_marker{{40, 41, 42}, {20, 10, 180, 25}, 100, {200, 400, 500}, 100, false};
};

TEST_F(ProgressMarker, GlidesToATimeInsideTheRun) {
    EXPECT_FLOAT_EQ(PositionAfter(10), -100);
    m_marker.MoveTo(180);
    // The default glide takes 500 ms. Halfway from 100 to 180 is 140, 40% of the first segment,
    // hence -60.
    EXPECT_FLOAT_EQ(PositionAfter(250), -60);
    EXPECT_EQ(m_marker.GetDisplayedTime(), 140);
    // Targets outside the run are ignored, and the glide to 180 goes on.
    m_marker.MoveTo(99);
    m_marker.MoveTo(501);
    EXPECT_FLOAT_EQ(PositionAfter(250), -20);
    EXPECT_EQ(m_marker.GetDisplayedTime(), 180);
    m_marker.SetShown(false);
    EXPECT_FLOAT_EQ(PositionAfter(10), -10000);
}

TEST_F(ProgressMarker, ChangesItsEffectWhenAGlideLeavesTheBar) {
    m_marker.MoveTo(200, 1);
    PositionAfter(10);
    m_marker.MoveTo(200);
    EXPECT_FLOAT_EQ(PositionAfter(10), 0);
    EXPECT_EQ(m_marker.GetEffect().GetKind(), 40) << "the end of a segment is still its own";

    m_marker.MoveTo(300, 1);
    // The position is still measured on the first segment: 300 is 200 past its start, so the
    // marker lands at 100.
    EXPECT_FLOAT_EQ(PositionAfter(10), 100) << "no frame saw that glide";
    m_marker.MoveTo(500);
    EXPECT_FLOAT_EQ(PositionAfter(125), -25);
    EXPECT_EQ(m_marker.GetEffect().GetKind(), 41);
    EXPECT_FLOAT_EQ(PositionAfter(250), -50);
    EXPECT_EQ(m_marker.GetEffect().GetKind(), 42);
    EXPECT_EQ(m_marker.GetDisplayedTime(), 450);
}

}  // namespace
