/*
 * Plays a chosen chart on a note board, outside a real game. The load button lists the chart
 * files, a selection stores a name, and the play button builds a new notes show from it and starts
 * its engine, which in turn starts the music. MainStep then advances the show, and Render draws it
 * with the overlay that holds the 3D board on top.
 */
#include "state/debug/StateNote.h"

#include "2DControl/QelUIMgr.h"
#include "base/Error.h"
#include "net/msg/Options.h"
#include "note/field/NoteField.h"
#include "platform/FileSystem.h"
#include "sound/SoundEffectMgr.h"
#include "state/play/PlaySongs.h"
#include "system/input/InputMgrDInput.h"

void CStateNote::Initialize() {
    LoadLayout("QelGamePlay.xml");
    if (!Find("LoadButton") || !Find("PlayButton")) ThrowError("CStateNote::Initialize", "");
    OnClick("LoadButton", [this] { OnLoadButtonClick(); });
    OnClick("PlayButton", [this] { OnPlayButtonClick(); });
    m_solidBox = Find<Ctl2D::CCtl3StateButton>("SolidButton");
    m_chartList = Find<Ctl2D::CCtlReportList>("ChartList").With([this](auto& list) {
        list.OnSelect.Add(Lifetime(), [this](auto*, int row) {
            // The list was filled from m_charts in the same order, so a row is also an index into
            // it.
            if (row >= 0) m_strChart = m_charts.at(row);
        });
    });

    // Without a login there are no keys from an account.
    CClientConfig& config = CClientConfig::Get();
    // A binding equal to an empty FourKeys counts as unset and gets the default keys; one that has
    // been set is kept.
    if (config.GetFourKeyBinding() == FourKeys{}) config.SetFourKeyBinding(PlayerOptions{}.fourKeys);
    config.ApplyFourKeyBinding();
    // MainStep and the play button use the show without a test, so one must exist before a chart
    // has been loaded.
    m_show.emplace(MakeNoteField);
}

void CStateNote::OnLoadButtonClick() {
    CSoundEffectMgr::Get().StopBgm();
    m_charts = FileSystem::List(kTeachingFolder, kTeachingChartSuffix);
    m_chartList.With([this](auto& list) {
        list.DeleteAllItems();
        for (const std::string& chart : m_charts) list.InsertItem(chart);
    });
}

void CStateNote::OnPlayButtonClick() {
    CSoundEffectMgr::Get().StopBgm();
    // Loading again at each press makes the chart start from its beginning. With no chart
    // selected, the show that is there is started.
    if (!m_strChart.empty()) LoadChart(m_strChart);
    m_show->Engine().Start();
    m_notes3D.Call(&Ctl2D::CCtlNotesShow::PlaySideEffects);
}

void CStateNote::LoadChart(const std::string& name) {
    CSoundEffectMgr& sounds = CSoundEffectMgr::Get();
    sounds.StopGameMusic();
    // The control follows the notes show that it was given, so it goes first.
    CQelUIMgr::Get().CloseOverlay2();
    // Replacing the show destroys the former one, so the listener added below goes to a fresh
    // engine and does not pile up from one press to the next.
    CNewNote& engine = m_show.emplace(MakeNoteField).Engine();
    // A chart that fails to load leaves the new show without a 3D board and without music.
    if (!engine.LoadTutorialNote(std::string(kTeachingFolder) + name)) return;
    if (m_solidBox.Get() && m_solidBox.Get()->IsChecked()) Show3DNotes();
    sounds.LoadGameMusic(MusicPathOf(std::string_view(name).substr(0, name.size() - kTeachingChartSuffix.size())));
    // Music starts with the engine and not with the loading. The reference stays good after this
    // method returns, as it refers to the one sound manager and not to a local.
    engine.Events().OnStart.Add([&sounds] { sounds.StartGameMusic(); });
}

void CStateNote::Show3DNotes() {
    auto notes = Ctl2D::CCtlNotesShow::ForPlay(*m_show, CClientConfig::Get().GetNoteDirection());
    if (!notes) return;
    // The handle has to be taken before the move, which gives the control to the UI manager and
    // leaves `notes` empty.
    m_notes3D = notes.get();
    CQelUIMgr::Get().AddToLayer(UiLayer::Overlay2, std::move(notes));
}

void CStateNote::MainStep() {
    m_show->Update();
    if (CInputMgrDInput::Get().IsKeyDown(kKeyEscape)) IScreens::Get().RequestState(StateId::DbgMenu);
}

void CStateNote::Render() {
    if (m_show) m_show->Render();
    CQelUIMgr::Get().RenderOverlay2();
}

void CStateNote::Leave() {
    // The 3D control follows m_show, so it is closed while the show still exists, as in LoadChart.
    CQelUIMgr::Get().CloseOverlay2();
    CSoundEffectMgr::Get().StopGameMusic();
}
