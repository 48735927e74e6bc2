/*
 * Clears the shared handle on destruction, which empties every Ref.
 */
#include "Platform/Scene/Object.h"

namespace Platform {

Object::~Object() { handle->alive = false; }

}  // namespace Platform
