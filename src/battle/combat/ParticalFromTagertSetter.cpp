/*
 * Accepts a play request and ignores it, as the body is empty.
 */
#include "battle/combat/ParticalFromTagertSetter.h"

namespace KV {

void ParticalFromTagertSetter::Play(const glm::vec3&, const glm::vec3&, float) {}

} // namespace KV
