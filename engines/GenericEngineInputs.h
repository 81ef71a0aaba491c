#pragma once
// The per-engine inputs of the generic turbofan, filled by its owner before each step.
#include <cstdint>

struct GenericEngineInputs
{
    double TimeStep = 0.0;           // s
    double TrueAirspeed = 0.0;       // m/s
    double AirDensity = 0.0;         // kg/m^3
    double AmbientTemperature = 0.0; // deg C
    double MachNumber = 0.0;
    std::uint8_t FuelOn = 0;       // fuel is delivered to the engine
    std::uint8_t StarterValve = 0; // the starter valve is commanded open
    double LeverAngle = 0.0;       // passed through to the outputs
    double LeverCommand = 0.0;     // %
    std::uint8_t ModeSelector = 0; // not read by the model
    std::uint8_t MasterSwitch = 0; // not read by the model
    std::uint8_t StartAir = 0;
    double ManifoldPressure = 0.0; // Pa above ambient
    std::uint8_t ManualStart = 0;
};
