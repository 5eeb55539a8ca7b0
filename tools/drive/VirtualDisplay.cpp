/*
 * Runs Xvfb and xdotool as child processes, each tied to this process by one pipe. The order of
 * construction matters: Xvfb reports its display number through its standard output, Adopt puts it
 * in the environment, and only then is xdotool started, which inherits DISPLAY. Do then writes
 * command lines to xdotool's standard input.
 */
#include "drive/VirtualDisplay.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "base/Error.h"

CVirtualDisplay::CChild::CChild(std::vector<std::string> arguments, int pipedStream) {
    int ends[2];
    // Close-on-exec keeps the pipe out of other children; the copy made by dup2 in the child does
    // not carry the flag.
    if (pipe2(ends, O_CLOEXEC) != 0) ThrowError("CVirtualDisplay::CChild", "Cannot create a pipe");
    const int theirs = ends[pipedStream == STDIN_FILENO ? 0 : 1];
    m_nPipe = ends[pipedStream == STDIN_FILENO ? 1 : 0];

    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, theirs, pipedStream);
    const int error = posix_spawnp(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the child's end open, a read in Adopt would not see end of file if
    // Xvfb died.
    close(theirs);
    if (error == 0) return;
    // The destructor does not run for a constructor that throws.
    close(m_nPipe);
    ThrowError("CVirtualDisplay::CChild", "Cannot start %s", arguments[0]);
}

CVirtualDisplay::CChild::~CChild() {
    kill(m_pid, SIGTERM);
    waitpid(m_pid, nullptr, 0);
    close(m_nPipe);
}

CVirtualDisplay::CVirtualDisplay()
    : m_server({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-noreset"},
               STDOUT_FILENO) {
    Adopt(m_server);
    m_pRobot = std::make_unique<CChild>(std::vector<std::string>{"xdotool", "-"}, STDIN_FILENO);
}

void CVirtualDisplay::Adopt(const CChild& server) {
    std::string name = ":";
    // "99" and a newline give ":99"; end of file before any digit leaves ":".
    for (char digit = 0; read(server.Pipe(), &digit, 1) == 1 && digit != '\n';) name += digit;
    if (name == ":") ThrowError("CVirtualDisplay::Adopt", "Xvfb opened no display");
    setenv("DISPLAY", name.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

void CVirtualDisplay::Do(const std::string& command) const {
    const std::string line = command + '\n';
    if (write(m_pRobot->Pipe(), line.data(), line.size()) != std::ssize(line))
        ThrowError("CVirtualDisplay::Do", "xdotool did not take \"%s\"", command);
}
