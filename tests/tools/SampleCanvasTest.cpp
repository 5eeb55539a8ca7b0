#include <gtest/gtest.h>

#include <thread>

#include "sample/theme/Canvas.h"

namespace {

/// A label of each kind of text, in both fonts, filled and encoded.
Bytes Label(int i) {
    CCanvas canvas({96, 32});
    const std::string texts[] = {"Ready " + std::to_string(i), "舞者" + std::to_string(i % 7), "★"};
    const std::string& text = texts[i % 3];
    canvas.Text(text, canvas.Bounds(), 18 + i % 5).Fill(0xFFFFFFFF);
    return canvas.Encode("label.png");
}

// The content's modules draw their pictures side by side, and the font library shares a font between the threads
// that draw in it: drawing text on many threads at once must neither break it nor change what is drawn.
TEST(SampleCanvas, TextDrawnOnManyThreadsAtOnceIsDrawnAsOnOne) {
    constexpr int kThreads = 8, kLabels = 120;
    std::vector<Bytes> alone;
    for (int i = 0; i < kLabels; ++i) alone.push_back(Label(i));

    std::vector<std::vector<Bytes>> drawn(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kLabels; ++i) drawn[t].push_back(Label((i + t * 17) % kLabels));
        });
    for (std::thread& thread : threads) thread.join();

    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < kLabels; ++i) ASSERT_EQ(drawn[t][i], alone[(i + t * 17) % kLabels]) << t << " " << i;
}

}  // namespace
