#pragma once

#include <array>
#include <memory>
#include <optional>

#include "scene/NodeSprite.h"
#include "state/play/Glide.h"

/// The partner mode's hearts over the stage, as a replay shows them: a big heart for each couple that fills with a
/// small heart for each point that a partner scores, and winks. Couple c is the pair of players at couple positions 2c
/// and 2c + 1. The replay screen feeds it the recorded heart events and steps it each frame. Main thread.
class CReplayHearts {
public:
    static constexpr size_t kCouples = 3;
    static constexpr size_t kPositions = kCouples * 2;
    static constexpr uint8_t kNobody = 255;
    /// Of each partner: small hearts 1 to 20 are the first partner's, 21 to 40 the second's.
    static constexpr int kMaxScore = 20;
    /// Small hearts 0 to 40 and the middle heart.
    static constexpr size_t kSmallHearts = 42;
    /// How a heart winks: one heart after another, or every other heart at once.
    enum class WinkMode { Running = 0, Alternate = 1 };

    /// A partner's place in a couple.
    struct Partner {
        size_t couple = 0;
        size_t partner = 0;  ///< 0 first, 1 second.
    };

    CReplayHearts();
    ~CReplayHearts();
    CReplayHearts(const CReplayHearts&) = delete;
    CReplayHearts& operator=(const CReplayHearts&) = delete;

    /// The slots at the couple positions (kNobody for none), and a heart mode for each couple: 0, 1, or 255 for
    /// either at random. One heart for each two recorded players.
    void Build(const std::array<uint8_t, kPositions>& couplePositions, const std::array<uint8_t, kCouples>& heartModes,
               int playerCount);
    /// Every heart goes; the couple positions stay.
    void ReleaseHearts();

    /// A player has left: a couple of whom both have left loses its heart.
    void OnPlayerLeft(uint8_t slot);
    /// Group `group`'s heart drifts to `target`. Of two groups moved one after the other, the couples exchange their
    /// hearts, points and places.
    void MoveGroup(size_t group, const Vec3& target);
    /// A heart event: slots 0xF0 and up show a couple's first small heart, 0xE0 to 0xEF its middle heart, and a
    /// player's slot adds a point to that partner of couple slot / 2.
    void AddHeart(uint8_t slot);

    /// Each frame: which small hearts show, their winks, and the animations.
    void Update();
    /// Each frame: the drifting hearts.
    void StepMoves();

    /// The couple and the place in it of the first couple position that holds the slot.
    std::optional<Partner> FindPartner(uint8_t slot) const;
    uint8_t SlotAt(size_t couple, size_t partner) const { return m_abyPositions[couple * 2 + partner]; }
    /// Where the couple's big heart is; none when it has no heart.
    std::optional<Vec3> BigHeartPosition(size_t couple) const;
    bool HasHeart(size_t couple) const { return couple < kCouples && m_couples[couple].heart.big != nullptr; }
    int Score(size_t couple, size_t partner) const { return m_couples[couple].score[partner]; }
    bool IsSmallHeartShown(size_t couple, size_t heart) const;
    WinkMode GetWinkMode(size_t couple) const { return m_couples[couple].heart.wink.mode; }

private:
    struct Wink {
        WinkMode mode = WinkMode::Running;
        std::array<uint32_t, 2> stamp{};
        std::array<int, 2> counter{1, 1};
        std::array<int, 2> limit{};
    };
    /// What goes with the picture of a heart when couples exchange them.
    struct Heart {
        std::unique_ptr<CNodeSprite> big, fill;
        std::array<std::unique_ptr<CNodeSprite>, kSmallHearts> small;
        Wink wink;

        /// The small hearts hang under the fill and the fill under the big heart, so they go first.
        void Release();
    };
    struct Couple {
        Heart heart;
        std::array<int, 2> score{};
        std::array<bool, 2> shown{};  ///< Small heart 0 and the middle heart.
    };

    void BuildHeart(size_t couple, WinkMode mode);
    void ShowScores(Couple& couple);
    void StepWink(Heart& heart);
    void ShowWink(Heart& heart, size_t index);
    void Swap(size_t first, size_t second);

    std::array<Couple, kCouples> m_couples;
    std::array<uint8_t, kPositions> m_abyPositions{};
    std::array<std::optional<StageGlide>, kCouples> m_drifts;
    std::optional<size_t> m_pendingSwap;
    PictureFrames m_winkFrames;
};
