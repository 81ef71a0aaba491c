/*
 * Owns one simulation record on the heap and fills it with plain situations for tests. The setters
 * write straight into the record and return the object, so a situation can be chained in one
 * expression, and code under test works on the same record through Record() or the dereference
 * operators. Each setter touches its own fields only, so a later call adds to the situation and
 * does not reset it.
 */
#pragma once
// Scripts the aircraft state of a shared record for the run-state and phase tests: each
// setter writes the record fields that a model would write for that situation.
#include "core/record/GenericSimSharedMemory.h"

#include <memory>

class ScriptedAircraft
{
public:
    ScriptedAircraft() : m_record(std::make_unique<GenericSimSharedMemory>()) {}

    GenericSimSharedMemory* Record() { return m_record.get(); }
    GenericSimSharedMemory& operator*() { return *m_record; }
    GenericSimSharedMemory* operator->() { return m_record.get(); }
    // Through a const object the record can be read but not changed.
    const GenericSimSharedMemory* operator->() const { return m_record.get(); }

    // Sets the ground flag and both wheel contacts together so that they agree. Height and speed
    // stay as they were and are set with Flight.
    ScriptedAircraft& OnGround(bool onGround)
    {
        m_record->aircraftState.onGround = onGround ? 1 : 0;
        m_record->aircraftState.weightOnWheels1 = onGround ? 1 : 0;
        m_record->aircraftState.weightOnWheels2 = onGround ? 1 : 0;
        return *this;
    }
    // Running engines turn at 60 % N1.
    ScriptedAircraft& Engines(bool engine1, bool engine2)
    {
        m_record->aircraftState.engine1Running = engine1 ? 1 : 0;
        m_record->aircraftState.engine1N1 = engine1 ? 60.0 : 0.0;
        m_record->aircraftState.engine2Running = engine2 ? 1 : 0;
        m_record->aircraftState.engine2N1 = engine2 ? 60.0 : 0.0;
        return *this;
    }
    // Both levers get the same value, with no limit applied.
    ScriptedAircraft& Levers(double percent)
    {
        m_record->pilotInputs.throttleLever1 = percent;
        m_record->pilotInputs.throttleLever2 = percent;
        return *this;
    }
    ScriptedAircraft& ParkingBrake(bool set)
    {
        m_record->panels.parkingBrakeSet = set ? 1 : 0;
        return *this;
    }
    // Extended surfaces stand at 10 degrees.
    ScriptedAircraft& Flaps(bool firstPair, bool secondPair)
    {
        // The first pair is the slats and the second the flaps, so Flaps(true, false) gives slats
        // at 10 degrees with the flaps in.
        m_record->aircraftState.slatLeft = firstPair ? 10.0 : 0.0;
        m_record->aircraftState.slatRight = firstPair ? 10.0 : 0.0;
        m_record->aircraftState.flapLeft = secondPair ? 10.0 : 0.0;
        m_record->aircraftState.flapRight = secondPair ? 10.0 : 0.0;
        return *this;
    }
    // The two fields run in opposite senses: down is state 0 with position 1.0, up is state 1 with
    // position 0.0.
    ScriptedAircraft& Gear(bool down)
    {
        for (LandingGearRecord& leg : m_record->aircraftState.landingGear) {
            leg.state = down ? 0 : 1;
            leg.position = down ? 1.0 : 0.0;
        }
        return *this;
    }
    // Altitude and height in m, true airspeed in m/s, vertical velocity in m/s positive down.
    ScriptedAircraft& Flight(double altitude, double height, double speed, double verticalVelocityDown)
    {
        // Nothing is derived: altitude and height must be given to match each other, and a climb
        // of 5 m/s is passed as -5. The ground flag is not changed.
        m_record->aircraftState.altitude = altitude;
        m_record->aircraftState.heightAboveTerrain = height;
        m_record->aircraftState.trueAirspeed = speed;
        m_record->aircraftState.verticalVelocityDown = verticalVelocityDown;
        return *this;
    }
    // The three phase numbers are independent and are stored as given.
    ScriptedAircraft& Phases(int general, int fmgs, int ecam)
    {
        m_record->autoflight.generalFlightPhase = general;
        m_record->autoflight.fmgsFlightPhase = fmgs;
        m_record->autoflight.ecamFlightPhase = ecam;
        return *this;
    }
    // Read from the record at each call, so after a step they show what the code under test wrote
    // there.
    int General() const { return m_record->autoflight.generalFlightPhase; }
    int Fmgs() const { return m_record->autoflight.fmgsFlightPhase; }
    int Ecam() const { return m_record->autoflight.ecamFlightPhase; }

private:
    // Sole owner, so the object can be moved but not copied, and pointers from Record() are valid
    // only while the record has an owner.
    std::unique_ptr<GenericSimSharedMemory> m_record;
};
