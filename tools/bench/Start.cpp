#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "base/Error.h"
#include "base/Format.h"
#include "bench/Figures.h"
#include "drive/Harness.h"
#include "drive/Script.h"
#include "platform/Clock.h"
#include "platform/PlatformIni.h"
#include "state/StateMgr.h"

namespace {

constexpr int kStarts = 7;
/// Besides the installation's own number, the pictures are also checked on this many threads, as a smaller machine
/// would; 1 is the start without help.
constexpr unsigned kOtherThreadCounts[] = {1, 4, 8};

/// TARVIO_BENCH_STARTS may ask for another number of starts, for a profiler, say.
int StartCount() {
    const char* asked = std::getenv("TARVIO_BENCH_STARTS");
    const int count = asked ? std::atoi(asked) : CountFor(kStarts, 1);
    return count > 0 ? count : kStarts;
}

/// `threads` 0: as the installation says.
double MeasureStartToLogin(unsigned threads) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    CScript script(BuiltGame());
    uint64_t started = 0;
    script.Setup().realTime = true;
    script.Setup().prepare = [&] {
        PlatformIni::Set("client.max_fps", "0");
        if (threads != 0) PlatformIni::Set("client.picture_threads", Format("%u", threads));
        started = Clock::NowMicros();
    };
    CHarness& client = script.Client();
    client.WaitState(StateId::Login);
    const double ms = static_cast<double>(Clock::NowMicros() - started) / 1000;
    client.Finish();
    return ms;
}

/// In a process of its own, as a player's start is: the driver, the fonts and the sound are set up afresh each time.
double MeasureOneStart(unsigned threads) {
    int result[2];
    if (pipe(result) != 0) ThrowError("tarvio-bench", "Cannot make a pipe");
    // Or the child would print what is waiting to be printed again.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) ThrowError("tarvio-bench", "Cannot start a client");
    if (child == 0) {
        close(result[0]);
        double ms = -1;
        try {
            ms = MeasureStartToLogin(threads);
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

std::vector<double> MeasureStarts(unsigned threads) {
    std::vector<double> starts;
    for (int start = 0, count = StartCount(); start < count; ++start) starts.push_back(MeasureOneStart(threads));
    return starts;
}

}  // namespace

void MeasureStart() {
    const std::vector<double> starts = MeasureStarts(0);
    for (size_t start = 0; start < starts.size(); ++start)
        std::printf("  start %zu: %.2f ms\n", start + 1, starts[start]);
    ReportSpread("start to the login screen", starts, "ms");
    for (const unsigned threads : kOtherThreadCounts) {
        const std::string what = Format("the same, pictures checked on %u thread%s", threads, threads == 1 ? "" : "s");
        ReportFigure(what + ", median", Median(MeasureStarts(threads)), "ms");
    }
    PrintFigure("start_to_login_ms", Median(starts));
}
