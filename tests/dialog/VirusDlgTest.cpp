/*
 * Runs the virus dialog against a fake scan engine that answers at once with findings and cleaning
 * results chosen by each test. The dialog takes ownership of the engine, so calls are recorded in
 * a log that belongs to the fixture. The tests press the dialog's buttons, then compare the status
 * line, the rows of the two lists, the log and the message boxes that were raised.
 */
#include "dialog/virus/VirusDlg.h"

#include <map>

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlReportList.h"
#include "platform/Desktop.h"
#include "state/State.h"
#include "support/ClientTest.h"

namespace {

/// An engine that finds what it is told to, at once, and cleans files with the results it is given.
class CFakeEngine final : public IScanEngine {
public:
    // Kept apart from the engine, which is moved into the dialog, so that a test can still read
    // the calls afterwards.
    struct Log {
        std::vector<std::string> calls;
    };

    CFakeEngine(std::vector<ScanFinding> findings, std::map<std::string, int32_t> cleaning, Log& log)
        : m_findings(std::move(findings)), m_cleaning(std::move(cleaning)), m_log(log) {}

    void Initialise(int32_t mode) override { m_log.calls.push_back(Format("init %d", mode)); }
    void ScanAll(const std::function<void(int32_t)>& progress,
                 const std::function<void(const std::string&)>& status) override {
        progress(50);
        status("C:\\game\\a.exe");
    }
    void Stop() override { m_log.calls.push_back("stop"); }
    // True means clean. A file counts as infected when the test gave it a cleaning result,
    // whatever that result is.
    bool ScanFile(const std::string& path) override { return !m_cleaning.contains(path); }
    // Claims one result more than there is, so the dialog has to cope with an empty answer at the
    // last index.
    int32_t ResultCount() override { return static_cast<int32_t>(m_findings.size()) + 1; }
    /// The last one is not there.
    std::optional<ScanFinding> GetResult(int32_t index) override {
        if (index >= static_cast<int32_t>(m_findings.size())) return std::nullopt;
        return m_findings[static_cast<size_t>(index)];
    }
    int32_t CleanFile(const std::string& path) override {
        m_log.calls.push_back("clean " + path);
        // A path without a prepared result gives -1.
        return m_cleaning.contains(path) ? m_cleaning.at(path) : -1;
    }
    void Report() override { m_log.calls.push_back("report"); }

private:
    std::vector<ScanFinding> m_findings;
    std::map<std::string, int32_t> m_cleaning;
    Log& m_log;
};

class VirusDlgTest : public CClientTest {
protected:
    void Open(std::vector<ScanFinding> findings, std::map<std::string, int32_t> cleaning,
              CVirusDlg::FileChooser chooser = {}) {
        StartOnBlankScreen(StateId::Login)
            .Open<CVirusDlg>(std::make_unique<CFakeEngine>(std::move(findings), std::move(cleaning), m_log),
                             std::move(chooser));
        Play("expect-shown ScanningFilename");
    }
    static int Rows(std::string_view list) {
        return dynamic_cast<const Ctl2D::CCtlReportList&>(*CQelUIMgr::Get().FindControl(list)).GetRowCount();
    }

    CFakeEngine::Log m_log;
};

// The finding of kind 7 belongs to neither list and is not counted, which leaves two trojans and
// one suspicious file out of four. The second scan adds its rows to the old ones, 2 + 2 = 4, while
// the status line again says two. The log shows a single initialisation for both scans.
TEST_F(VirusDlgTest, AFullScanListsWhatItFoundAndCountsItWithTwoBlanksAfterTheFirstWord) {
    Open({{"C:\\t1.exe", ScanFinding::kTrojan},
          {"C:\\odd.dll", 7},
          {"C:\\t2.exe", ScanFinding::kTrojan},
          {"C:\\i1.doc", ScanFinding::kInfected}},
         {});
    EXPECT_EQ(m_log.calls, std::vector<std::string>{"init 0"});
    Play("click Scan\nexpect-text ScanningFilename \"扫描完成  发现2个木马, 发现1个可疑文件.\"\nexpect-enabled Scan");
    EXPECT_EQ(Rows("TrojanList"), 2);
    EXPECT_EQ(Rows("InfactedList"), 1);
    Play("expect-text TrojanList \"C:\\t2.exe\"\nexpect-text InfactedList \"C:\\i1.doc\"");
    // Scanned again, the counts start over, though the lists keep what the first scan found.
    Play(
        "click Report\nclick Stop\nclick Scan\nwait 100\nexpect-text ScanningFilename \" 发现2个木马, "
        "发现1个可疑文件.\"");
    EXPECT_EQ(Rows("TrojanList"), 4);
    EXPECT_EQ(m_log.calls, (std::vector<std::string>{"init 0", "report", "stop"}));
}

TEST_F(VirusDlgTest, ANothingFoundScanSaysSoAndAFileThatCannotBeCleanedKeepsItsRow) {
    Open({}, {});
    Play("click Scan\nexpect-text ScanningFilename \"扫描完成 未发现任何威胁!\"");

    Open({{"C:\\a.doc", ScanFinding::kInfected}, {"C:\\b.doc", ScanFinding::kInfected}, {"C:\\c.doc", 0}},
         {{"C:\\a.doc", 1}, {"C:\\b.doc", IScanEngine::kCleaningFailed}, {"C:\\c.doc", 0}});
    Play("click Scan\nexpect-text ScanningFilename \"发现3个可疑文件\"");
    // Empties the record first, so the single message counted below comes from the cleaning. Three
    // files are cleaned, yet one box is raised.
    TakeHeadlessRecord();
    Play("click Kill\nwait 100");
    ASSERT_EQ(Rows("InfactedList"), 1);
    Play("expect-text InfactedList \"C:\\b.doc\"");
    EXPECT_EQ(TakeHeadlessRecord().messages.size(), 1u);
}

TEST_F(VirusDlgTest, OneFileIsScannedOnlyWhenChosenAndAnInfectedOneIsCleanedOnce) {
    std::optional<std::string> chosen;
    // The chooser reads the variable by reference, so each assignment below decides what the next
    // click picks. Empty means that no file was chosen, and the status line must then stay blank.
    Open({}, {{"C:\\bad.exe", 0}}, [&] { return chosen; });
    Play("click ScanSingle\nwait 200\nexpect-text ScanningFilename \"\"");
    chosen = "C:\\good.exe";
    Play("click ScanSingle\nexpect-text ScanningFilename \"扫描完成 未检测到威胁!\"");
    chosen = "C:\\bad.exe";
    Play("click ScanSingle\nexpect-text ScanningFilename \"文件已受感染,请使用杀毒功能清除感染文件!!\"");
    TakeHeadlessRecord();
    // After the first Kill no infected file is remembered, so the second must neither clean again
    // nor raise another message.
    Play("click Kill\nwait 100\nclick Kill\nwait 100");
    EXPECT_EQ(std::ranges::count(m_log.calls, std::string("clean C:\\bad.exe")), 1);
    EXPECT_EQ(TakeHeadlessRecord().messages.size(), 1u);
}

}  // namespace
