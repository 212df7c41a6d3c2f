/*
 * Gives each object its own id and a shared life flag, cleared on destruction.
 */
#include "engine/scene/Object.h"

namespace engine {
namespace {
std::uint64_t g_nextId = 1;
} // namespace

Object::Object() : life_(std::make_shared<bool>(true)), id_(g_nextId++) {}

Object::Object(const Object&) : Object() {}

Object::~Object() { *life_ = false; }

} // namespace engine
