/*
 * Builds a temporary installation out of symbolic links, one for each line of the sample's
 * contents.txt, and deletes it at the end.
 */
#include "drive/ScratchGame.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

fs::path BuiltGame() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "game";
}

CScratchGame::CScratchGame(const fs::path& sample) {
    std::ifstream contents(sample / "contents.txt");
    if (!contents) throw std::runtime_error(sample.native() + " is no sample installation; build the target 'sample'");

    // mkdtemp writes the folder's real name over the six X's.
    std::string folder = fs::temp_directory_path() / "tarvio-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot create " + folder);
    m_path = folder;

    for (std::string name; std::getline(contents, name);) {
        fs::create_directories((m_path / name).parent_path());
        // A link's relative target would count from the link's own folder, so it is made absolute.
        fs::create_symlink(fs::absolute(sample) / name, m_path / name);
    }
}

CScratchGame::~CScratchGame() {
    std::error_code ignored;
    // Removes the links, not their targets; the error code keeps the destructor from throwing.
    fs::remove_all(m_path, ignored);
}
