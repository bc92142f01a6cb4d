#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

namespace sh {

// Lives exactly as long as its Object; weak handles watch it.
struct LifeToken {};

// Base of everything a handle may point at. A copy is a new identity, never an alias. The token is
// made when the first handle is, since most objects of a scene are never pointed at.
class Object {
 public:
  Object() = default;
  Object(const Object&) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() = default;

  // Objects and components come from the calling thread's block pool (engine/core/block_pool.h).
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size) noexcept;
  static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
  static void operator delete(void* p, std::size_t, std::align_val_t align) noexcept {
    ::operator delete(p, align);
  }

  std::weak_ptr<LifeToken> lifeToken() const {
    if (!life_) life_ = makeLifeToken();
    return life_;
  }

 private:
  static std::shared_ptr<LifeToken> makeLifeToken();
  mutable std::shared_ptr<LifeToken> life_;
};

class RefBase;

// Collects the handles made while it is active: a clone opens one around each component copy, so
// that every handle the copy holds (members, containers, captured in listeners) is found without
// any list kept by hand. Handles destroyed before it closes are dropped again.
class RefCapture {
 public:
  explicit RefCapture(std::vector<RefBase*>& into);
  ~RefCapture();
  RefCapture(const RefCapture&) = delete;
  RefCapture& operator=(const RefCapture&) = delete;

  static RefCapture* active() { return active_; }

 private:
  friend class RefBase;
  void add(RefBase* ref) { into_.push_back(ref); }
  void forget(RefBase* ref);

  std::vector<RefBase*>& into_;
  RefCapture* previous_;
  static inline thread_local RefCapture* active_ = nullptr;
};

// What every handle has whatever it points at: the target, the Object it is part of, and that
// Object's life token.
class RefBase {
 public:
  /// The Object the handle points into; null when empty or destroyed.
  Object* object() const { return alive() ? object_ : nullptr; }

  /// Points the handle at `copy`, the counterpart of its target in a clone. The copy has the
  /// target's own type, so the handled part lies at the same offset inside it.
  void repoint(Object* copy);

 protected:
  RefBase() { captured(); }
  RefBase(void* target, Object* object) : target_(target), object_(object) {
    if (object) life_ = object->lifeToken();
    captured();
  }
  RefBase(const RefBase& other) : target_(other.target_), object_(other.object_), life_(other.life_) {
    captured();
  }
  RefBase(RefBase&& other) noexcept
      : target_(other.target_), object_(other.object_), life_(std::move(other.life_)) {
    captured();
  }
  RefBase& operator=(const RefBase&) = default;
  RefBase& operator=(RefBase&&) noexcept = default;
  ~RefBase() {
    if (RefCapture* c = RefCapture::active()) c->forget(this);
  }

  bool alive() const { return target_ && !life_.expired(); }
  void clear() {
    target_ = nullptr;
    object_ = nullptr;
    life_.reset();
  }

  void* target_ = nullptr;
  Object* object_ = nullptr;
  std::weak_ptr<LifeToken> life_;

 private:
  void captured() {
    if (RefCapture* c = RefCapture::active()) c->add(this);
  }
};

// A weak handle: reads as null once its target has been destroyed, never dangles.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target)
      : RefBase(const_cast<std::remove_const_t<T>*>(target),
                target ? const_cast<Object*>(static_cast<const Object*>(target)) : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return alive() ? static_cast<T*>(target_) : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  void reset() { clear(); }
};

}  // namespace sh
