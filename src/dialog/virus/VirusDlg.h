#pragma once

#include <functional>
#include <optional>

#include "2DControl/dialog/DlgBase.h"
#include "dialog/virus/ScanEngine.h"

/// The trojan scan offered before login: a full scan or one of a chosen file by an outside engine, with what it found
/// in two lists, and the cleaning of infected files. Without an engine it says so and scans nothing.
class CVirusDlg final : public CDlgBase {
public:
    /// Gives the chosen file, or nothing when the player cancels.
    using FileChooser = std::function<std::optional<std::string>()>;

    static constexpr const char* kNoEngineText = "没有安装扫描引擎，没有扫描任何文件。";

    explicit CVirusDlg(std::unique_ptr<IScanEngine> engine = LoadScanEngine(), FileChooser chooseFile = {});
    ~CVirusDlg() override;

private:
    void Load() override;
    void Update() override;
    void OnEscape() override { SetClosed(); }

    void Scan();
    void ScanSingle();
    void Kill();
    void KillListed();
    /// The buttons only say again that there is no engine.
    bool SaidNoEngine() const;
    void SetStatus(std::string_view text) const;
    void EnableButtons(bool enabled) const;

    void OnScanBegin();
    void OnScanEnd(bool singleFile);
    void OnItemFound(const ScanFinding& finding);
    void OnFileResult(const std::string& path, bool clean);

    CScanHost m_host;
    FileChooser m_chooseFile;
    int m_nTrojans = 0;
    int m_nInfected = 0;
    std::string m_strInfectedFile;  ///< Of the last one-file scan; empty when none.
};
