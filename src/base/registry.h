// The long-lived controllers by type. Only screens look here; controllers get theirs as arguments.
#pragma once

#include "base/error_report.h"

#include <memory>
#include <typeinfo>
#include <vector>

namespace vanu {

/// Owns the controllers and destroys them in the reverse order of their creation.
class Registry {
public:
    Registry() = default;
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;
    ~Registry()
    {
        while (!m_entries.empty())
            m_entries.pop_back();
    }

    template <typename T, typename... Arguments>
    T& create(Arguments&&... arguments)
    {
        if (slot<T>)
            throw Error(QString("Registered twice: ") + typeid(T).name());
        slot<T> = new T(std::forward<Arguments>(arguments)...);
        m_entries.emplace_back(slot<T>, [](void* entry) {
            delete static_cast<T*>(entry);
            slot<T> = nullptr;
        });
        return *slot<T>;
    }

    template <typename T>
    [[nodiscard]] static T& find()
    {
        if (!slot<T>)
            throw Error(QString("Not registered: ") + typeid(T).name());
        return *slot<T>;
    }

private:
    template <typename T>
    static inline T* slot = nullptr;

    std::vector<std::unique_ptr<void, void (*)(void*)>> m_entries;
};

} // namespace vanu
