#include "state/State.h"

#include "2DControl/QelUIMgr.h"
#include "base/Random.h"
#include "data/UIPreloader.h"
#include "system/files/Pack.h"
#include "system/render/SceneMgr.h"

IState::~IState() {
    CQelUIMgr::Get().ClearNameMaps();
}

void IState::Update() {
    switch (m_phase) {
    case StatePhase::Loading: UpdateLoading(); break;
    case StatePhase::Loaded:
        // Each frame presents the one drawn before it, and the frame drawn as the screen was initialised holds its
        // interface but not yet its first step. A screen that keeps its loading picture after loading would show that
        // frame in between.
        DrawLoading();
        CUIPreloader::Get().OnScreenReady();
        m_phase = StatePhase::Running;
        break;
    case StatePhase::Running:
        MainStep();
        // A screen that goes on loading on a thread of its own has nothing to tick yet.
        if (!IsLoading()) TickScope();
        break;
    case StatePhase::Leaving: Finish(); break;
    case StatePhase::Left: break;
    }
}

namespace {

/// While a screen loads, the main thread wakes this often to draw its loading picture.
constexpr std::chrono::milliseconds kLoadingFrame{50};

}  // namespace

void IState::UpdateLoading() {
    if (!m_loader.IsRunning() && CUIPreloader::Get().MustWait()) return;

    DrawLoading();
    if (!m_loader.IsRunning()) {
        PreLoad();
        m_bLoading = true;
        m_loader.Start([this] {
            const CSceneMgr::Hold hold;
            Load2DInterface();
        });
    } else if (m_loader.TryFinish("IState::Update", kLoadingFrame)) {
        m_bLoading = false;
        m_phase = StatePhase::Loaded;
        Initialize();
    }
}

void IState::Finish() {
    if (m_phase == StatePhase::Left) return;
    m_loader.Abandon();
    m_bLoading = false;
    Leave();
    EndScope();
    m_phase = StatePhase::Left;
}

ItemAnimation IState::GetItemAnimFrames(int32_t itemCode) {
    constexpr std::pair<int32_t, ItemAnimation> kAnimatedItems[] = {{101314, {6, 400}}, {101317, {10, 200}}};
    for (const auto& [code, animation] : kAnimatedItems) {
        if (code == itemCode) return animation;
    }
    return {};
}

void IState::AddLoadingPicture(std::string_view file) {
    m_loadingPictures.emplace_back(file);
}

void IState::ShowCornerLoadingPicture() {
    {
        const CPackScope pack("Datas\\Loading.bin");
        AddLoadingPicture(Format("LoadingS_%d.png", Rand() % 4 + 1));
    }
    DrawLoadingPicture(0, HAlign::Right, VAlign::Bottom);
}

void IState::DrawLoadingPicture(size_t index, HAlign horizontal, VAlign vertical) const {
    if (index < m_loadingPictures.size()) m_loadingPictures[index].Present(horizontal, vertical);
}
