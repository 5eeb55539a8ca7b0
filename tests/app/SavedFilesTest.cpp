// The files that the client keeps between runs, each written once and then again on a full disk and by a process that
// is killed part-way: the first file must stay whole. Each writer must go through FileSystem::Save for that.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include "data/shop/CatalogueFiles.h"
#include "platform/FileSystem.h"
#include "support/TestPaths.h"
#include "system/config/ClientConfig.h"

namespace {

struct SavedFile {
    const char* name;
    /// Writes the file; each value gives other bytes.
    std::function<void(int)> write;
};

const SavedFile kFiles[] = {
    {"config.dat",
     [](int value) {
         CClientConfig settings;
         settings.SetShowsHelp(HelpPage::LoveHouse, value % 2 == 0);
         settings.SetFullScreen(value > 3);
         settings.Save();
     }},
    {"iteminfo.dat",
     [](int value) {
         CachedItems items{.version = value};
         items.rows.resize(static_cast<size_t>(value));
         SaveItemInfo(items);
     }},
    {"setinfo.dat", [](int value) { SaveSetInfo(std::vector<CItemSetInfo>(static_cast<size_t>(value))); }},
};

TEST(SavedFilesTest, AFullDiskOrAKilledProcessKeepsTheEarlierFile) {
    for (const SavedFile& file : kFiles) {
        const CTempDir folder;
        FileSystem::SetRoot(folder.Path());
        file.write(2);
        const std::optional<Bytes> earlier = FileSystem::Read(file.name);
        ASSERT_TRUE(earlier) << file.name;

        FileSystem::InjectWriteFault(FileSystem::WriteFault{.room = 3});
        file.write(5);
        FileSystem::InjectWriteFault(std::nullopt);
        EXPECT_EQ(FileSystem::Read(file.name), earlier) << file.name << " on a full disk";

        EXPECT_EXIT(
            {
                FileSystem::InjectWriteFault(FileSystem::WriteFault{.room = 3, .killed = true});
                file.write(5);
            },
            testing::KilledBySignal(SIGKILL), "")
            << file.name;
        EXPECT_EQ(FileSystem::Read(file.name), earlier) << file.name << " after a kill";

        file.write(5);
        EXPECT_NE(FileSystem::Read(file.name), earlier) << file.name << " was not written at all";
    }
}

}  // namespace
