/*
 * Stores the type and name a service is registered with.
 */
#include "core/hub/ASingeton.h"

namespace KV {

ASingeton::ASingeton(std::type_index type, std::string name) : type_(type), name_(std::move(name)) {}

} // namespace KV
