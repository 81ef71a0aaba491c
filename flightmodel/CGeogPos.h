#pragma once

#include <cstddef>

// Output of a position update, laid out byte for byte as the record's position
// block (104 bytes): longitude and latitude as degree-minute-second parts and
// texts (filled only in text mode), as degrees, and the altitude.
struct GeogPosOutput
{
    int longitudeDegrees;
    int longitudeMinutes;
    double longitudeSeconds;
    char longitudeText[24];
    double longitude; // degrees, east positive
    int latitudeDegrees;
    int latitudeMinutes;
    double latitudeSeconds;
    char latitudeText[24];
    double latitude; // degrees, north positive
    double altitude; // m
};
static_assert(sizeof(GeogPosOutput) == 104);
static_assert(offsetof(GeogPosOutput, longitude) == 40);
static_assert(offsetof(GeogPosOutput, latitudeDegrees) == 48);
static_assert(offsetof(GeogPosOutput, latitude) == 88);
static_assert(offsetof(GeogPosOutput, altitude) == 96);

// Input of a position update.
struct GeogPosInput
{
    double altitude;      // m
    double northVelocity; // m/s
    double eastVelocity;  // m/s
    double dt;            // s
    int mode;             // 1 numeric output only; any other value also renders the texts
};

// A geographic position on a reference ellipsoid, advanced from north and east
// velocities with the radii of curvature at the present latitude. Handles the
// antimeridian and the poles; renders degree-minute-second texts.
class CGeogPos
{
public:
    enum EllipsoidType
    {
        Wgs84 = 0,
        Sphere1000km = 3,
    };

    explicit CGeogPos(int ellipsoidType);
    CGeogPos(double semiMajorAxis, double semiMinorAxis);
    ~CGeogPos() = default;

    static void RegisterVersion();

    bool SetEllipsoid(double a, double b);
    void SetPosition(double longitude, double latitude);

    // Null when the radii of curvature cannot be computed or the step is no finite number;
    // the position does not change then.
    const GeogPosOutput* Update(const GeogPosInput& input);

    double MetresPerDegreeLatitude();
    double MetresPerDegreeLongitude();

    double GetLongitude() const { return longitude_; }
    double GetLatitude() const { return latitude_; }
    bool IsEast() const { return longitudeHemisphere_ == East; }
    bool IsNorth() const { return latitudeHemisphere_ == North; }
    double GetLatitudeSign() const { return latitudeSign_; }
    double GetSemiMajorAxis() const { return a_; }
    double GetSemiMinorAxis() const { return b_; }
    const GeogPosOutput& GetOutput() const { return output_; }

    // Renders "%c % 3d:%02d:%02.3f" into text (24 characters) and fills the parts.
    // Kind 1 takes E/W, kind 2 N/S, any other kind no letter.
    static void FormatDms(char* text, int& degrees, int& minutes, double& seconds, double value, int kind);

private:
    enum Hemisphere
    {
        North = 0,
        South = 1,
        East = 2,
        West = 3,
    };

    void SetStartState();
    bool ComputeRadii(double h);
    void ComputeCircumferences();
    void WrapLongitude();
    void WrapLatitude();
    void CrossPole();

    GeogPosOutput output_{};

    double normalRadius_ = 0.0;
    double meridianRadius_ = 0.0;
    double parallelRadius_ = 0.0;
    double meridianRadiusAtHeight_ = 0.0;
    double longitude_ = 0.0;
    double latitude_ = 0.0;
    int latitudeHemisphere_ = North;
    int longitudeHemisphere_ = East;
    double latitudeSign_ = 1.0;
    double e2_ = 0.0;
    double f_ = 0.0;
    double a_ = 0.0;
    double b_ = 0.0;
    double sinLat2_ = 0.0;
    double w_ = 0.0;
    double meridianCircumference_ = 0.0;
    double parallelCircumference_ = 0.0;
};
