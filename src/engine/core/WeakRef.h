#pragma once
// A non-owning pointer that knows when its target is gone. Components hand these out so
// that long-lived holders (singletons, tasks) never touch a destroyed object.

#include <memory>

namespace engine {

// Shared liveness flag: owners keep the shared_ptr, observers a weak_ptr.
using LifeToken = std::shared_ptr<const bool>;

template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* ptr, const LifeToken& life) : ptr_(ptr), life_(life) {}
    T* get() const { return life_.expired() ? nullptr : ptr_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const bool> life_;
};

}  // namespace engine
