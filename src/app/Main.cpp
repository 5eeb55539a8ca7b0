/*
 * Turns the command line into a client run and the outcome into an exit code: 0 when RunClient
 * reports success, 1 when it reports failure or a std::exception gets this far.
 */
#include <cstdio>
#include <vector>

#include "app/Client.h"
#include "app/CommandLine.h"
#include "app/SysRoot.h"
#include "base/Gbk.h"
#include "platform/CrashNote.h"
#include "platform/Desktop.h"
#include "platform/FileSystem.h"
#include "platform/PlatformIni.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> tokens(argv + 1, argv + argc);
    const auto arguments = ParseCommandLine(tokens);
    if (!arguments) {
        std::fputs("usage: tarvio HOST PORT FLAG [AREA]\nRun it in the installation folder.\n", stderr);
        return 0;
    }
    try {
        FileSystem::SetRoot(std::filesystem::current_path());
        // Needs the root set above, since the log's bare file name is resolved here.
        InstallCrashNote(*FileSystem::Resolve(kLogFileName));
        // A failed load is only reported; start-up goes on.
        if (!PlatformIni::Load()) std::fputs("tarvio: platform.ini is missing or malformed\n", stderr);
        return RunOnDesktop([&] { return RunClient(*arguments) ? 0 : 1; });
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tarvio: %s\n", Gbk::ToUtf8(error.what()).c_str());
        return 1;
    }
}
