#pragma once

#include <atomic>
#include <vector>

#include "2DControl/dialog/UiScope.h"
#include "state/LoaderThread.h"
#include "state/common/ScreenPicture.h"
#include "system/Screens.h"

enum class StatePhase { Loading, Loaded, Running, Leaving, Left };

/// How an item's picture in the bag is animated; no frames for a still one.
struct ItemAnimation {
    int frames = 0;
    uint32_t frameMs = 0;
};

/// A screen. The state manager takes it through its life:
///
///     constructor, (the old screen leaves), PreLoad, Load2DInterface, Initialize, MainStep..., Leave, destructor
///
/// All of it runs on the main thread but Load2DInterface, during which the screen gets no input and no messages. Its
/// timers, components and dialogs are ticked after each MainStep while it is not loading, and end after Leave.
class IState : public CUiScope {
public:
    ~IState() override;

    // For the state manager.

    void Update();
    /// Waits for the loader and leaves, unless the screen has left already.
    void Finish();
    /// Makes the screen safe to delete without its leaving; after a fatal error.
    virtual void AbandonLoading() { m_loader.Abandon(); }
    StatePhase GetPhase() const { return m_phase; }

    /// Runs the handlers given to OnMessage, then offers the message to the components and the dialogs.
    virtual void OnNetMsg(const CMsg& msg) { DeliverMessage(msg); }
    virtual void OnEscape() {}
    /// The few dialogs over which the screen's OnEscape hears the key, and hands it on to them itself.
    virtual bool TakesEscapeOver(const CDlgBase&) const { return false; }
    /// The carnival hub's way to the star agency; a screen without one stays.
    virtual void EnterStarAgency() {}
    /// The 3D pass, under the interface. Not called while the screen is busy.
    virtual void RenderScene() {}
    /// The pass over the interface. Called while the screen is loading, too.
    virtual void Render() {}

    /// While the loader thread runs; a screen that loads more on threads of its own says so too. Any thread.
    virtual bool IsLoading() const { return m_bLoading; }
    /// While it is true the connection is not polled.
    virtual bool IsBusy() const { return IsLoading(); }
    /// On its way to another screen, which it has set out for.
    virtual bool IsLeaving() const { return false; }

    static ItemAnimation GetItemAnimFrames(int32_t itemCode);

protected:
    virtual void PreLoad() {}
    /// On the loader thread, which starts without a pack. What it throws is fatal.
    virtual void Load2DInterface() {}
    virtual void Initialize() {}
    virtual void MainStep() {}
    /// Also for a screen that was replaced before Initialize.
    virtual void Leave() {}
    /// Every frame of the loading, beside the loader thread.
    virtual void DrawLoading() {}

    /// Leaves at the next frame, without waiting for a switch.
    void BeginLeaving() { m_phase = StatePhase::Leaving; }

    /// Loads a picture through the thread's pack and keeps it for as long as the screen lives.
    void AddLoadingPicture(std::string_view file);
    /// Draws one of them and shows the frame at once. An index beyond the list draws nothing.
    void DrawLoadingPicture(size_t index, HAlign horizontal = HAlign::Center, VAlign vertical = VAlign::Center) const;
    /// One of the four small loading pictures, drawn at once in the bottom right corner.
    void ShowCornerLoadingPicture();

private:
    void UpdateLoading();

    std::atomic<StatePhase> m_phase = StatePhase::Loading;
    std::atomic<bool> m_bLoading = false;
    std::vector<CScreenPicture> m_loadingPictures;
    CLoaderThread m_loader;
};
