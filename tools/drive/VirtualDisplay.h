#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

/// A private Xvfb display with a robot at its keyboard and mouse, for what only a real window can show. While it lives,
/// RunOnDesktop opens its window there and never on the user's desktop.
class CVirtualDisplay {
public:
    /// Throws if Xvfb or xdotool cannot be started.
    CVirtualDisplay();

    /// Has xdotool carry out one command, such as "keydown Left", and does not wait for it.
    void Do(const std::string& command) const;

private:
    /// A program whose standard input or output is a pipe to this process. It ends with this object.
    class CChild {
    public:
        CChild(std::vector<std::string> arguments, int pipedStream);
        ~CChild();
        CChild(const CChild&) = delete;
        CChild& operator=(const CChild&) = delete;

        int Pipe() const { return m_nPipe; }

    private:
        pid_t m_pid = 0;
        int m_nPipe = -1;
    };

    /// Waits until the server is ready and makes it this process's display.
    static void Adopt(const CChild& server);

    CChild m_server;
    std::unique_ptr<CChild> m_pRobot;
};
