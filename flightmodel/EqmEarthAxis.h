#pragma once

struct EqmData;

// Translational dynamics in earth axes (north, east, down): the specific force
// turned into earth accelerations through the direction-cosine matrix and
// integrated into the earth velocities, both bounded.
class EqmEarthAxis
{
public:
    void SetOwner(EqmData* owner) { owner_ = owner; }
    void Update();

    static constexpr double kMaxAcceleration = 300.0; // m/s^2
    static constexpr double kMaxVelocity = 5000.0;    // m/s

private:
    EqmData* owner_ = nullptr;
};
