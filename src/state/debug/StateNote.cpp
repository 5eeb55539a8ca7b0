#include "state/debug/StateNote.h"

#include "base/Error.h"
#include "net/msg/Options.h"
#include "note/field/NoteField.h"
#include "platform/FileSystem.h"
#include "sound/SoundEffectMgr.h"
#include "system/input/InputMgrDInput.h"

namespace {

const std::string kMusicFolder = "music\\";
const std::string kChartFolder = kMusicFolder + "Teaching\\";
constexpr std::string_view kChartSuffix = "K.gn";

}  // namespace

void CStateNote::Initialize() {
    LoadLayout("QelGamePlay.xml");
    if (!Find("LoadButton") || !Find("PlayButton")) ThrowError("CStateNote::Initialize", "");
    OnClick("LoadButton", [this] { OnLoadButtonClick(); });
    OnClick("PlayButton", [this] { OnPlayButtonClick(); });
    m_chartList = Find<Ctl2D::CCtlReportList>("ChartList").With([this](auto& list) {
        list.OnSelect.Add(Lifetime(), [this](auto*, int row) {
            if (row >= 0) m_strChart = m_charts.at(row);
        });
    });

    // Without a login there are no keys from an account.
    CClientConfig& config = CClientConfig::Get();
    if (config.GetFourKeyBinding() == FourKeys{}) config.SetFourKeyBinding(PlayerOptions{}.fourKeys);
    config.ApplyFourKeyBinding();
    m_show.emplace(MakeNoteField);
}

void CStateNote::OnLoadButtonClick() {
    CSoundEffectMgr::Get().StopBgm();
    m_charts = FileSystem::List(kChartFolder, kChartSuffix);
    m_chartList.With([this](auto& list) {
        list.DeleteAllItems();
        for (const std::string& chart : m_charts) list.InsertItem(chart);
    });
}

void CStateNote::OnPlayButtonClick() {
    CSoundEffectMgr::Get().StopBgm();
    if (!m_strChart.empty()) LoadChart(m_strChart);
    m_show->Engine().Start();
}

void CStateNote::LoadChart(const std::string& name) {
    CSoundEffectMgr& sounds = CSoundEffectMgr::Get();
    sounds.StopGameMusic();
    CNewNote& engine = m_show.emplace(MakeNoteField).Engine();
    if (!engine.LoadTutorialNote(kChartFolder + name)) return;
    sounds.LoadGameMusic(kMusicFolder + name.substr(0, name.size() - kChartSuffix.size()) + ".ogg");
    engine.Events().OnStart.Add([&sounds] { sounds.StartGameMusic(); });
}

void CStateNote::MainStep() {
    m_show->Update();
    if (CInputMgrDInput::Get().IsKeyDown(kKeyEscape)) IScreens::Get().RequestState(StateId::DbgMenu);
}

void CStateNote::Render() {
    if (m_show) m_show->Render();
}

void CStateNote::Leave() {
    CSoundEffectMgr::Get().StopGameMusic();
}
