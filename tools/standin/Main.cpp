#include <csignal>
#include <cstdio>
#include <memory>

#include "base/Gbk.h"
#include "platform/FileSystem.h"
#include "standin/StandIn.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;

int Usage() {
    std::fputs(
        "usage: tarvio-standin --game DIR --port N --cert FILE [--trace FILE]\n"
        "Serves the installation in DIR on 127.0.0.1 and writes its certificate to FILE.\n"
        "Port 0 picks a free one. The port is printed once the server is ready.\n"
        "--trace writes the id of every message that a client sends, one a line, as it arrives.\n",
        stderr);
    return 2;
}

void Serve(const std::string& game, uint16_t port, const std::string& certificate, const std::string& trace) {
    CStandIn server(game, port);
    server.Unanswered.Add(
        [](CSession&, const CMsg& msg) { std::fprintf(stderr, "no answer for message %d\n", msg.Id()); });
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> traceFile(
        trace.empty() ? nullptr : std::fopen(trace.c_str(), "w"), &std::fclose);
    if (!trace.empty() && !traceFile) ThrowError("Serve", "cannot write %s", trace);
    if (traceFile) {
        server.Received.Add([file = traceFile.get()](CSession&, const CMsg& msg) {
            std::fprintf(file, "%d\n", msg.Id());
            std::fflush(file);
        });
    }
    if (!FileSystem::SavePath(certificate, AsBytes(server.CertificatePem()))) {
        ThrowError("Serve", "cannot write %s", certificate);
    }
    // The handler does nothing but set the flag, so the loop ends after the Poll in progress and
    // the destructors still run.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { g_stop = 1; });
    // Printed only after the certificate has been written, so whoever waits for the port can open
    // the certificate at once.
    std::printf("%d\n", server.Port());
    std::fflush(stdout);

    constexpr uint32_t kTickMs = 5;
    while (!g_stop) server.Poll(kTickMs);
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
    const auto port = ParseInt(options["--port"]);
    const bool traced = options.contains("--trace");
    // The program name and three pairs make 7, a fourth pair for --trace makes 9. At those counts
    // an unknown or repeated flag leaves a required one unset.
    if (argc != (traced ? 9 : 7) || options["--game"].empty() || options["--cert"].empty() || !port || *port < 0 ||
        *port > UINT16_MAX || (traced && options["--trace"].empty())) {
        return Usage();
    }
    try {
        Serve(options["--game"], static_cast<uint16_t>(*port), options["--cert"], options["--trace"]);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tarvio-standin: %s\n", Gbk::ToUtf8(error.what()).c_str());
        return 1;
    }
}
