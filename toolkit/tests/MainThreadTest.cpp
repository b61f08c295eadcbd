/*
 * Posts work to a scene from several threads and checks that it waits for the next frame, runs on
 * the thread that steps it and keeps each poster's order.
 */
#include "SceneFixture.h"

#include <atomic>
#include <thread>
#include <vector>

using namespace Lumo;

namespace {

class MainThreadTest : public SceneFixture {};

TEST_F(MainThreadTest, WorkPostedFromOtherThreadsRunsOnTheNextFrameInOrder) {
    std::vector<int> ran;  // touched only on the main thread
    const auto mainThread = std::this_thread::get_id();
    std::atomic<int> offMain{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
        workers.emplace_back([&, w] {
            for (int i = 0; i < 100; ++i)
                scene.RunOnMainThread([&, w, i] {
                    if (std::this_thread::get_id() != mainThread) ++offMain;
                    // The value holds worker and index: post 37 of worker 2 is 2037, and 2037 /
                    // 1000 gives back 2.
                    ran.push_back(w * 1000 + i);
                });
        });
    }
    // After the joins all 400 posts are queued, so a single Step must run them all.
    for (auto& t : workers) t.join();
    EXPECT_TRUE(ran.empty());
    Step();
    ASSERT_EQ(ran.size(), 400u);
    EXPECT_EQ(offMain.load(), 0);
    for (int w = 0; w < 4; ++w) {  // each worker's posts keep their order
        int last = -1;
        for (int v : ran)
            if (v / 1000 == w) {
                EXPECT_GT(v, last);
                last = v;
            }
    }
}

TEST_F(MainThreadTest, WorkPostedByPostedWorkWaitsAFrame) {
    int calls = 0;
    scene.RunOnMainThread([&] {
        ++calls;
        // Must not run in the frame that runs the outer work, or work that reposts itself would
        // keep that frame from ending.
        scene.RunOnMainThread([&] { ++calls; });
    });
    Step();
    EXPECT_EQ(calls, 1);
    Step();
    EXPECT_EQ(calls, 2);
}

}  // namespace
