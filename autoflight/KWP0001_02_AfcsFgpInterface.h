#pragma once
// The FCU electronics between the FCU panel and the autoflight. Every step, before the AFCS, it
// copies the panel's input block into the autopilot input area, turns the FCU windows into the
// speed or Mach, heading or track, V/S or FPA and altitude targets the autopilot and autothrust
// read, decides whether speed and altitude are managed by the FMS or selected, picks the altitude
// the autopilot flies to, and drives the FCU lamps from the autoflight state: AP, A/THR, LOC,
// APPR and EXPED lamps, the managed dots, the speed window, the light test and the speed/Mach
// changeover reminders. It also raises a short pulse when an AP, FD or the A/THR first engages
// in the air, from which the autopilot resynchronises the speed window.
#include "core/CAtmosphere.h"
#include "core/KWP0001_02_InitMessage.h"
#include "core/KW_Remember.h"
#include "core/SteppedModel.h"

#include <cstdint>

struct GenericSimSharedMemory;
struct FcuInputBlock;
struct FcuLampBlock;

class KWP0001_02_AfcsFgpInterface : public SteppedModel
{
public:
    static constexpr int kMessageSlot = 19;
    static constexpr int kDefaultAircraftType = 8;
    static constexpr int kPulseSteps = 10;
    static constexpr double kReminderTime = 1.0; // s a changeover reminder lamp stays lit

    explicit KWP0001_02_AfcsFgpInterface(GenericSimSharedMemory* record);
    ~KWP0001_02_AfcsFgpInterface();

    KWP0001_02_AfcsFgpInterface(const KWP0001_02_AfcsFgpInterface&) = delete;
    KWP0001_02_AfcsFgpInterface& operator=(const KWP0001_02_AfcsFgpInterface&) = delete;

    // Writes the identity, binds the A330 blocks and shows the FCU unpowered.
    void Initialise();
    // Types 7 to 9 bind the A330 blocks, 10 to 13 the A320 ones; any other type changes nothing.
    void SetAircraftType(int type);
    const char* GetStepName() const override { return "KWP0001_02_AfcsFgpInterface::Update"; }
    void Update(double dt) override;

    bool IsPowered() const { return m_fcuPowered; }
    bool IsA320Fit() const { return m_a320Fit; }
    bool IsManagedSpeedSelected() const { return m_managedSpeedSelected; }
    bool IsManagedAltitudeSelected() const { return m_managedAltitudeSelected; }
    int GetAltitudeTargetKind() const { return m_altitudeTargetKind; }
    int GetAltitudeCase() const { return m_altitudeCase; }
    double GetTargetSpeed() const { return m_targetSpeed; } // kt
    double GetTargetMach() const { return m_targetMach; }
    bool IsTargetMach() const { return m_targetIsMach; }
    bool IsMachReminder() const { return m_machReminder; }
    bool IsSpeedReminder() const { return m_speedReminder; }

private:
    void UpdateUnpowered();
    void UpdatePowered();
    // The speed or Mach target; returns whether managed speed is selected.
    bool UpdateSpeedTarget();
    void SetSelectedSpeedTarget(int window);
    void SetMachTarget(double mach);
    // Calibrated airspeed in knots of a Mach number at the altitude the conversion uses.
    double CasKnotsOfMach(double mach);
    // The altitude the autopilot flies to, m.
    double UpdateAltitudeTarget();
    static int AltitudeCase(double aircraft, double constraint, double cruise, double fcu);
    void UpdateLamps();
    void UpdateLightTest();
    void UpdateEngagementPulse();
    void UpdateReminders(bool reset);
    void ClearOwnedLamps();

    GenericSimSharedMemory* m_record;
    const FcuInputBlock* m_panelBlock = nullptr;
    FcuLampBlock* m_lampBlock = nullptr;
    const std::uint8_t* m_fcuPowerBytes[2] = {nullptr, nullptr}; // DC 1, DC 2
    const std::uint8_t* m_efisFdLamps[2] = {nullptr, nullptr};   // FD lamps of sides 0 and 1
    bool m_a320Fit = false;

    KWP0001_02_InitMessage m_message;
    CAtmosphere m_atmosphere;

    double m_stepTime = 0.0;
    bool m_fcuPowered = false;
    bool m_managedSpeedSelected = false;
    bool m_managedAltitudeSelected = false;
    int m_altitudeTargetKind = 0;
    int m_altitudeCase = 0;
    bool m_allGearOnGround = false;
    double m_targetMach = 0.0;
    double m_targetSpeed = 0.0; // kt
    bool m_targetIsMach = false;
    double m_altitudeForMach = 0.0;    // m
    double m_fcuAltitude = 0.0;        // m
    double m_constraintAltitude = 0.0; // m
    double m_cruiseAltitude = 0.0;     // m
    bool m_lastAnyEngaged = false;
    int m_pulseTimer = 0; // steps
    bool m_lastVnav = false;
    bool m_machReminder = false;
    bool m_speedReminder = false;
    bool m_nearFl270 = false;
    bool m_nearFl305 = false;
    double m_reminderTimer = 0.0; // s
    KW_Remember m_fmsSpeedValidDetector;
    KW_Remember m_reminderDetector;
    KW_Remember m_button9Detector;
};
