/*
 * Keeps the ambient colours in one static object shared by the process and built from the header's
 * defaults on first use. Getters return copies, so a colour changes through its setter or Reset.
 */
#include "engine/render/RenderSettings.h"

namespace engine {
namespace {

struct Ambient {
    Vector4 sky = RenderSettings::DefaultSkyColor;
    Vector4 equator = RenderSettings::DefaultEquatorColor;
};

Ambient& State() {
    static Ambient ambient;
    return ambient;
}

} // namespace

Vector4 RenderSettings::ambientSkyColor() { return State().sky; }
void RenderSettings::SetAmbientSkyColor(const Vector4& color) { State().sky = color; }
Vector4 RenderSettings::ambientEquatorColor() { return State().equator; }
void RenderSettings::SetAmbientEquatorColor(const Vector4& color) { State().equator = color; }
void RenderSettings::Reset() { State() = Ambient{}; }

} // namespace engine
