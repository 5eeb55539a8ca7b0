/*
 * Runs the engine's scans on a worker thread and hands their events to the main thread through a
 * queue. Start claims m_bScanning under the mutex, then launches the scan; the scan posts its
 * events, and TakeEvents empties the queue. The mutex guards the flag and the queue, not the
 * engine.
 */
#include "dialog/virus/ScanEngine.h"

#include "platform/Clock.h"

std::unique_ptr<IScanEngine> LoadScanEngine() {
    return nullptr;
}

CScanHost::CScanHost(std::unique_ptr<IScanEngine> engine) : m_pEngine(std::move(engine)) {
    if (m_pEngine) m_pEngine->Initialise(0);
}

CScanHost::~CScanHost() {
    if (IsScanning()) Stop();
    // A std::thread destroyed while joinable ends the program, so the thread of an ended scan is
    // joined too.
    Join();
}

bool CScanHost::IsScanning() const {
    const std::lock_guard lock(m_mutex);
    return m_bScanning;
}

bool CScanHost::StartFullScan() {
    return Start([this] {
        Post({.kind = ScanEvent::Kind::Begin});
        m_pEngine->ScanAll(
            [](int32_t) {},
            [this](const std::string& status) { Post({.kind = ScanEvent::Kind::Status, .text = status}); });
        const int32_t count = m_pEngine->ResultCount();
        for (int32_t i = 0; i < count; ++i) {
            if (auto finding = m_pEngine->GetResult(i)) {
                Post({.kind = ScanEvent::Kind::Found, .finding = std::move(*finding)});
            }
        }
        Post({.kind = ScanEvent::Kind::End});
    });
}

bool CScanHost::StartFileScan(std::string path) {
    return Start([this, path = std::move(path)] {
        Post({.kind = ScanEvent::Kind::Begin, .singleFile = true});
        const bool clean = m_pEngine->ScanFile(path);
        Post({.kind = ScanEvent::Kind::FileResult, .text = path, .clean = clean});
        Post({.kind = ScanEvent::Kind::End, .singleFile = true});
    });
}

bool CScanHost::Start(std::function<void()> scan) {
    if (!m_pEngine) return false;
    {
        const std::lock_guard lock(m_mutex);
        if (m_bScanning) return false;
        m_bScanning = true;
    }
    // An ended scan leaves its thread joinable, and assigning over a joinable std::thread calls
    // std::terminate.
    Join();
    m_thread = std::thread([this, scan = std::move(scan)] {
        scan();
        // Cleared after the scan has posted its last event, so once IsScanning() turns false the
        // End event has already been queued.
        const std::lock_guard lock(m_mutex);
        m_bScanning = false;
    });
    return true;
}

void CScanHost::Stop() {
    if (m_pEngine) m_pEngine->Stop();
}

void CScanHost::Report() {
    if (m_pEngine) m_pEngine->Report();
}

int32_t CScanHost::Clean(const std::string& path) {
    return m_pEngine ? m_pEngine->CleanFile(path) : -1;
}

std::vector<ScanEvent> CScanHost::TakeEvents() {
    // On a stepped clock a scan takes no game time, so that a run goes the same on any machine.
    if (Clock::IsStepped()) Join();
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_events, {});
}

void CScanHost::Post(ScanEvent event) {
    const std::lock_guard lock(m_mutex);
    m_events.push_back(std::move(event));
}

void CScanHost::Join() {
    if (m_thread.joinable()) m_thread.join();
}
