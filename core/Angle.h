#pragma once

// An angle in radians with its degrees, sine, cosine and tangent cached, so a
// model that reads the trigonometric values of an attitude angle many times
// per step computes them once per change. No range is enforced except by the
// folding operations. The tangent is sine / (cosine + 1e-10): finite at 90 deg.
class Angle
{
public:
    Angle();
    ~Angle() = default;

    double SetRadians(double x);
    void Assign(double x);
    double AssignAngle(const Angle& other);

    double GetRadians() const { return radians_; }
    double GetDegrees() const { return degrees_; }
    double GetSin() const { return sine_; }
    double GetCos() const { return cosine_; }
    double GetTan() const { return tangent_; }
    int GetTurns() const { return turns_; }

    // Folds into 0 to 2 pi; an angle of 0 (or -2 pi, ...) becomes 2 pi.
    void Normalise();
    // Into -pi to pi from the cosine and the sign of the sine.
    void FoldFromCosine();
    // Into -pi/2 to pi/2 from the sine.
    void FoldFromSine();
    void FoldSigned();
    void FoldLatitude();

    void Add(double x);
    void Add(Angle other);
    void Subtract(double x);
    void Subtract(Angle other);
    void Scale(double x);
    double Sum(double x) const;
    double Sum(Angle other) const;
    double Difference(double x) const;
    double Difference(Angle other) const;

    // Without an argument these return the radians before the change, with
    // one (ignored) the radians after it.
    double IncrementDegree();
    double IncrementDegree(int);
    double DecrementDegree();
    double DecrementDegree(int);

    static void RegisterVersion();

private:
    void Update();

    double radians_ = 0.0;
    double degrees_ = 0.0;
    double sine_ = 0.0;
    double cosine_ = 1.0;
    double tangent_ = 0.0;
    int turns_ = 0;
};
