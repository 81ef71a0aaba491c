/*
 * Takes one set of cabin measurements per Update call and offers the resulting valve values, mode,
 * phase and landing elevation through getters. Mode and phase are held as plain integers, and the
 * controller keeps its own copy of an input struct beside timers and rate errors that persist
 * between updates. The shared record is reached through a raw pointer that starts out null, while
 * the bus object is owned.
 */
#pragma once
// The cabin pressure controller: two outflow valves driven by a scheduled cabin vertical speed in
// automatic mode or by the vertical-speed switch in manual mode, with two controller systems that
// swap after each period on the ground and on a fault. A member of the pneumatic system.
#include "core/EngineeringFilter.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/KW_Remember.h"

#include <memory>

struct GenericSimSharedMemory;

// An input left unfilled stands for an unpowered controller with no differential pressure and a
// zero time step, because the defaults are zero or false.
struct CabinPressureControllerInput
{
    double differentialPressure = 0.0; // Pa, cabin minus ambient
    double cabinAltitude = 0.0;        // m
    double cabinVerticalSpeed = 0.0;   // m/s
    double timeStep = 0.0;             // s
    bool controllerPowered = false;
    bool ditching = false;
};

class CabinPressureController
{
public:
    static constexpr int kSystem1Malfunction = 37;
    static constexpr int kSystem2Malfunction = 38;

    // Unscoped on purpose of use: the values convert to the int that m_mode holds and GetMode
    // returns, so renumbering them changes what callers see.
    enum Mode
    {
        Unpowered = 0,
        Manual = 1,
        Automatic = 2
    };
    enum Phase
    {
        Climb = 0,
        Descent = 1,
        Level = 2
    };

    CabinPressureController();
    ~CabinPressureController() = default;

    // Declaring these also suppresses the implicit moves, so a controller stays where it was
    // built.
    CabinPressureController(const CabinPressureController&) = delete;
    CabinPressureController& operator=(const CabinPressureController&) = delete;

    void Initialise(GenericSimSharedMemory* record);
    void ClearRateTarget();
    void Update(const CabinPressureControllerInput& input);

    double GetValve1() const { return m_valve1; }
    double GetValve2() const { return m_valve2; }
    double GetLandingElevation() const { return m_landingElevation; }
    bool IsLandingElevationAuto() const { return m_landingElevationAuto; }
    // Not const, unlike the getters around it, so it cannot be called through a const reference.
    int GetStatus();
    int IsSystemActive();
    int GetSystemFault(int system) const;

    int GetMode() const { return m_mode; }
    int GetPhase() const { return m_phase; }
    bool IsSystem1Selected() const { return m_system1Selected; }
    double GetRateTarget() const { return m_rateTarget; }

private:
    void UpdateLandingElevation();
    void ManualLaw();
    void AutomaticLaw();
    void MoveValves(double step);

    bool m_system1Fault = false;
    bool m_system2Fault = false;
    int m_status = 3;
    CabinPressureControllerInput m_input;
    // Not owned: the defaulted destructor never frees it.
    GenericSimSharedMemory* m_record = nullptr;
    double m_timeStep = 0.0;
    double m_rateTarget = 0.0;
    double m_spare = 0.0;
    // The inline defaulted destructor deletes this object, so the bus type must be complete here;
    // a forward declaration in place of its include would not do.
    std::unique_ptr<KWP0001_02_ArincBus> m_bus;
    double m_valve1 = 0.0;
    double m_valve2 = 0.0;
    int m_mode = Unpowered;
    bool m_faultLamp = false;
    bool m_system1Selected = true;
    KW_Remember m_groundPeriod;
    double m_groundTimer = 0.0;
    bool m_onGround = true;
    int m_phase = Level;
    bool m_busDataInvalid = false;
    bool m_anyFault = false;
    double m_climbTimer = 0.0;
    double m_descentTimer = 0.0;
    double m_aircraftVerticalSpeed = 0.0;
    double m_aircraftAltitude = 0.0;
    double m_rateError = 0.0;
    double m_previousRateError = 0.0;
    double m_rateErrorDerivative = 0.0;
    double m_proportionalGain = 0.01;
    double m_derivativeGain = 0.001;
    EngineeringFilter m_rateLag;
    double m_landingElevation = 15.24;
    bool m_overpressureLimit = false;
    bool m_highCabinLimit = false;
    bool m_landingElevationAuto = false;
    bool m_panelPowered = false;
    double m_previousAircraftAltitude = 0.0;
    double m_computedVerticalSpeed = 0.0;
};
