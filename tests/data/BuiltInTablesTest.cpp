/*
 * Looks up built-in daily tasks, guide tasks and bone attachments by key, and drives the
 * recommendation manager through a login that the test holds back. A promise keeps the service's
 * login waiting, so what the manager answers meanwhile can be checked before the login is let go.
 */
#include <gtest/gtest.h>

#include <future>

#include "avatar/BoneAttachTable.h"
#include "base/Format.h"
#include "data/player/CohabitTasks.h"
#include "data/player/RecommendMgr.h"

namespace {

TEST(BuiltInTables, TasksAndAttachmentsAreFoundByTheirKeys) {
    EXPECT_EQ(FindDailyTask(601)->text, "前往彩虹岛等待房间，并获得1次任意模式游戏胜利");
    for (const int32_t id : {1, 500, 507, 605, 707}) EXPECT_EQ(FindDailyTask(id), nullptr) << id;
    EXPECT_EQ(NextGuideTask(2)->experience, 200);
    EXPECT_EQ(NextGuideTask(3), nullptr);

    const auto groups = GroupBoneAttachments();
    EXPECT_EQ(groups.at(300000).back().bone, "Bip01_L_Calf");
    EXPECT_EQ(groups.at(300001).size(), 6u);
}

TEST(RecommendMgr, HasNothingUntilItsSlowLoginHasFinished) {
    struct CService final : IRecommendService {
        void LogIn(const std::string&) override { mayLogIn.wait(); }
        void LogOut() override {}
        std::string Recommend(const std::string& userId, bool, std::string_view item, int count) override {
            return Format("%s  %s %d", userId, item, count);
        }
        std::future<void> mayLogIn;
    };
    std::promise<void> release;
    auto service = std::make_unique<CService>();
    service->mayLogIn = release.get_future();

    CRecommendMgr recommend(std::move(service));
    recommend.StartLogin("7");
    recommend.StartLogin("8");
    EXPECT_TRUE(recommend.GetRecommendations(100, true).empty());
    release.set_value();
    while (!recommend.IsLoggedIn()) std::this_thread::yield();
    // The service answers "7  100 6", read as three numbers over the double space. The leading 7
    // shows that the second StartLogin, for user 8, did not take over from the login still
    // running.
    EXPECT_EQ(recommend.GetRecommendations(100, true), (std::vector<int32_t>{7, 100, 6}));
}

}  // namespace
