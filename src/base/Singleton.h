#pragma once

#include <cassert>

/// Makes the one living T reachable from anywhere. Its owner still creates and destroys it, in a known order.
template <class T>
class CSingleton {
public:
    CSingleton(const CSingleton&) = delete;
    CSingleton& operator=(const CSingleton&) = delete;

    static T& Get() {
        assert(s_pInstance && "the manager does not exist yet, or no longer");
        return *static_cast<T*>(s_pInstance);
    }

    /// Null while there is none; for code that may run during start-up or shutdown.
    static T* TryGet() { return static_cast<T*>(s_pInstance); }

protected:
    CSingleton() {
        assert(!s_pInstance && "there can be only one");
        s_pInstance = this;
    }
    ~CSingleton() { s_pInstance = nullptr; }

private:
    static inline CSingleton* s_pInstance = nullptr;
};
