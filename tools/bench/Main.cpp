/*
 * Turns the command line into a list of groups and runs them one after another, each in a forked
 * child whose exit status is the only result that comes back. The table of groups drives the usage
 * text, the check of names and the default run alike. The exit status is 0 if every chosen group
 * ran to its end, 1 if one failed or an exception reached main, and 2 after the usage text.
 */
#include <algorithm>
#include <cstdio>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "base/Error.h"
#include "base/Format.h"
#include "base/Gbk.h"
#include "bench/Figures.h"

namespace {

struct Group {
    const char* name;
    const char* subject;
    void (*measure)();
};

// The order here is the order of a run without names, and of the usage listing.
constexpr Group kGroups[] = {
    {"keys", "real key presses while every frame takes 100 ms: their stamps, and the deltas judged", MeasureKeyStamps},
    {"device", "frames of sprites and of skinned meshes, offscreen", MeasureDevice},
    {"start", "the start to the login screen, seven times, each in a client of its own, and with fewer threads",
     MeasureStart},
    {"play", "a game of six dancers in each dance mode, on the real clock", MeasurePlayFigures},
    {"memory", "the memory that walks over the mall, the love house, the star agency and two games of six take",
     MeasureMemory},
    {"mall", "a page of the item mall full of try-on views, on the real clock", MeasureMall},
    {"house", "the love house with both residents, their pets, babies and elves, and six pots, on the real clock",
     MeasureLoveHouse},
    {"street", "the star agency's street with its eight customers and three stars signing, on the real clock",
     MeasureStarStreet},
};

// Gives a pointer into the static table, or null for an unknown name, which main's check of the
// names takes as false.
const Group* FindGroup(std::string_view name) {
    const auto found =
        std::find_if(std::begin(kGroups), std::end(kGroups), [&](const Group& g) { return g.name == name; });
    return found == std::end(kGroups) ? nullptr : found;
}

int PrintUsage() {
    std::puts("usage: tarvio-bench [--short] [GROUP...]");
    std::puts(
        "  --short    one walk, a few frames and one start of each kind: shows that every group runs to its end;\n"
        "             its figures mean nothing");
    for (const Group& group : kGroups) std::printf("  %-10s %s\n", group.name, group.subject);
    return 2;
}

/// In a process of its own, so that no group's memory, threads or driver state weigh on the next one's figures.
/// Whether it ran to its end.
bool Measure(const Group& group) {
    std::printf("%s: %s\n", group.name, group.subject);
    // Text still buffered at the fork would be copied into the child and printed a second time by
    // its own flush.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) ThrowError("tarvio-bench", "Cannot start the group %s", group.name);
    if (child == 0) {
        try {
            group.measure();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "tarvio-bench: %s: %s\n", group.name, Gbk::ToUtf8(error.what()).c_str());
            std::fflush(nullptr);
            _exit(1);
        }
        // _exit skips the flushing of stdio that a normal exit does, so figures still buffered
        // would be lost without this.
        std::fflush(nullptr);
        _exit(0);
    }
    int status = 0;
    // A child ended by a signal has no exit status, so WIFEXITED makes a crash count as a failure
    // too.
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) try {
    std::span names(argv + 1, argv + argc);
    // Taken only as the first argument; further on it is looked up as a group name and brings up
    // the usage. The setting is made before any fork, so the children inherit it.
    if (!names.empty() && std::string_view(names.front()) == "--short") {
        SetShortRun();
        names = names.subspan(1);
    }
    if (!std::all_of(names.begin(), names.end(), FindGroup)) return PrintUsage();
    std::vector<const Group*> groups;
    for (const Group& group : kGroups) {
        if (names.empty()) groups.push_back(&group);
    }
    // Named groups run in the order given, and a name given twice runs twice.
    for (const char* name : names) groups.push_back(FindGroup(name));
    // A group that fails does not keep the others from their figures.
    std::string failed;
    for (const Group* group : groups) {
        if (!Measure(*group)) failed += Format("%s%s", failed.empty() ? "" : ", ", group->name);
    }
    if (failed.empty()) return 0;
    std::fprintf(stderr, "tarvio-bench: these groups failed: %s\n", failed.c_str());
    return 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "tarvio-bench: %s\n", Gbk::ToUtf8(error.what()).c_str());
    return 1;
}
