/*
 * Holds the player's options and passes them on to the sound, light and key mapping. m_options is
 * the account's set, exchanged with the server, while m_stored is this computer's own, read from
 * and written to config.dat. Plain setters store a value and notify a sink. The Set bindings store
 * keys and map them, and the Apply bindings load one key set into the mapper without changing the
 * options.
 */
#include "system/config/ClientConfig.h"

#include <algorithm>

#include "platform/FileSystem.h"
#include "system/InstanceMgr.h"
#include "system/input/KeyMapper.h"
#include "system/input/Lanes.h"

namespace {

constexpr const char* kFileName = "config.dat";
constexpr auto kFourLanes = std::span(kLaneCodes).first<4>();

/// More keys than lanes go round the lanes again.
void MapKeys(ByteView keys, ByteView lanes) {
    for (size_t i = 0; i < keys.size(); ++i) {
        // With four lanes, key 5 goes to lane 5 % 4 = 1. An unset key is skipped but still uses up
        // its position.
        if (keys[i] != kKeyNone) CKeyMapper::Get().Map(keys[i], lanes[i % lanes.size()]);
    }
}

void UnmapKeys(ByteView keys) {
    for (const uint8_t key : keys) CKeyMapper::Get().Map(key, 0);
}

// The old keys are unmapped while `stored` still holds them, and the new ones are mapped after the
// defaults so that they win over them. Other key sets are not unmapped here, unlike in
// ApplyBinding, which clears the whole map.
template <class Keys>
void Rebind(Keys& stored, const Keys& keys, ByteView lanes) {
    UnmapKeys(stored);
    CKeyMapper::Get().ResetDefaults();
    MapKeys(keys, lanes);
    stored = keys;
}

void ApplyBinding(ByteView keys, ByteView lanes) {
    CKeyMapper::Get().ClearMap();
    CKeyMapper::Get().ResetDefaults();
    MapKeys(keys, lanes);
}

template <class T>
void Notify(const std::function<void(T)>& sink, T value) {
    // A sink may be unset, and calling an empty std::function throws.
    if (sink) sink(value);
}

}  // namespace

CClientConfig::CClientConfig() {
    // These come with the account's options.
    m_options.fourKeys = {};
    m_options.sixKeys = {};
    m_options.drumKeys = {};
    Load();
}

void CClientConfig::Load() {
    if (const auto bytes = FileSystem::Read(kFileName)) {
        // A shorter file leaves the remaining bytes at their initial values, and surplus bytes of
        // a longer one are ignored.
        std::copy_n(bytes->begin(), std::min(bytes->size(), m_stored.size()), m_stored.begin());
    }
}

void CClientConfig::Save() const {
    if (!FileSystem::Save(kFileName, m_stored)) LogWarning("CClientConfig::Save", "cannot save %s", kFileName);
}

void CClientConfig::SendOptions() const {
    SaveOptionsReq request{m_options};
    // The full-screen value sent is this computer's, whatever m_options holds.
    request.options.fullScreen = m_stored[kFullScreenByte];
    Send(request);
}

void CClientConfig::OnOptionsAck(const OptionsAck& ack) {
    if (ack.result != 0) return;
    // Must come before the assignment below: Rebind needs the old four keys in m_options to unmap
    // them.
    SetFourKeyBinding(ack.options.fourKeys);
    m_options = ack.options;
    ApplyOptions();
    // The display belongs to this computer: the server learns the setting, it does not dictate it.
    if (ack.options.fullScreen != m_stored[kFullScreenByte]) SendOptions();
}

void CClientConfig::ResetDefaults() {
    // The server byte is carried over, as it is not a setting to reset.
    const PlayerOptions defaults{.serverByte = m_options.serverByte};
    // All old keys are unmapped before m_options is overwritten, since afterwards nothing would
    // tell which they were. The drum keys are mapped again only by ApplyDrumBinding.
    UnmapKeys(m_options.drumKeys);
    UnmapKeys(m_options.fourKeys);
    UnmapKeys(m_options.sixKeys);
    UnmapKeys(m_options.sevenKeys);
    m_options = defaults;
    SetFourKeyBinding(defaults.fourKeys);
    SetSixKeyBinding(defaults.sixKeys);
    SetSevenKeyBinding(defaults.sevenKeys);
    ApplyOptions();
}

void CClientConfig::ApplyOptions() {
    // Setting each value to itself looks idle but notifies the sinks, which a plain assignment to
    // m_options does not reach.
    SetBGVolume(GetBGVolume());
    SetSEVolume(GetSEVolume());
    SetGameMusicVolume(GetGameMusicVolume());
    SetScreenLight(GetScreenLight());
}

void CClientConfig::SetBGVolume(uint8_t volume) {
    m_options.bgVolume = volume;
    Notify(m_sinks.bgVolume, volume);
}

void CClientConfig::SetSEVolume(uint8_t volume) {
    m_options.seVolume = volume;
    Notify(m_sinks.seVolume, volume);
}

void CClientConfig::SetGameMusicVolume(uint8_t volume) {
    m_options.gameMusicVolume = volume;
    Notify(m_sinks.gameMusicVolume, volume);
}

void CClientConfig::SetScreenLight(bool on) {
    m_options.screenLight = on;
    Notify(m_sinks.screenLight, on);
}

void CClientConfig::SetFourKeyBinding(const FourKeys& keys) {
    Rebind(m_options.fourKeys, keys, kFourLanes);
}
void CClientConfig::SetSixKeyBinding(const SixKeys& keys) {
    Rebind(m_options.sixKeys, keys, kLaneCodes);
}
void CClientConfig::SetSevenKeyBinding(const SevenKeys& keys) {
    Rebind(m_options.sevenKeys, keys, kLaneCodes);
}

void CClientConfig::ApplyFourKeyBinding() const {
    ApplyBinding(m_options.fourKeys, kFourLanes);
}
void CClientConfig::ApplySixKeyBinding() const {
    ApplyBinding(m_options.sixKeys, kLaneCodes);
}
void CClientConfig::ApplySevenKeyBinding() const {
    ApplyBinding(m_options.sevenKeys, kLaneCodes);
}

void CClientConfig::ApplyFixedSevenKeyBinding() const {
    // S takes the first lane code, D the second and so on. The player's own seven keys stay stored
    // and return with ApplySevenKeyBinding.
    constexpr SevenKeys kKeys = {kKeyS, kKeyD, kKeyF, kKeyJ, kKeyK, kKeyL, kKeySpace};
    ApplyBinding(kKeys, kLaneCodes);
}

void CClientConfig::ApplyDrumBinding() const {
    // Unlike ApplyBinding, this does not bring back the mapper's defaults after clearing.
    CKeyMapper::Get().ClearMap();
    MapKeys(m_options.drumKeys, kDrumLaneCodes);
}

void CClientConfig::ApplyNumpadBinding() const {
    constexpr SixKeys kKeys = {kKeyPad7, kKeyPad4, kKeyPad1, kKeyPad9, kKeyPad6, kKeyPad3};
    // The keys serve as their own lanes, so keypad 7 reports keypad 7.
    ApplyBinding(kKeys, kKeys);
}

void CClientConfig::ApplyArrowBinding() const {
    constexpr uint8_t kAsThemselves[] = {kKeySpace,  kKeyPad1, kKeyPad2, kKeyPad3, kKeyPad4,
                                         kKeyPad6,   kKeyPad7, kKeyPad8, kKeyPad9, kKeyInsert,
                                         kKeyDelete, kKeyA,    kKeyS,    kKeyW,    kKeyD};
    // Second keys for codes in the list above: Up and keypad 8 both arrive as keypad 8, and either
    // Ctrl counts as Space.
    constexpr std::pair<ScanCode, ScanCode> kAsOthers[] = {
        {kKeyLeftCtrl, kKeySpace}, {kKeyRightCtrl, kKeySpace}, {kKeyDown, kKeyPad2},   {kKeyLeft, kKeyPad4},
        {kKeyRight, kKeyPad6},     {kKeyUp, kKeyPad8},         {kKeyPad0, kKeyInsert}, {kKeyPadPeriod, kKeyDelete},
    };
    CKeyMapper::Get().ClearMap();
    MapKeys(kAsThemselves, kAsThemselves);
    for (const auto& [key, lane] : kAsOthers) CKeyMapper::Get().Map(key, lane);
}
