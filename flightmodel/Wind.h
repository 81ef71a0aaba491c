#pragma once

class EquationsOfMotion;

// The wind vector in earth axes (north, east, down; m/s, down positive) that the
// equations of motion subtract from the earth velocity to get the air velocity.
class Wind
{
public:
    Wind() = default;
    ~Wind() = default;

    void SetOwner(EquationsOfMotion* owner) { owner_ = owner; }
    void Set(double north, double east, double down);
    void Get(double& north, double& east, double& down) const;

    double North() const { return north_; }
    double East() const { return east_; }
    double Down() const { return down_; }

private:
    EquationsOfMotion* owner_ = nullptr;
    double north_ = 0.0;
    double east_ = 0.0;
    double down_ = 0.0;
};
