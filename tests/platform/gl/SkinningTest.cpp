/*
 * Checks when a skinned mesh follows a single bone entirely, so that one palette slot stands for
 * all its vertices. Vertices packs weights and slots into raw bytes as a vertex format lays them
 * out, and SoleBone passes those bytes, with optional indices, to SoleBoneOf.
 */
#include "platform/gl/Skinning.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <vector>

namespace {

/// Vertices of up to three stored weights and four palette slots, laid out as the format says.
class Vertices {
public:
    // The format must be one that has a layout, since the result is dereferenced here.
    explicit Vertices(uint32_t format) : m_layout(*VertexLayout::Of(format)), m_nFormat(format) {}

    Vertices& Add(std::vector<float> weights, std::array<uint8_t, 4> slots = {}) {
        // Fields that are not given, such as the position, stay zero. The caller must pass no more
        // weights than the format stores, or they would run into the bytes behind them.
        std::vector<uint8_t> vertex(m_layout.size);
        if (m_layout.weights != VertexLayout::kAbsent)
            std::memcpy(vertex.data() + m_layout.weights, weights.data(), weights.size() * sizeof(float));
        if (m_layout.indices != VertexLayout::kAbsent)
            std::memcpy(vertex.data() + m_layout.indices, slots.data(), slots.size());
        m_bytes.insert(m_bytes.end(), vertex.begin(), vertex.end());
        return *this;
    }

    // Without an order the index pointer is null and the count is that of the vertices, which are
    // then taken in sequence. The views point into m_bytes and order, so they hold only during the
    // call.
    std::optional<uint8_t> SoleBone(int matrices, std::vector<uint16_t> order = {}) const {
        const VertexList vertices{m_bytes.data(), static_cast<size_t>(m_layout.size), m_bytes.size() / m_layout.size,
                                  m_nFormat, m_layout};
        const IndexList indices{order.empty() ? nullptr : reinterpret_cast<const uint8_t*>(order.data()), 2,
                                order.empty() ? vertices.count : order.size()};
        return SoleBoneOf(vertices, indices, matrices);
    }

private:
    VertexLayout m_layout;
    uint32_t m_nFormat;
    std::vector<uint8_t> m_bytes;
};

// The last of the format's betas holds four slot bytes instead of a weight, so two betas leave one
// stored weight and three leave two.
constexpr uint32_t kOneWeight = Fvf::kXyzB2 | Fvf::kLastBetaUByte4;
constexpr uint32_t kTwoWeights = Fvf::kXyzB3 | Fvf::kLastBetaUByte4;

TEST(SoleBoneOf, FindsTheSlotThatEveryVertexFollowsWhollyAsTheShaderWeighsIt) {
    struct Case {
        const char* what;
        Vertices vertices;
        int matrices;
        std::optional<uint8_t> sole;
    };
    // The last matrix gets what the stored weights leave of 1: with two matrices, {1} gives all to
    // the first slot and {0} all to the second. Weights {1, 1} leave -1 for the third, so no slot
    // has it all. Nine matrices are treated as four, and a colour keeps red in its third byte,
    // hence 7.
    const Case cases[] = {
        {"the first weight whole", Vertices(kOneWeight).Add({1}, {7, 9}).Add({1}, {7, 3}), 2, 7},
        {"the first weight nothing: all goes to the last", Vertices(kOneWeight).Add({0}, {7, 9}).Add({0}, {8, 9}), 2,
         9},
        {"both ways, to the same slot", Vertices(kOneWeight).Add({1}, {9, 1}).Add({0}, {2, 9}), 2, 9},
        {"whole, but to two slots", Vertices(kOneWeight).Add({1}, {7, 9}).Add({1}, {8, 9}), 2, std::nullopt},
        {"a blend", Vertices(kOneWeight).Add({1}, {7, 9}).Add({0.5f}, {7, 9}), 2, std::nullopt},
        {"a weight that is not a number", Vertices(kOneWeight).Add({NAN}, {7, 9}), 2, std::nullopt},
        {"one matrix takes all, whatever the weight", Vertices(kOneWeight).Add({0.25f}, {4, 9}), 1, 4},
        {"three matrices, the middle one whole", Vertices(kTwoWeights).Add({0, 1}, {1, 2, 3}), 3, 2},
        {"three matrices, one weight over", Vertices(kTwoWeights).Add({1, 1}, {1, 2, 3}), 3, std::nullopt},
        {"more matrices than the shaders blend", Vertices(kTwoWeights).Add({0, 0}, {1, 2, 3, 4}), 9, 4},
        {"no slots stored: the first four", Vertices(Fvf::kXyzB1).Add({0}), 2, 1},
        {"slots as a colour, red first", Vertices(kOneWeight | Fvf::kLastBetaColor).Add({1}, {5, 6, 7, 8}), 2, 7},
        {"not skinned", Vertices(kOneWeight).Add({1}, {7}), 0, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(c.vertices.SoleBone(c.matrices), c.sole) << c.what;
}

TEST(SoleBoneOf, ReadsOnlyTheVerticesThatTheIndicesName) {
    Vertices vertices(kOneWeight);
    vertices.Add({1}, {7}).Add({0.5f}, {7, 8}).Add({1}, {7});
    EXPECT_EQ(vertices.SoleBone(2, {0, 2, 0}), 7);
    // Vertex 1 is a blend, so it spoils the result only once an index names it.
    EXPECT_EQ(vertices.SoleBone(2, {0, 1, 2}), std::nullopt);
}

}  // namespace
