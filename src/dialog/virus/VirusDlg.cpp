/*
 * Starts scans and cleaning from the buttons and shows what the scans report. Update takes the
 * queued events and passes each to its handler in the order they were posted: Begin resets the
 * counts, findings fill the lists and raise the counts, and End enables the buttons, after a full
 * scan with a summary. Each button action that needs the engine first asks SaidNoEngine. A
 * one-file scan leaves an infected path in m_strInfectedFile, which Kill cleans before it turns to
 * the list.
 */
#include "dialog/virus/VirusDlg.h"

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlReportList.h"
#include "platform/Desktop.h"

namespace {

// Disabled from a scan's Begin event to its End event. Stop is not among them, so it stays usable.
constexpr std::array kScanButtons{"Report", "Close", "Kill", "Scan", "ScanSingle"};
constexpr const char* kDone = "扫描完成 ";
constexpr const char* kCleaned = "感染文件已经删除!";
constexpr const char* kNotCleaned = "感染文件已经删除失败!";

bool IsCleaned(int32_t result) {
    return result == 0 || result == 1;
}

}  // namespace

CVirusDlg::CVirusDlg(std::unique_ptr<IScanEngine> engine, FileChooser chooseFile)
    : CDlgBase({.layout = "virus\\virusDlg.xml"}), m_host(std::move(engine)), m_chooseFile(std::move(chooseFile)) {}

// The host stops a running scan and waits for its thread before the dialog's controls go.
CVirusDlg::~CVirusDlg() = default;

void CVirusDlg::Load() {
    OnClick("Close", [this] { SetClosed(); });
    OnClick("Kill", [this] { Kill(); });
    OnClick("Report", [this] {
        if (!SaidNoEngine()) m_host.Report();
    });
    OnClick("Scan", [this] { Scan(); });
    OnClick("Stop", [this] {
        if (!SaidNoEngine()) m_host.Stop();
    });
    OnClick("ScanSingle", [this] { ScanSingle(); });
    Find("ScanedFilename");
    Find<Ctl2D::CCtlReportList>("TrojanList");
    Find<Ctl2D::CCtlReportList>("InfactedList");
    SetStatus(m_host.HasEngine() ? "" : kNoEngineText);
}

void CVirusDlg::Update() {
    for (const ScanEvent& event : m_host.TakeEvents()) {
        switch (event.kind) {
        case ScanEvent::Kind::Begin: OnScanBegin(); break;
        case ScanEvent::Kind::Status: SetStatus(event.text); break;
        case ScanEvent::Kind::Found: OnItemFound(event.finding); break;
        case ScanEvent::Kind::FileResult: OnFileResult(event.text, event.clean); break;
        case ScanEvent::Kind::End: OnScanEnd(event.singleFile); break;
        }
    }
}

void CVirusDlg::Scan() {
    if (!SaidNoEngine()) m_host.StartFullScan();
}

void CVirusDlg::ScanSingle() {
    // A dialog made without a chooser does nothing here; a cancelled choice or an empty path
    // starts no scan either.
    if (SaidNoEngine() || !m_chooseFile) return;
    if (std::optional<std::string> path = m_chooseFile(); path && !path->empty()) m_host.StartFileScan(*path);
}

void CVirusDlg::Kill() {
    if (SaidNoEngine()) return;
    if (m_strInfectedFile.empty()) return KillListed();
    // The path is taken out before the cleaning, so whatever the result, the next press goes to
    // the list unless another scan has stored a path.
    const int32_t result = m_host.Clean(std::exchange(m_strInfectedFile, {}));
    if (IsCleaned(result)) ShowSystemMessage("", kCleaned);
    else if (result == IScanEngine::kCleaningFailed) ShowSystemMessage("", kNotCleaned);
}

void CVirusDlg::KillListed() {
    Ctl2D::CCtlReportList* list = Find<Ctl2D::CCtlReportList>("InfactedList").Get();
    if (!list) return;
    // A file that could not be cleaned keeps its row, so the player still sees it.
    bool anyFailed = false;
    // Deleting a row moves the later ones up, so the index advances only past a row that stays.
    // With A, B and C and only B failing, A goes, B stays at row 0, C goes from row 1, and the
    // loop ends with one row.
    for (int row = 0; row < list->GetRowCount();) {
        const int32_t result = m_host.Clean(list->GetCellText(row, 1).value_or(""));
        if (IsCleaned(result)) {
            list->DeleteItem(row);
            continue;
        }
        // A negative result keeps the row too but brings no message.
        anyFailed |= result == IScanEngine::kCleaningFailed;
        ++row;
    }
    list->UpdateScrollBar();
    if (anyFailed) ShowSystemMessage("", kNotCleaned);
}

bool CVirusDlg::SaidNoEngine() const {
    if (m_host.HasEngine()) return false;
    SetStatus(kNoEngineText);
    return true;
}

void CVirusDlg::SetStatus(std::string_view text) const {
    Find<Ctl2D::CCtlLabel>("ScanningFilename").Call(&Ctl2D::CCtlLabel::SetText, text);
}

void CVirusDlg::EnableButtons(bool enabled) const {
    for (const char* button : kScanButtons) EnableCtrl(button, enabled);
}

void CVirusDlg::OnScanBegin() {
    m_nTrojans = m_nInfected = 0;
    EnableButtons(false);
    SetStatus("开始扫描........");
}

void CVirusDlg::OnScanEnd(bool singleFile) {
    // After a one-file scan the status keeps the verdict that OnFileResult wrote just before.
    if (!singleFile) {
        SetStatus(m_nTrojans == 0 && m_nInfected == 0
                      ? Format("%s未发现任何威胁!", kDone)
                      : Format("%s 发现%d个木马, 发现%d个可疑文件.", kDone, m_nTrojans, m_nInfected));
    }
    EnableButtons(true);
}

void CVirusDlg::OnItemFound(const ScanFinding& finding) {
    const bool trojan = finding.kind == ScanFinding::kTrojan;
    if (!trojan && finding.kind != ScanFinding::kInfected) return;
    Find<Ctl2D::CCtlReportList>(trojan ? "TrojanList" : "InfactedList").With([&](Ctl2D::CCtlReportList& list) {
        const int row = list.InsertItem(finding.name);
        // KillListed reads the path from column 1.
        list.SetItemText(row, 1, finding.name);
    });
    ++(trojan ? m_nTrojans : m_nInfected);
}

void CVirusDlg::OnFileResult(const std::string& path, bool clean) {
    if (!clean) m_strInfectedFile = path;
    SetStatus(Format("%s%s", kDone, clean ? "未检测到威胁!" : "文件已受感染,请使用杀毒功能清除感染文件!!"));
}
