#pragma once
// Weak handles to objects and components. A destroyed target reads as missing; reaching through
// a missing handle throws MissingReference, which the world catches per callback so one broken
// reference stops only the handler that used it.
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

struct MissingReference : std::runtime_error {
  explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const std::shared_ptr<T>& p) : ptr_(p) {}
  // From a live raw pointer (objects and components are always owned by shared pointers).
  Ref(T* raw) {
    if (raw) ptr_ = std::static_pointer_cast<T>(raw->shared_from_this());
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : ptr_(other.weak()) {}

  T* get() const noexcept { return ptr_.lock().get(); }
  explicit operator bool() const noexcept { return !ptr_.expired(); }
  bool missing() const noexcept { return ptr_.expired(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* p = get();
    if (!p) throw MissingReference("missing reference");
    return *p;
  }
  void reset() { ptr_.reset(); }
  const std::weak_ptr<T>& weak() const { return ptr_; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  std::weak_ptr<T> ptr_;
};

}  // namespace engine
