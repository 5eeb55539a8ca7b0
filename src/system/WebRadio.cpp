#include "system/WebRadio.h"

#include "platform/Desktop.h"
#include "platform/PlatformIni.h"
#include "system/config/ClientConfig.h"

void CWebRadio::Setup() {
    m_strPage = PlatformIni::Text("web.radio_page");
}

bool CWebRadio::Start() {
    if (!m_bIdle) return true;
    if (m_strPage.empty() || OpenLink(m_strPage).Failed()) return false;
    m_bIdle = false;
    CClientConfig& config = CClientConfig::Get();
    m_nSavedVolume = config.GetBGVolume();
    config.SetBGVolume(kRadioVolume);
    return true;
}

void CWebRadio::Close() {
    // The volume saved at the last start comes back even when the radio is not playing: at shutdown, with no start
    // before it, that is 0.
    m_bIdle = true;
    CClientConfig::Get().SetBGVolume(m_nSavedVolume);
}
