#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

// Shakes a 3D value (a position, a scale, angles) around the value it had at the start
// and puts it back there at the end. `vibrato` is the number of swings per second,
// `randomness` (0..180 degrees) how far each swing may turn from the opposite of the
// last one, `fadeOut` makes the swings die down. The swing pattern comes from the tween
// manager's seeded generator, so runs repeat.
class ShakeTween final : public Tween {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(const Vector3&)>;

    ShakeTween(Getter getter, Setter setter, float duration, Vector3 strength, int vibrato, float randomness,
               bool fadeOut);

    const std::vector<Vector3>& swings() const { return swings_; }

protected:
    float CycleDuration() const override { return duration_; }
    void GoCycle(float position, bool fire, int loop) override;

private:
    void Prepare();

    Getter getter_;
    Setter setter_;
    float duration_;
    Vector3 strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
    bool ready_ = false;
    Vector3 origin_{0.f};
    std::vector<Vector3> swings_;
};

} // namespace engine
