#pragma once
// Zone temperature control of the air conditioning: nine zone ducts whose trim-air valves mix hot
// air into conditioned air towards a demanded temperature, three hot-air valves, and six zone
// temperatures that follow the ducts slowly. A member of the pneumatic system, which steps it.
#include "core/EngineeringFilter.h"

#include <cstdint>

struct EcsOutput;

struct EcsInput
{
    bool hotAir1Button = false;
    bool hotAir2Button = false;
    bool leftSupplyFlowing = false;
    bool rightSupplyFlowing = false;
    double timeStep = 0.0;
    double ambientTemperature = 0.0;         // deg C
    double cockpitSelectedTemperature = 0.0; // deg C
    double cabinSelectedTemperature = 0.0;   // deg C
};

class KWP0001_02_Ecs
{
public:
    static constexpr int kDucts = 9;
    static constexpr int kZones = 6;
    static constexpr int kHotAirValves = 3;

    enum ValveState : std::int32_t
    {
        Open = 1,
        Closed = 2,
        Closing = 6,
        Opening = 7
    };

    KWP0001_02_Ecs();
    ~KWP0001_02_Ecs() = default;

    KWP0001_02_Ecs(const KWP0001_02_Ecs&) = delete;
    KWP0001_02_Ecs& operator=(const KWP0001_02_Ecs&) = delete;

    void Initialise(EcsOutput* output);
    void SetZone7Demand(int type, int step, bool flag);
    void SetZone8Demand(bool flag);
    void Update(const EcsInput& input);
    double GetHotAirTemperature(int side) const;

    // The temperature of a zone selector position 0..7; false for any other position.
    static bool SelectedTemperature(int position, double& temperature);

    double GetZoneDemand(int zone) const { return m_zoneDemand[zone]; }
    double GetHotAirValve(int valve) const { return m_hotAirValve[valve]; }
    double GetTrimValve(int duct) const { return m_trimValve[duct]; }
    double GetDuctTemperature(int duct) const { return m_ductTemperature[duct]; }
    double GetZoneTemperature(int zone) const { return m_zoneTemperature[zone]; }

private:
    std::int32_t MoveHotAirValve(int valve, bool commanded);
    void UpdateDuct(int duct, double hotAir, double fraction);

    EcsInput m_input;
    EcsOutput* m_output = nullptr;
    double m_timeStep = 0.0;
    double m_ductTemperature[kDucts] = {};
    double m_zoneDemand[kDucts] = {};
    double m_ambientFloor = -5.0;
    double m_hotAirCeiling = 77.0;
    double m_hotAirValve[kHotAirValves] = {};
    double m_trimValve[kDucts] = {};
    double m_zoneTemperature[kZones] = {};
    bool m_side1Active = false;
    bool m_side2Active = false;
    double m_nominalHotAir1 = 83.0934;
    double m_nominalHotAir2 = 77.727;
    double m_hotAir1 = 0.0;
    double m_hotAir2 = 0.0;
    double m_laggedAmbient = 0.0;
    bool m_sidesJoined = false; // no operation sets it
    EngineeringFilter m_ductLag[kDucts];
    EngineeringFilter m_zoneLag[kZones];
    EngineeringFilter m_ambientLag;
    EngineeringFilter m_hotAirLag1;
    EngineeringFilter m_hotAirLag2;
    double m_zone7Demand = 0.0;
    double m_zone8Demand = 0.0;
};
