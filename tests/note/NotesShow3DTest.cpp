/*
 * Drives the 3D note board through charts built in code and checks where its notes stand, when
 * they vanish and how fade, pitch and zoom are limited. Most tests go through Show, which starts a
 * chart and attaches and loads a control, then move the clock or send key input and call OnUpdate
 * before reading the notes back through Find. Positions are compared with the engine's speed times
 * 0.8 per tick.
 */
#include "EngineFixture.h"
#include "note/field/CtlNotesShow.h"
#include "system/render/ResourceMgr.h"
#include "system/render/TextureMgr.h"

namespace {

using Ctl2D::CCtlNotesShow;
using ShownNote = CCtlNotesShow::ShownNote;

class NotesShow3DTest : public CEngineTest {
protected:
    /// The control on the chart; the engine's clock runs a measure before it.
    CCtlNotesShow& Show(const std::vector<ChartEntry>& chart, int direction = 1) {
        Begin(chart);
        // Destroys the control of an earlier call in the same test, so references and note
        // pointers taken from it are dead. Attach must come before LoadNote, which returns false
        // on an unattached control.
        m_control.emplace();
        m_control->SetDirection(direction);
        m_control->Attach(*m_show);
        EXPECT_TRUE(m_control->LoadNote());
        return *m_control;
    }
    // Needs a prior Show. A long note's body is filed under its start tick with kind LongEnd, so a
    // body from 192 to 288 is found at 192. Null means the note is no longer listed.
    const ShownNote* Find(int start, NoteKind kind = NoteKind::Plain) const {
        for (const ShownNote& note : m_control->GetNotes()) {
            if (note.start == start && note.kind == kind) return &note;
        }
        return nullptr;
    }

    // Declared before the control, so they are destroyed after it.
    CResourceMgr m_resources;
    CTextureMgr m_textures;
    std::optional<CCtlNotesShow> m_control;
};

TEST_F(NotesShow3DTest, PlacesEachNoteByItsMeasureAndItsPlaceInTheBeat) {
    // 2 + 3/8 measures, or 456 ticks at 192 a measure, which is the 2.375 in the distance check
    // below.
    constexpr int kMeasure2Event3Of8 = 2 * kTicksPerMeasure + 3 * kTicksPerMeasure / 8;
    Show({Tap(kMeasure2Event3Of8, 2), Tap(96, 0), Tap(24, 1), Tap(12, 3), Tap(36, 3)});
    const float speed = Engine().GetSpeed();

    const ShownNote* note = Find(kMeasure2Event3Of8);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->lane, 2);
    EXPECT_FLOAT_EQ(note->distance, speed * 0.8f * 192 * 2.375f);
    // On the half, the eighth and two sixteenths.
    const std::pair<int, int> sets[] = {{96, 0}, {24, 1}, {12, 2}, {36, 2}};
    for (const auto& [tick, set] : sets) {
        ASSERT_NE(Find(tick), nullptr) << tick;
        EXPECT_EQ(Find(tick)->textureSet, set) << tick;
    }
}

TEST_F(NotesShow3DTest, NotesRideToTheJudgeLineAndGoWhenHit) {
    for (const int direction : {1, -1}) {
        CCtlNotesShow& show = Show({Tap(192, 1), Tap(384, 2)}, direction);
        RunTo(142);
        show.OnUpdate();
        const float speed = Engine().GetSpeed();
        // The expected place uses the clock's real position. At 142 the note at 192 is 50 ticks
        // away, so it stands 40 times the speed from the judge line, on the side set by direction.
        const auto position = static_cast<float>(Play().clock.GetPosition());
        EXPECT_NEAR(show.BoardYOf(*Find(192)), show.JudgeLineBoardY() - direction * speed * 0.8f * (192 - position),
                    0.01f);
        EXPECT_FLOAT_EQ(show.JudgeLineBoardY(), direction * 92.0f);

        Hit(192, 1);
        show.OnUpdate();
        EXPECT_EQ(Find(192), nullptr) << "a hit note leaves the board";
        EXPECT_NE(Find(384), nullptr);
        RunTo(500);
        show.OnUpdate();
        EXPECT_NE(Find(384), nullptr) << "a missed one scrolls on";
    }
}

TEST_F(NotesShow3DTest, AHeldLongNoteLosesItsHeadAndIsCutAtTheJudgeLine) {
    CCtlNotesShow& show = Show({Tap(192, 0, NoteKind::LongStart), Tap(288, 0, NoteKind::LongEnd),
                                Tap(384, 1, NoteKind::LongStart), Tap(576, 1, NoteKind::LongEnd)});
    const float speed = Engine().GetSpeed();
    const ShownNote* body = Find(192, NoteKind::LongEnd);
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->length, speed * 0.8f * 96);

    Key(192, 0, true);
    show.OnUpdate();
    EXPECT_EQ(Find(192, NoteKind::LongStart), nullptr) << "pressed in time, its head has gone";
    RunTo(240);
    show.OnUpdate();
    body = Find(192, NoteKind::LongEnd);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->textureSet, 1);
    // While held, only the part after the judge line remains: near tick 240 that is 288 - 240 = 48
    // ticks of the original 96.
    EXPECT_NEAR(body->left, speed * 0.8f * (288 - static_cast<float>(Play().clock.GetPosition())), 0.01f);
    RunTo(300);
    show.OnUpdate();
    EXPECT_EQ(Find(192, NoteKind::LongEnd), nullptr) << "nothing is left of it";

    // Let go half way, the second goes on as it was left.
    Key(384, 1, true);
    RunTo(480);
    show.OnUpdate();
    Key(480, 1, false);
    show.OnUpdate();
    body = Find(384, NoteKind::LongEnd);
    ASSERT_NE(body, nullptr);
    // Copied before the next update. Released near 480, the body keeps about 576 - 480 = 96 ticks,
    // and at 560 that value must be unchanged.
    const float left = body->left;
    EXPECT_NEAR(left, speed * 0.8f * 96, speed * 0.8f * 2);
    RunTo(560);
    show.OnUpdate();
    ASSERT_NE(Find(384, NoteKind::LongEnd), nullptr);
    EXPECT_EQ(Find(384, NoteKind::LongEnd)->left, left);
}

TEST_F(NotesShow3DTest, RefusesAChartOfOver500Measures) {
    // 500 measures is the last length accepted.
    for (const uint32_t measures : {500u, 501u}) {
        Begin({Tap(192, 0)}, measures);
        CCtlNotesShow show;
        EXPECT_FALSE(show.LoadNote()) << "not attached";
        show.Attach(*m_show);
        EXPECT_EQ(show.LoadNote(), measures == 500) << measures;
    }
}

TEST(NotesShow3DFade, NotesComeOutOfNothingAtTheFarEnd) {
    // Board units: transparent from 40 / 0.39375 + 61 on, opaque up to 40 / 0.39375 - 61.
    const std::pair<float, int> cases[] = {{120, 0},  {101.6f, 0}, {71.12f, 127}, {50, 216},
                                           {45, 237}, {40, 255},   {-92, 255}};
    for (const auto& [y, alpha] : cases) EXPECT_EQ(CCtlNotesShow::FadeAlphaAt(y), alpha) << y;
}

TEST_F(NotesShow3DTest, DraggingKeepsPitchAndZoomInBounds) {
    CCtlNotesShow& show = Show({Tap(192, 0)});
    // Packs y above the low 16 bits and x into them, so x must not be negative or its sign bits
    // would overwrite y.
    const auto drag = [&](int code, int x, int y) { show.OnClick.Invoke(code, &show, y << 16 | x); };
    drag(Ctl2D::DragCode::kLeftMove, 10, 0);
    EXPECT_FLOAT_EQ(show.GetYaw(), -4);
    drag(Ctl2D::DragCode::kLeftMove, 10, 5000);
    EXPECT_FLOAT_EQ(show.GetPitch(), -30);
    drag(Ctl2D::DragCode::kLeftMove, 10, 0);
    EXPECT_FLOAT_EQ(show.GetPitch(), 15) << "back up by the whole drag, and no further";
    drag(Ctl2D::DragCode::kLeftEnd, 0, 0);
    // Ten units at 0.4 degrees each lower the pitch from 15 to 11.
    drag(Ctl2D::DragCode::kLeftMove, 0, 10);
    EXPECT_FLOAT_EQ(show.GetPitch(), 11) << "a new drag counts from where it starts";
    drag(Ctl2D::DragCode::kRightMove, 0, 1000);
    EXPECT_FLOAT_EQ(show.GetZoom(), 0.8f);
    drag(Ctl2D::DragCode::kRightMove, 0, 0);
    EXPECT_FLOAT_EQ(show.GetZoom(), 1.2f);
}

}  // namespace
