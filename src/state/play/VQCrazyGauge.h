#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "2DControl/controls/CtlNumLabel.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "2DControl/dialog/UiScope.h"

// The rules of the Crazy gauge, as functions of its points.

/// What a bar judged at the top levels adds: Perfect, Great, Cool, Bad, Miss.
int32_t CrazyPointsFor(int grade);
/// 0 to 3; at 3 the gauge is full and the Crazy time has come.
int CrazyLevelOf(int32_t points);
/// How many letters of C, R, A, Z, Y are lit.
int CrazyLettersOf(int32_t points);
/// Where the bar of 0 to 99 goes.
int CrazyBarOf(int32_t points);

/// The Crazy gauge of the crazy games. Each bar judged at levels 10 and 11 adds to it, by grade; it spells CRAZY as it
/// fills, and at 19400 points the Crazy time has come. The bar that ends level 11 spends it (the server is told the
/// points, CRAZY MOVE flies in, the bar drains and the points are shown large before the gauge empties) or, missed,
/// empties it at once. Main thread.
class CVQCrazyGauge final : public CUiComponent {
public:
    static constexpr int32_t kFullPoints = 19400;

    /// `send` takes what the server is told when the gauge is spent.
    CVQCrazyGauge(CUiScope& owner, std::function<void(uint32_t points)> send);

    /// A bar judged at the top levels, outside the finishing bar.
    void AddBar(int grade);
    /// The finishing bar of level 11: spent, or emptied by a miss.
    void Use(int grade);
    /// Back to an empty gauge.
    void Reset();

    int32_t GetPoints() const { return m_nCrazyPoints; }
    int GetLevel() const { return m_nCrazyLevel; }
    bool IsDraining() const { return m_bCrazyDraining; }

private:
    void Update() override;
    void ChainEffects();
    void ShowLevelPicture(int level);
    void ShowLetters(int count);
    void HideLetters();
    void ResetBar();
    /// The flash of the level picture when the points are shown large.
    void StepDisplay();

    std::function<void(uint32_t)> m_send;
    int32_t m_nCrazyPoints = 0;
    int m_nCrazyLevel = 0;
    bool m_bCrazyTime = false;
    bool m_bCrazyDraining = false;
    int m_nDisplayStep = 0;
    std::optional<uint32_t> m_displayStamp, m_largeStamp;
    CtlHandle<Ctl2D::CCtlProgressBar> m_bar;
    CtlHandle<Ctl2D::CCtlNumLabel> m_bonus;
};
