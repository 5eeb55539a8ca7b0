#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

/// Something the engine found in a full scan.
struct ScanFinding {
    static constexpr int32_t kInfected = 0, kTrojan = 1;

    std::string name;  ///< The file, as the engine names it.
    int32_t kind = kInfected;
};

/// An outside trojan and virus scanner. The game ships none; one that is installed offers these operations. The scans
/// block their caller and may run on a thread of their own while Stop and Report come from the main thread.
class IScanEngine {
public:
    /// What CleanFile gives back: 0 or 1 cleaned, 2 cleaning failed, below 0 nothing done.
    static constexpr int32_t kCleaningFailed = 2;

    virtual ~IScanEngine() = default;
    virtual void Initialise(int32_t mode) = 0;
    /// Returns when the scan has ended; meanwhile tells of its progress and of what it is looking at.
    virtual void ScanAll(const std::function<void(int32_t)>& progress,
                         const std::function<void(const std::string&)>& status) = 0;
    virtual void Stop() = 0;
    /// True when the file is clean.
    virtual bool ScanFile(const std::string& path) = 0;
    virtual int32_t ResultCount() = 0;
    virtual std::optional<ScanFinding> GetResult(int32_t index) = 0;
    virtual int32_t CleanFile(const std::string& path) = 0;
    virtual void Report() = 0;
};

/// The engine installed beside the game, if any. There is none for this platform.
std::unique_ptr<IScanEngine> LoadScanEngine();

/// What a scan tells the dialog, queued from the scanning thread to the main thread.
struct ScanEvent {
    enum class Kind { Begin, Status, Found, FileResult, End };
    Kind kind = Kind::Begin;
    bool singleFile = false;  ///< Of Begin and End.
    std::string text;         ///< The status, or the scanned file.
    ScanFinding finding;
    bool clean = false;  ///< Of FileResult.
};

/// Owns the engine and runs its scans on a thread of their own, one at a time. Nothing of the scan touches the dialog:
/// its events wait in a queue until the main thread takes them. Destroying the host stops a running scan and waits for
/// it.
class CScanHost {
public:
    explicit CScanHost(std::unique_ptr<IScanEngine> engine);
    ~CScanHost();
    CScanHost(const CScanHost&) = delete;
    CScanHost& operator=(const CScanHost&) = delete;

    bool HasEngine() const { return m_pEngine != nullptr; }
    bool IsScanning() const;
    /// False, and nothing starts, without an engine or while a scan runs.
    bool StartFullScan();
    bool StartFileScan(std::string path);
    void Stop();
    void Report();
    /// CleanFile's result, or -1 without an engine.
    int32_t Clean(const std::string& path);

    /// What the scan has told since the last call, oldest first.
    std::vector<ScanEvent> TakeEvents();

private:
    bool Start(std::function<void()> scan);
    void Post(ScanEvent event);
    void Join();

    std::unique_ptr<IScanEngine> m_pEngine;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::vector<ScanEvent> m_events;
    bool m_bScanning = false;
};
