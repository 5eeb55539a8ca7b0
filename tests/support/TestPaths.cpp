#include "support/TestPaths.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// The build leaves the paths beside the programs, so that a test runs the same from CTest, a shell or a debugger.
fs::path BuildPath(const std::string& name) {
    std::ifstream file(fs::read_symlink("/proc/self/exe").parent_path() / "test-paths.txt");
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(name + "=")) return line.substr(name.size() + 1);
    }
    throw std::runtime_error("test-paths.txt lacks " + name);
}

}  // namespace

fs::path SampleGameDir() {
    return BuildPath("TARVIO_GAME_DIR");
}
fs::path SourceDir() {
    return BuildPath("TARVIO_SOURCE_DIR");
}
fs::path ShotDir() {
    return BuildPath("TARVIO_SHOT_DIR");
}

CTempDir::CTempDir() {
    std::string name = (fs::temp_directory_path() / "tarvio-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
    m_path = name;
}

CTempDir::~CTempDir() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}
