#include <cstdio>
#include <cstdlib>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "base/Error.h"
#include "bench/Figures.h"
#include "drive/Harness.h"
#include "drive/Script.h"
#include "platform/Clock.h"
#include "platform/PlatformIni.h"
#include "state/StateMgr.h"

namespace {

constexpr int kStarts = 7;

/// TARVIO_BENCH_STARTS may ask for another number of starts, for a profiler, say.
int StartCount() {
    const char* asked = std::getenv("TARVIO_BENCH_STARTS");
    const int count = asked ? std::atoi(asked) : kStarts;
    return count > 0 ? count : kStarts;
}

/// In a process of its own, as a player's start is: the driver, the fonts and the sound are set up afresh each time.
double MeasureOneStart() {
    int result[2];
    if (pipe(result) != 0) ThrowError("tarvio-bench", "Cannot make a pipe");
    const pid_t child = fork();
    if (child < 0) ThrowError("tarvio-bench", "Cannot start a client");
    if (child == 0) {
        close(result[0]);
        double ms = -1;
        try {
            ms = MeasureStartToLogin();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "tarvio-bench: start: %s\n", error.what());
        }
        const bool sent = write(result[1], &ms, sizeof ms) == sizeof ms;
        std::fflush(nullptr);
        _exit(sent && ms >= 0 ? 0 : 1);
    }
    close(result[1]);
    double ms = -1;
    const bool read = ::read(result[0], &ms, sizeof ms) == sizeof ms;
    close(result[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || !read)
        ThrowError("tarvio-bench", "A start failed");
    return ms;
}

}  // namespace

double MeasureStartToLogin() {
    setenv("ALSOFT_DRIVERS", "null", 0);
    CScript script(BuiltGame());
    uint64_t started = 0;
    script.Setup().realTime = true;
    script.Setup().prepare = [&] {
        PlatformIni::Set("client.max_fps", "0");
        started = Clock::NowMicros();
    };
    CHarness& client = script.Client();
    client.WaitState(StateId::Login);
    const double ms = static_cast<double>(Clock::NowMicros() - started) / 1000;
    client.Finish();
    return ms;
}

void MeasureStart() {
    std::vector<double> starts;
    for (int start = 0, count = StartCount(); start < count; ++start) {
        starts.push_back(MeasureOneStart());
        std::printf("  start %d: %.2f ms\n", start + 1, starts.back());
        std::fflush(stdout);
    }
    ReportSpread("start to the login screen", starts, "ms");
    PrintFigure("start_to_login_ms", Median(starts));
}
