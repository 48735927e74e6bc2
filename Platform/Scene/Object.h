#pragma once
// Base of everything that lives in a scene (game objects and components). Each object owns a small
// shared handle that is cleared when it is destroyed, so weak references (Ref<T>) read as empty after.

#include <memory>
#include <string>

namespace Platform {

struct ObjectHandle {
  bool alive = true;
};

class Object {
 public:
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<ObjectHandle>& Handle() const { return handle; }
  bool IsAlive() const { return handle->alive; }

 protected:
  Object() : handle(std::make_shared<ObjectHandle>()) {}

 private:
  std::shared_ptr<ObjectHandle> handle;
};

}  // namespace Platform
