#pragma once
// The [AIRCAFT] section of a scenario file: the aircraft's position, speed,
// heading, weights, height and flight phase. Reading checks every value
// against the range a real aircraft state can have before anything is
// applied; saving writes the record's aircraft state. The section needs no
// run-state manager: the manager applies a section read here through its
// repositions (SimManager::ApplyAircraftState).
#include "app/AirReposition.h"
#include "app/GroundReposition.h"

#include <cstdint>
#include <string>

class Ini_File_Reader;
class SettingsFileClass;
struct GenericSimSharedMemory;

// The section as read and checked, before anything is requested.
struct AircraftScenario
{
    double altitude = 1000.0;         // m
    double speed = 150.0;             // m/s true airspeed
    double heading = 0.0;             // degrees
    double latitude = 50.0;           // degrees
    double longitude = 0.0;           // degrees
    double fuel = 10000.0;            // kg
    double stabiliser = 1.0;          // degrees; read, not restored
    double zeroFuelWeight = 100000.0; // kg
    bool onGround = false;
    bool heightGiven = false;
    double height = 0.0;              // m above the terrain, when given
    std::int32_t repositionPhase = 4; // the reposition phase code of the saved flight phase
};

class ScenarioAircraftSection
{
public:
    static constexpr const char* kName = "AIRCAFT";
    // Between the aircraft's reference point and the ground (m): a ground scenario's
    // ground elevation is its altitude less this.
    static constexpr double kGroundElevationOffset = 4.0;

    // Reads and checks the section: false, with the refusal naming the section in `reason`,
    // when it is missing, misses a key, or a value is not a finite number, not a flight phase
    // or a truth value, or out of its range. A finite latitude or longitude beyond its range
    // is taken as the pole or the date line; every other value out of range refuses the file.
    static bool Read(Ini_File_Reader& reader, AircraftScenario& state, std::string& reason);
    // Writes the section from the record's aircraft state; false when a line could not be
    // written.
    static bool Write(SettingsFileClass& file, const GenericSimSharedMemory& record);

    // The repositions a section asks for: on the ground, or in the air.
    static GroundReposition GroundRepositionOf(const AircraftScenario& state);
    static AirReposition AirRepositionOf(const AircraftScenario& state);
};
