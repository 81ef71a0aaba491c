/*
 * Gathers sensor, flap, slat, gear and unit-health data from two simulated buses and the shared
 * record into members that are read through the getters or by derived classes. Supplying a shared
 * block once a record is attached builds the bus interface; until then ReadInputs does nothing.
 * Failed sensor reads show up as cleared validity flags rather than errors. The hydraulic and
 * autopilot updates are separate calls that need only the record and ignore the frozen request.
 */
#include "flightcontrols/a320/BaseFcc.h"

#include "core/BusSignals.h"
#include "core/EngineeringFilter.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/MathConstants.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <algorithm>

namespace {

// Bus 1 signals.
// Bus 3 signals.
constexpr int kGearComputerLri = 28;

// Must keep the order of LriIndex, because lriHealthy_ is filled by position here and read by that
// enum.
constexpr int kBusLris[BaseFcc::kLriCount] = {4, 5, 6, 1, 2, 3, 58, 59};

// Mach is judged only above 101 kt.
constexpr double kMachCheckSpeed = 101.0 * Units::kKnotLegacy;
constexpr double kDefaultVmax = 320.0 * Units::kKnotLegacy; // 320 kt
constexpr double kFiftyFeet = 15.24;
constexpr double kSpeedTrendLimit = 200.0;

bool ReadDouble(KWP0001_02_ArincBus& bus, int signal, double& value)
{
    return bus.GetSignal(signal, &value, KWP0001_02_ArincBus::kTypeDouble);
}

} // namespace

BaseFcc::BaseFcc() = default;

BaseFcc::~BaseFcc() = default;

void BaseFcc::Attach(int side, GenericSimSharedMemory* record, A320ComputerBlock* shared)
{
    side_ = side;
    record_ = record;
    SetSharedBlock(shared);
}

// Does not build the interface; a later SetSharedBlock call does that.
void BaseFcc::Attach(int side, GenericSimSharedMemory* record)
{
    side_ = side;
    record_ = record;
}

void BaseFcc::SetSharedBlock(A320ComputerBlock* shared)
{
    shared_ = shared;
    // Building only once keeps a later change of shared block from replacing the buses and the
    // speed-trend filter.
    if (!interfaceReady_) {
        SetUpInterface();
    }
}

void BaseFcc::SetUpInterface()
{
    // Without a record interfaceReady_ stays false, so the next SetSharedBlock tries again.
    if (record_ == nullptr) {
        return;
    }
    speedTrendFilter_ = std::make_unique<EngineeringFilter>(
        EngineeringFilter::Definition(EngineeringFilter::Washout, 1.0, 1.0, 1.0));
    speedTrendFilter_->Reset(0.0);
    bus1_ = std::make_unique<KWP0001_02_ArincBus>(1, &record_->buses[0]);
    // Bus numbers count from one and the record's array from zero, so bus 3 is element 2.
    bus3_ = std::make_unique<KWP0001_02_ArincBus>(3, &record_->buses[2]);
    interfaceReady_ = true;
}

void BaseFcc::ReadInputs(double dt)
{
    // A frozen simulation keeps the last values. Testing interfaceReady_ first also protects the
    // record_ access, since it is set only with a record present.
    if (!interfaceReady_ || record_->requests.frozen) {
        return;
    }
    // Clearing first keeps the previous step's values from passing as new ones when a read fails.
    standardAltitude_ = radioAltitude_ = q_ = r_ = p_ = vcas_ = pitch_ = bank_ = mach_ = sideslip_ = 0.0;
    angleOfAttack_ = 0.0;
    irsValid_ = adcValid_ = raValid_ = fourthValid_ = true;

    KWP0001_02_ArincBus& bus1 = *bus1_;
    // The read stands left of && so that it runs even after an earlier failure; swapped, one bad
    // signal would skip all those after it in the group.
    irsValid_ = ReadDouble(bus1, bussignal::kPitchRate, q_) && irsValid_;
    irsValid_ = ReadDouble(bus1, bussignal::kRollRate, p_) && irsValid_;
    irsValid_ = ReadDouble(bus1, bussignal::kYawRate, r_) && irsValid_;
    irsValid_ = ReadDouble(bus1, bussignal::kPitch, pitch_) && irsValid_;
    irsValid_ = ReadDouble(bus1, bussignal::kRoll, bank_) && irsValid_;
    irsValid_ = ReadDouble(bus1, bussignal::kSideslip, sideslip_) && irsValid_;
    adcValid_ = ReadDouble(bus1, bussignal::kVcas, vcas_) && adcValid_;
    adcValid_ = ReadDouble(bus1, bussignal::kAltitudeStd, standardAltitude_) && adcValid_;
    raValid_ = ReadDouble(bus1, bussignal::kRadioAltitude, radioAltitude_);
    // Relies on vcas_ having been read above; at low speed a missing Mach leaves the air data
    // valid.
    if (!ReadDouble(bus1, bussignal::kMach, mach_) && vcas_ > kMachCheckSpeed) {
        adcValid_ = false;
    }

    angleOfAttack_ = record_->aircraftState.alpha * MathConstants::kRadToDeg;
    speedTrend_ = speedTrendFilter_->Filter(vcas_, dt);
    if (speedTrend_ > kSpeedTrendLimit) {
        // Resets the filter at the limit instead of only clipping its output.
        speedTrend_ = speedTrendFilter_->Reset(kSpeedTrendLimit);
    } else if (speedTrend_ < -kSpeedTrendLimit) {
        speedTrend_ = speedTrendFilter_->Reset(-kSpeedTrendLimit);
    }

    const auto& pfd = record_->displayOutputs.pfd;
    // The first display side with status 0 supplies the limit speed, side 0 before side 1;
    // otherwise the default applies.
    if (pfd[0].overspeedStatus == 0) {
        vmax_ = pfd[0].overspeedMps;
    } else if (pfd[1].overspeedStatus == 0) {
        vmax_ = pfd[1].overspeedMps;
    } else {
        vmax_ = kDefaultVmax;
    }

    belowFiftyFeet_ = radioAltitude_ < kFiftyFeet && raValid_;
    // Runs before the flap and slat reads, so its fallback uses their flags from the previous
    // step. ReadFlaps likewise sees the previous step's meanSlat_.
    ReadDiscretes();
    ReadFlaps();
    ReadSlats();
    ReadLriHealth();
}

void BaseFcc::ReadDiscretes()
{
    if (bus3_->GetLriStatus(kGearComputerLri)) {
        gearOrHighLift_ = bus3_->ReadDiscrete(bussignal::kLgDiscrete272, 2, kGearComputerLri, 0) ||
                          bus3_->ReadDiscrete(bussignal::kLgDiscrete272, 3, kGearComputerLri, 0);
    } else {
        gearOrHighLift_ = slatsExtended_ || flapsExtended_;
    }
    const auto& state = record_->aircraftState;
    onGround_ = state.onGround || state.weightOnWheels1 || state.weightOnWheels2;
}

void BaseFcc::ReadFlaps()
{
    flapConfigIsOne_ = true;
    flapsExtended_ = false;
    double left = 0.0;
    double right = 0.0;
    const bool leftValid = ReadDouble(*bus3_, bussignal::kFlapLeft, left);
    const bool rightValid = ReadDouble(*bus3_, bussignal::kFlapRight, right);
    // One failed side is enough to fall back to configuration 1 with flaps not extended; meanFlap_
    // keeps its last value.
    if (!(leftValid && rightValid)) {
        flapConfig_ = 1;
        return;
    }
    meanFlap_ = (left + right) * 0.5;
    const double* threshold = record_->systemDisplay.a320FlapConfigThresholds;
    // Tested from the highest threshold down, so the table has to ascend for each configuration to
    // be reachable.
    if (meanFlap_ >= threshold[3]) {
        flapConfig_ = 5;
    } else if (meanFlap_ >= threshold[2]) {
        flapConfig_ = 4;
    } else if (meanFlap_ >= threshold[1]) {
        flapConfig_ = 3;
    } else if (meanFlap_ > threshold[0]) {
        flapConfig_ = 2;
    } else {
        // Slats alone can raise the configuration: a mean slat of 0.2 gives 2 even with the flaps
        // at or below the first threshold.
        flapConfig_ = meanSlat_ > 0.1 ? 2 : 1;
    }
    flapConfigIsOne_ = flapConfig_ == 1;
    flapsExtended_ = meanFlap_ > 2.0;
}

void BaseFcc::ReadSlats()
{
    double left = 0.0;
    double right = 0.0;
    const bool leftValid = ReadDouble(*bus3_, bussignal::kSlatLeft, left);
    const bool rightValid = ReadDouble(*bus3_, bussignal::kSlatRight, right);
    if (leftValid && rightValid) {
        meanSlat_ = (left + right) * 0.5;
        slatsExtended_ = meanSlat_ > 2.0;
    } else {
        // Unlike the flap mean, the slat mean is zeroed on failure, so it cannot raise the flap
        // configuration.
        meanSlat_ = 0.0;
        slatsExtended_ = false;
    }
}

void BaseFcc::ReadLriHealth()
{
    for (int i = 0; i < kLriCount; ++i) {
        lriHealthy_[i] = bus1_->GetLriStatus(kBusLris[i]) != 0;
    }
}

void BaseFcc::UpdateHydraulics()
{
    if (record_ == nullptr) {
        return;
    }
    const auto& hydraulics = record_->systemDisplay;
    greenOk_ = hydraulics.a320GreenPressure > 100.0;
    yellowOk_ = hydraulics.a320YellowPressure > 100.0;
    blueOk_ = hydraulics.a320BluePressure > 100.0;
    greenCopy_ = greenOk_;
    yellowCopy_ = yellowOk_;
    blueCopy_ = blueOk_;
    // Upper case marks a system above 100, lower case one at or below it.
    hydraulicCharacters_[0] = greenOk_ ? 'G' : 'g';
    hydraulicCharacters_[1] = yellowOk_ ? 'Y' : 'y';
    hydraulicCharacters_[2] = blueOk_ ? 'B' : 'b';
    std::uint8_t* display = &record_->displayOutputs.sd.pageData[SdOutputBlock::kHydraulicCharacters];
    display[0] = static_cast<std::uint8_t>(hydraulicCharacters_[0]);
    // The display order is green, blue, yellow, while hydraulicCharacters_ holds green, yellow,
    // blue, hence the crossed indices.
    display[1] = static_cast<std::uint8_t>(hydraulicCharacters_[2]);
    display[2] = static_cast<std::uint8_t>(hydraulicCharacters_[1]);
}

void BaseFcc::ReadAutopilot()
{
    if (record_ == nullptr) {
        return;
    }
    const auto& autoflight = record_->autoflight;
    // Either autopilot counts as engaged; the commands and limits below are copied even when
    // neither is.
    apEngaged_ = autoflight.autopilot1Engaged || autoflight.autopilot2Engaged;
    apPitchCommand_ = autoflight.apPitchCommand;
    apRollCommand_ = autoflight.apRollCommand;
    apYawCommand_ = autoflight.apYawCommand;
    apPitchUpperLimit_ = autoflight.apPitchUpperLimit;
    apPitchLowerLimit_ = autoflight.apPitchLowerLimit;
}

double BaseFcc::NormaliseDeflection(double a, double b, double c)
{
    // Each direction is scaled by its own range: with a = 30 and b = -15, c = 15 gives 0.5 and c =
    // -7.5 gives -0.5. Zero takes the second branch, so b must be non-zero even for a centred
    // surface.
    return c > 0.0 ? c / a : -c / b;
}
