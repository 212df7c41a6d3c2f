/*
 * Keeps the type and name that the deriving service passes in.
 */
#include "core/hub/ASingleton.h"

namespace KV {

ASingleton::ASingleton(std::type_index type, std::string name) : type_(type), name_(std::move(name)) {}

} // namespace KV
