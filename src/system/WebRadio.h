#pragma once

#include <cstdint>
#include <string>

#include "base/Singleton.h"

/// The maker's web radio, played by the desktop's browser, while the game's music is turned down to 40. The game
/// cannot end the browser again: closing only gives the music its volume back, and the page plays on until the player
/// closes it there. Main thread.
class CWebRadio final : public CSingleton<CWebRadio> {
public:
    static constexpr uint8_t kRadioVolume = 40;

    /// Takes the radio page's address from platform.ini.
    void Setup();
    /// Only while idle. False, and still idle, when no page is set or the browser did not open it.
    bool Start();
    /// Idle again, and the music back at the volume saved by the last start (0 before any).
    void Close();
    bool IsIdle() const { return m_bIdle; }

private:
    std::string m_strPage;
    bool m_bIdle = true;
    uint8_t m_nSavedVolume = 0;
};
