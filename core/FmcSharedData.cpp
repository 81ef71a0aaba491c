/*
 * The block is cleared in two parts, split at Perf, so that either can be reset while the other
 * keeps its values. The remaining functions turn the flaps text into a setting number and spread
 * the FMS inputs over the block's own fields.
 */
#include "core/FmcSharedData.h"

#include <cstring>

namespace {

void SetDefaultAltitudes(AccelAltitudes& altitudes)
{
    altitudes.ThrRed = AccelAltitudes::kDefaultAltitude;
    altitudes.AccAlt = AccelAltitudes::kDefaultAltitude;
    altitudes.EoAcc = AccelAltitudes::kDefaultAltitude;
}

} // namespace

void ClearFmcMainPart(FmcSharedData& block)
{
    static_assert(offsetof(FmcSharedData, Perf) + sizeof(FmcPerformanceArea) == sizeof(FmcSharedData),
                  "the performance area ends the block");
    // The byte count up to Perf covers the whole main part only while Perf stays last, as the
    // assertion checks. The default altitudes must be set afterwards, since this wipes them along
    // with their entered flags.
    std::memset(static_cast<void*>(&block), 0, offsetof(FmcSharedData, Perf));
    SetDefaultAltitudes(block.TakeOffAccelAlts);
    SetDefaultAltitudes(block.GoAroundAccelAlts);
}

void ClearFmcPerformanceArea(FmcSharedData& block)
{
    block.Perf = FmcPerformanceArea{};
}

int TakeOffFlapsFromText(const char* text)
{
    // "1+F" gives 2; a null or empty text and any other first character, as in "3", give 4.
    switch (text ? text[0] : '\0') {
    case '0':
        return 1;
    case '1':
        return 2;
    case '2':
        return 3;
    default:
        return 4;
    }
}

void RefreshFmsInputs(FmcSharedData& block, const FmsOutputArea& inputs)
{
    block.FmsInputs = inputs;
    block.FmsPhase = inputs.fmsPhase;
    block.CurrentUtc = inputs.clockTime;
    block.PresentLatitude = inputs.aircraftLatitude;
    block.PresentLongitude = inputs.aircraftLongitude;
    block.GroundSpeed = inputs.groundSpeed;
    block.OnGround = inputs.onGround != 0;
    block.AircraftAltitude = inputs.altitude;
    block.TrueAirspeed = inputs.trueAirspeed;
    block.StaticAirTemperature = inputs.outsideAirTemperature;
    block.WindDirection = inputs.windDirection;
    block.WindSpeed = inputs.windSpeed;
    block.FcuAltitude = inputs.fcuSelectedAltitude;
    block.SpeedModeManaged = inputs.managedSpeedSelected != 0;
    // FmsTrack, FmsTrack360 and HoldAngle, though they come from the IRSs, are not updated here.
    for (int i = 0; i < 3; ++i) {
        const FmsIrsBlock& from = inputs.irs[i];
        FmcIrsRecord& to = block.IrsData[i];
        to.latitude = from.latitude;
        to.longitude = from.longitude;
        to.trueHeading = from.heading;
        to.groundSpeed = from.groundSpeed;
        to.trueTrack = from.trueTrack;
        to.spare = from.displayedTrack;
        // One source flag sets both positionValid and nav, so the two agree after each refresh.
        to.positionValid = from.navigation != 0;
        to.nav = from.navigation != 0;
        to.trackValid = from.trackValid != 0;
        to.align = from.align != 0;
    }
}
