#pragma once

namespace engine {

// How a crowd agent moves. Lengths are world units, speed units per second,
// acceleration units per second squared. avoidancePriority runs from 0 (most
// important) to 99 (least): the less important of two agents gives way more.
struct NavAgentParams {
    float radius = 0.5f;
    float height = 2.0f;
    float speed = 3.5f;
    float acceleration = 8.f;
    int avoidancePriority = 50;
    // An agent this near its destination has arrived: it stops and drops its path.
    float stoppingDistance = 0.1f;
};

} // namespace engine
