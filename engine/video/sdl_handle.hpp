#pragma once

#include <utility>

namespace GE {

// The sole owner of one SDL object: frees it with `Free` when it goes, never copied, handed on by
// moving. Converts to the raw pointer, so it goes straight into SDL calls; null when empty.
template <typename T, void (*Free)(T*)>
class Sdl_handle {
public:
    Sdl_handle() = default;
    // Takes ownership; null gives an empty handle.
    explicit Sdl_handle(T* owned) : object(owned) {}
    Sdl_handle(Sdl_handle&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    Sdl_handle& operator=(Sdl_handle&& other) noexcept
    {
        reset(std::exchange(other.object, nullptr));
        return *this;
    }
    Sdl_handle(const Sdl_handle&) = delete;
    Sdl_handle& operator=(const Sdl_handle&) = delete;
    ~Sdl_handle() { reset(); }

    // Frees the object held, if any, and takes `owned` in its place.
    void reset(T* owned = nullptr)
    {
        if (object)
            Free(object);
        object = owned;
    }
    T* get() const { return object; }
    operator T*() const { return object; }

private:
    T* object = nullptr;
};

}  // namespace GE
