#pragma once

#include <filesystem>
#include <memory>

#include "drive/Harness.h"

class CWords;

/// Runs scripts (docs/scenarios.md) against a harness, which it starts at the first command that needs one. A line that
/// fails throws CScenarioFailure with its place and the reason.
class CScript {
public:
    explicit CScript(std::filesystem::path sampleGame) : m_sampleGame(std::move(sampleGame)) {}

    /// Has no effect once the client has started.
    HarnessSetup& Setup() { return m_setup; }
    CHarness& Client();
    /// Null until the client has started.
    CHarness* TryClient() const { return m_pClient.get(); }

    void RunFile(const std::filesystem::path& script);
    /// `text` is UTF-8, and includes are relative to the folder of `origin`.
    void RunText(std::string_view text, const std::filesystem::path& origin);

private:
    void RunLine(CWords& words, const std::filesystem::path& origin);

    std::filesystem::path m_sampleGame;
    HarnessSetup m_setup;
    std::unique_ptr<CHarness> m_pClient;
    int m_nIncludeDepth = 0;
};
