/*
 * Leaves a last note when a signal ends the process. Installing stores the log's path in a fixed
 * buffer and sets one handler for five signals; the handler uses only that buffer and its own
 * stack, appends two tagged hex numbers and raises the signal again.
 */
#include "platform/CrashNote.h"

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <string_view>

namespace {

char g_logPath[PATH_MAX];

// A signal handler may not allocate, lock or format through the library.

void WriteText(int file, std::string_view text) {
    [[maybe_unused]] const ssize_t written = write(file, text.data(), text.size());
}

/// At least eight digits.
void WriteHex(int file, uint64_t value) {
    char digits[16];
    size_t count = 0;
    // Fills the buffer from its end, lowest digit first, and pads to eight: 0xB becomes 0000000B.
    // A 64-bit value needs at most the sixteen places.
    for (; count < 8 || value != 0; value >>= 4) digits[sizeof digits - ++count] = "0123456789abcdef"[value & 0xF];
    WriteText(file, {digits + sizeof digits - count, count});
}

void OnCrash(int signal, siginfo_t* info, void* /*context*/) {
    if (const int file = open(g_logPath, O_WRONLY | O_APPEND | O_CREAT, 0666); file >= 0) {
        // A positive code means that the kernel raised the signal for a fault; one sent by kill or
        // abort has no faulting address, so 0 is written.
        const bool raisedByFault = info->si_code > 0;
        WriteText(file, "<ExceptionCode>");
        WriteHex(file, static_cast<uint64_t>(signal));
        WriteText(file, "</ExceptionCode>\n<ExceptionAddr>");
        WriteHex(file, raisedByFault ? reinterpret_cast<uintptr_t>(info->si_addr) : 0);
        WriteText(file, "</ExceptionAddr>\n");
        close(file);
    }
    // SA_RESETHAND has already restored the default action, so this ends the process instead of
    // coming back here.
    raise(signal);
}

}  // namespace

void InstallCrashNote(const std::filesystem::path& log) {
    // copy returns how many characters it took, at most one less than the buffer holds, so the
    // terminator stays inside.
    g_logPath[log.native().copy(g_logPath, sizeof g_logPath - 1)] = '\0';
    struct sigaction action {};
    action.sa_sigaction = OnCrash;
    action.sa_flags = SA_SIGINFO | SA_RESETHAND;
    for (const int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT}) sigaction(signal, &action, nullptr);
}
