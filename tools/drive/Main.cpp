/*
 * Plays one script and reports the result in the exit code: 0 if it passed, 1 if it failed, 2 for
 * wrong arguments. A failure is printed first, then the client's problems and a picture of its
 * screen, if it is still running.
 */
#include <cstdio>

#include "base/Gbk.h"
#include "drive/Script.h"

namespace fs = std::filesystem;

namespace {

void ReportState(CHarness& client, const fs::path& picture) {
    for (const std::string& problem : client.Problems().List())
        std::fprintf(stderr, "  %s\n", Gbk::ToUtf8(problem).c_str());
    // The picture takes another frame, which may fail as well; the first failure has been printed
    // by then.
    try {
        client.Shot(picture);
        std::fprintf(stderr, "The screen: %s\n", fs::absolute(picture).c_str());
    } catch (const std::exception&) {
        std::fputs("The client cannot draw another frame.\n", stderr);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The count is tested first, so argv[2] exists when it is read.
    const bool hasGame = argc == 4 && argv[2] == std::string_view("--game");
    if (argc != 2 && !hasGame) {
        std::fputs(
            "usage: tarvio-drive SCRIPT [--game DIR]\nPlays the script against the client; see docs/scenarios.md.\n",
            stderr);
        return 2;
    }
    const fs::path file = argv[1];
    CScript script(hasGame ? argv[3] : BuiltGame());
    try {
        script.RunFile(file);
        // A script that ran to its end can still fail here, for errors or missing content. Client
        // starts the client if no command has done so.
        script.Client().Finish();
        return 0;
    } catch (const CScenarioFailure& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
    } catch (const std::exception& fatal) {
        // Other exceptions are taken to carry GBK, while a scenario failure is UTF-8 already.
        std::fprintf(stderr, "fatal error: %s\n", Gbk::ToUtf8(fatal.what()).c_str());
    }
    CHarness* client = script.TryClient();
    // After Finish there is no client left to draw. A script "login.txt" gives "login-failed.png"
    // in the working directory.
    if (client && client->IsRunning()) ReportState(*client, file.stem().native() + "-failed.png");
    return 1;
}
