#pragma once

namespace engine {

// Intrusive reference count shared by every engine object.
// A new object starts with a count of one, owned by its creator. Autorelease() hands that
// ownership to the current autorelease pool, which releases the object when the Director drains
// the pool at the end of the frame.
//
// Builds with COVEN_COUNT_OBJECTS defined (Debug) count live objects: LiveCount() is the number
// of Ref objects alive right now. Other builds do not count and LiveCount() returns -1.
class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  void Retain();
  void Release();
  Ref* Autorelease();

  unsigned reference_count() const { return reference_count_; }

  static long LiveCount();

 protected:
  Ref();

 private:
  unsigned reference_count_ = 1;
};

// Retains an object for the lifetime of the pointer; plain Retain/Release work alongside it.
template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(T* object) : object_(object) {  // NOLINT: implicit on purpose
    if (object_) object_->Retain();
  }
  RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
  RefPtr(RefPtr&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
  ~RefPtr() {
    if (object_) object_->Release();
  }
  RefPtr& operator=(const RefPtr& other) {
    Reset(other.object_);
    return *this;
  }
  RefPtr& operator=(RefPtr&& other) noexcept {
    if (this != &other) {
      if (object_) object_->Release();
      object_ = other.object_;
      other.object_ = nullptr;
    }
    return *this;
  }
  void Reset(T* object = nullptr) {
    if (object) object->Retain();
    if (object_) object_->Release();
    object_ = object;
  }
  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  T* object_ = nullptr;
};

}  // namespace engine
