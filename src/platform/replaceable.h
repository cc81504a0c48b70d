// A base for the machine's services that a test, or a build for other hardware, stands in for.
#pragma once

namespace vanu {

template <typename Service>
class Replaceable {
public:
    virtual ~Replaceable()
    {
        if (replacement == this)
            replacement = nullptr;
    }

    [[nodiscard]] static Service& current()
    {
        static Service standard;
        return replacement ? static_cast<Service&>(*replacement) : standard;
    }

    /// Until the stand-in is destroyed.
    static void replace(Service& standIn) { replacement = &standIn; }

private:
    static inline Replaceable* replacement = nullptr;
};

} // namespace vanu
