#pragma once

#include "2DControl/CtlBase.h"
#include "2DControl/effects/CtlEffect.h"

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

/// Refers to a control or an effect without owning it, and may outlive it. A handle to something that is gone or was
/// never there does nothing and answers with an empty value. For an operation that is not forwarded here:
/// `if (auto* list = m_list.Get()) ...`.
template <class T>
class UiHandle {
public:
    UiHandle() = default;
    UiHandle(T* object) : m_pObject(object), m_watch(object ? object->GetWatch() : CLifetime::Watch()) {}
    template <std::derived_from<T> U>
    UiHandle(const UiHandle<U>& other) : UiHandle(other.Get()) {}

    /// Null if gone. Not to be kept beyond the frame.
    T* Get() const { return m_watch.expired() ? nullptr : m_pObject; }
    explicit operator bool() const { return Get() != nullptr; }

    /// Calls a member that returns nothing: `m_bar.Call(&CCtlProgressBar::SetPos, 40)`.
    template <class Method, class... Args>
    void Call(Method method, Args&&... args) const {
        if (T* object = Get()) (object->*method)(std::forward<Args>(args)...);
    }

private:
    T* m_pObject = nullptr;
    CLifetime::Watch m_watch;
};

/// Each operation compiles only for the controls that have it. Setters return the handle, so that they chain.
template <class T = Ctl2D::CCtlBase>
class CtlHandle : public UiHandle<T> {
public:
    using UiHandle<T>::UiHandle;
    using UiHandle<T>::Get;

    CtlHandle SetVisible(bool visible) const {
        return With([&](T& c) { c.SetVisible(visible); });
    }
    CtlHandle Show() const { return SetVisible(true); }
    CtlHandle Hide() const { return SetVisible(false); }
    CtlHandle SetEnabled(bool enabled) const {
        return With([&](T& c) { c.SetEnabled(enabled); });
    }
    CtlHandle Enable() const { return SetEnabled(true); }
    CtlHandle Disable() const { return SetEnabled(false); }
    /// Shown and enabled, or hidden and disabled.
    CtlHandle SetActive(bool active) const { return SetVisible(active).SetEnabled(active); }
    bool IsVisible() const { return Get() && Get()->IsVisible(); }
    bool IsEnabled() const { return Get() && !Get()->IsDisabled(); }

    CtlHandle SetPosition(float x, float y) const {
        return With([&](T& c) { c.SetPosition({x, y}); });
    }
    CtlHandle SetTipText(std::string_view text) const {
        return With([&](T& c) { c.SetTipText(text); });
    }
    CtlHandle SetBackgroundFrames(std::vector<PictureRecord> frames) const {
        return With([&](T& c) { c.SetBackgroundFrames(std::move(frames)); });
    }
    /// The background, by its full name, whatever the current UI folder: "Emblem\\Big3.an".
    CtlHandle SetPicture(std::string_view path) const {
        return With([&](T& c) { c.SetBackgroundPath(path); });
    }

    CtlHandle SetText(std::string_view text) const {
        return With([&](T& c) { c.SetText(text); });
    }
    template <class... Args>
    CtlHandle SetTextF(std::string_view format, const Args&... args) const {
        return SetText(Format(format, args...));
    }
    std::string GetText() const { return Get() ? std::string(Get()->GetText()) : std::string(); }
    CtlHandle SetTextColor(uint32_t argb) const {
        return With([&](T& c) { c.SetTextColor(argb); });
    }
    CtlHandle SetNumber(int number) const {
        return With([&](T& c) { c.SetNumber(number); });
    }

    CtlHandle SetChecked(bool checked) const {
        return With([&](T& c) { c.SetChecked(checked); });
    }
    bool IsChecked() const { return Get() && Get()->IsChecked(); }

    /// Runs `action` on the control if it is there.
    template <class Action>
    CtlHandle With(Action&& action) const {
        if (T* control = Get()) action(*control);
        return *this;
    }
};

template <class T = Ctl2D::CCtlEffect>
class EffectRef : public UiHandle<T> {
public:
    using UiHandle<T>::UiHandle;
    using UiHandle<T>::Get;

    void Start() const { this->Call(&T::Start); }
    void Restart() const { this->Call(&T::Restart); }
    void Reset() const { this->Call(&T::Reset); }
    /// True also for an effect that is not there, so that nothing waits for it for ever.
    bool HasEnded() const { return !Get() || Get()->HasEnded(); }
};
