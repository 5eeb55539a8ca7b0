#pragma once

#include <cstdint>
#include <memory>
#include <optional>

/// How much of a monster's strength is left.
class IMonsterGauge {
public:
    virtual ~IMonsterGauge() = default;

    virtual int32_t GetCurrent() const = 0;
    virtual int32_t GetMax() const = 0;
    virtual void SetCurrent(int32_t value) = 0;
    virtual void Decrease(int32_t amount) = 0;
};

/// What a room needs of the monster book. Gauges are made only for numbers that have a pet kind.
class IMonsterBook {
public:
    virtual ~IMonsterBook() = default;

    virtual std::optional<int32_t> FindPetKind(int32_t number) const = 0;
    virtual std::unique_ptr<IMonsterGauge> MakeGauge(int32_t number, int32_t max) const = 0;
    /// Null if the song is unknown.
    virtual std::unique_ptr<IMonsterGauge> MakeSongGauge(int32_t number, int32_t songWireId, int players) const = 0;
};

/// The monster of a hunt. A number that the book does not know changes nothing. Main thread.
class CRoomMonster {
public:
    /// The book must stay until another, or null, is attached.
    void Attach(const IMonsterBook* book) { m_pBook = book; }

    void Select(int32_t number, int32_t max);
    /// Gives the monster the strength that suits the room's song and players.
    void SelectForSong(int32_t number);

    IMonsterGauge* GetGauge() const { return m_pGauge.get(); }
    void SetCurrent(int32_t value);
    void Decrease(int32_t amount);
    /// -1 without a gauge.
    int32_t GetCurrent() const { return m_pGauge ? m_pGauge->GetCurrent() : -1; }
    int32_t GetMax() const { return m_pGauge ? m_pGauge->GetMax() : -1; }
    int32_t GetPetKind() const { return m_nPetKind; }

private:
    std::unique_ptr<IMonsterGauge> m_pGauge;
    const IMonsterBook* m_pBook = nullptr;
    int32_t m_nPetKind = 0;
};
