#pragma once

#include "base/Delegate.h"

/// A control or an effect, as handles see it: gone once it is destroyed or, before that, retired.
class CWatched {
public:
    CLifetime::Watch GetWatch() const { return m_bRetired ? CLifetime::Watch() : m_lifetime.Observe(); }

    /// Ends every watch now, for an object whose destruction has to wait until its callers have returned.
    void Retire() {
        m_bRetired = true;
        m_lifetime.Reset();
    }

protected:
    ~CWatched() = default;

private:
    CLifetime m_lifetime;
    bool m_bRetired = false;
};
