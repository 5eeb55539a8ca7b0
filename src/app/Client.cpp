#include "app/Client.h"

#include <cstdio>

#include "base/Error.h"
#include "base/Gbk.h"
#include "platform/Desktop.h"
#include "platform/FileSystem.h"
#include "platform/PlatformIni.h"

namespace {

/// The text of the error that ended the run, if one did.
std::optional<std::string> RunRoot(RootOverrides overrides) {
    CSysRoot root;
    try {
        root.Run(std::move(overrides));
        return std::nullopt;
    } catch (const CBadInput& error) {
        LogError("RunClient", "%s", error.what());
        return error.what();
    } catch (const CQelException& error) {
        return error.what();  // Logged where it was raised.
    } catch (const std::exception& error) {
        LogError("RunClient", "%s", error.what());
        return error.what();
    }
}

}  // namespace

bool RunClient(const LaunchArguments& arguments, RootOverrides overrides) {
    CClientConfig config;
    config.Launch() = arguments;

    // The window has gone by the time of the message box, which a full screen would hide.
    const std::optional<std::string> fatalText = RunRoot(std::move(overrides));
    if (fatalText) {
        std::fprintf(stderr, "tarvio: %s\n", Gbk::ToUtf8(*fatalText).c_str());
        ShowSystemMessage("Exception", *fatalText);
    } else {
        FileSystem::Remove(kLogFileName);
    }
    if (const std::string page = PlatformIni::Text("web.exit_page"); !page.empty()) OpenLink(page);
    return !fatalText;
}
