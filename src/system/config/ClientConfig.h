#pragma once

#include "base/Singleton.h"
#include "net/msg/Options.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

enum class NoteDirection : uint8_t { Up, Tilted, Down };

/// The help pages that the player can switch off, in the order of config.dat.
enum class HelpPage { MoveUp, Drum, KeySequence, CommunityHall, Bubble, LoveHouse, Monster, NewLean };

/// What the launcher passed on the command line.
struct LaunchArguments {
    std::string host;
    int32_t port = 0;
    bool movieThread = false;
    uint8_t areaId = 0;
};

/// Values that screens keep for each other during a run. None is saved.
struct SessionValues {
    static constexpr uint8_t kNoLesson = 255;
    static constexpr int32_t kMarkedNoteEvent = 3;  ///< The event kind under which one note of a game is marked.

    std::string accountName;
    uint8_t lastRoomKind = 0;    ///< Preselected by the room-creation dialog.
    bool downScroll = false;     ///< Set together with the note direction.
    int32_t kelpoNoteShape = 0;  ///< 0 round, 1 square.
    int32_t eventKind = 0;       ///< 0 none, 1 red bags, 2 flower gifts, 3 marked notes.
    std::array<std::string, 2> eventTexts;
    bool optionsRequested = false;  ///< The next lobby or hall opens the options dialog.
    uint8_t tutorialLesson = kNoLesson;
    bool tutorialOffered = false;  ///< The new-player dialog has greeted the account once.
    uint8_t webPageKind = 0;
    std::string webQuery;
    std::string replayFile;  ///< In the folder "record".
    bool recordVideo = false;
};

/// Where changed options take effect. Any may be empty.
struct OptionSinks {
    std::function<void(uint8_t)> bgVolume;
    std::function<void(uint8_t)> seVolume;
    std::function<void(uint8_t)> gameMusicVolume;
    std::function<void(bool)> screenLight;
};

/// The client's settings: those of this computer (config.dat), those of the account (kept by the server) and those of
/// the run. Main thread; a screen's loader may use it while the screen is loading.
class CClientConfig final : public CSingleton<CClientConfig> {
public:
    CClientConfig();

    LaunchArguments& Launch() { return m_launch; }
    SessionValues& Session() { return m_session; }
    void SetSinks(OptionSinks sinks) { m_sinks = std::move(sinks); }

    // This computer's settings. Changes are kept once Save is called.
    void Load();
    void Save() const;
    bool IsFullScreen() const { return m_stored[kFullScreenByte] == 1; }
    /// Only records the setting: CWindowWnd::SetFullScreen switches.
    void SetFullScreen(bool full) { m_stored[kFullScreenByte] = full; }
    bool ShowsHelp(HelpPage page) const { return m_stored[kFirstHelpByte + static_cast<size_t>(page)] != 0; }
    void SetShowsHelp(HelpPage page, bool show) { m_stored[kFirstHelpByte + static_cast<size_t>(page)] = show; }

    // The account's options. Changes are kept once SendOptions is called.
    void SendOptions() const;
    void OnOptionsAck(const OptionsAck& ack);
    void ResetDefaults();

    uint8_t GetBGVolume() const { return m_options.bgVolume; }
    void SetBGVolume(uint8_t volume);
    uint8_t GetSEVolume() const { return m_options.seVolume; }
    void SetSEVolume(uint8_t volume);
    uint8_t GetGameMusicVolume() const { return m_options.gameMusicVolume; }
    void SetGameMusicVolume(uint8_t volume);
    bool GetScreenLight() const { return m_options.screenLight != 0; }
    void SetScreenLight(bool on);
    /// The note board's opacity.
    uint8_t GetTransparence() const { return m_options.transparence; }
    void SetTransparence(uint8_t value) { m_options.transparence = value; }
    NoteDirection GetNoteDirection() const { return m_noteDirection; }
    void SetNoteDirection(NoteDirection direction) { m_noteDirection = direction; }
    bool GetNotesPadLeft() const { return m_options.notesPadLeft != 0; }
    void SetNotesPadLeft(bool left) { m_options.notesPadLeft = left; }
    bool GetSceneEffect() const { return m_options.sceneEffect != 0; }
    void SetSceneEffect(bool on) { m_options.sceneEffect = on; }
    bool GetPlayerEffect() const { return m_options.playerEffect != 0; }
    void SetPlayerEffect(bool on) { m_options.playerEffect = on; }
    bool GetViewDefault() const { return m_options.viewDefault != 0; }
    void SetViewDefault(bool on) { m_options.viewDefault = on; }
    bool GetCallClose() const { return m_options.callClose != 0; }
    void SetCallClose(bool closed) { m_options.callClose = closed; }

    // Key bindings. The first three setters also swap the old keys for the new ones in the key mapper.
    const FourKeys& GetFourKeyBinding() const { return m_options.fourKeys; }
    void SetFourKeyBinding(const FourKeys& keys);
    const SixKeys& GetSixKeyBinding() const { return m_options.sixKeys; }
    void SetSixKeyBinding(const SixKeys& keys);
    const SevenKeys& GetSevenKeyBinding() const { return m_options.sevenKeys; }
    void SetSevenKeyBinding(const SevenKeys& keys);
    const DrumKeys& GetDrumKeys() const { return m_options.drumKeys; }
    void SetDrumKeys(const DrumKeys& keys) { m_options.drumKeys = keys; }

    // Each makes one binding the key mapper's only one.
    void ApplyFourKeyBinding() const;
    void ApplySixKeyBinding() const;
    void ApplySevenKeyBinding() const;
    void ApplyFixedSevenKeyBinding() const;
    void ApplyDrumBinding() const;
    void ApplyNumpadBinding() const;
    /// The key-sequence mode's.
    void ApplyArrowBinding() const;

private:
    static constexpr size_t kFullScreenByte = 0;
    static constexpr size_t kFirstHelpByte = 2;

    void ApplyOptions();

    std::array<uint8_t, 10> m_stored = {0, 0, 1, 1, 1, 1, 1, 1, 1, 1};
    PlayerOptions m_options;
    NoteDirection m_noteDirection = NoteDirection::Up;
    LaunchArguments m_launch;
    SessionValues m_session;
    OptionSinks m_sinks;
};
