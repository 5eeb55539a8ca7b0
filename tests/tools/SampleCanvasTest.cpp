#include <gtest/gtest.h>

#include <thread>

#include "base/Gbk.h"
#include "sample/theme/Canvas.h"

namespace {

/// A label of each kind of text, in both fonts, filled and encoded.
Bytes Label(int i) {
    CCanvas canvas({96, 32});
    const std::string texts[] = {"Ready " + std::to_string(i), Gbk::ToUtf8("舞者") + std::to_string(i % 7),
                                 Gbk::ToUtf8("★")};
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

// The game's strings are GBK, and cairo takes UTF-8: a sign such as the mark of a reverse note is drawn from a UTF-8
// literal (most such signs are not in GBK, so no conversion of the game's string gives them), and a string of the
// game's own is refused as it stands, where it left the picture silently without it.
TEST(SampleCanvas, ASymbolIsDrawnFromUtf8AndAGameStringIsRefused) {
    const std::pair<const char8_t*, const char*> symbols[] = {{u8"↔", "↔"}, {u8"★", "★"}, {u8"♪", "♪"}, {u8"☺", "☺"}};
    for (const auto& [utf8, symbol] : symbols) {
        CCanvas badge({40, 40});
        badge.Text(utf8, badge.Bounds(), 30).Fill(0xFFFFFFFF);
        cairo_surface_t* surface = cairo_get_target(badge.Cairo());
        cairo_surface_flush(surface);
        const unsigned char* pixels = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        int inked = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) inked += pixels[y * stride + 4 * x + 3] > 128;  // alpha of ARGB32
        EXPECT_GT(inked, 40) << reinterpret_cast<const char*>(utf8);

        CCanvas raw({40, 40});
        EXPECT_THROW(raw.Text(symbol, raw.Bounds(), 30), std::invalid_argument) << reinterpret_cast<const char*>(utf8);
    }
}

}  // namespace
