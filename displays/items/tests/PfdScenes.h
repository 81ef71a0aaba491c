#pragma once
// Scripted PFD output blocks of a few flight situations, and a PFD unit
// drawing into a display-sized picture, for the picture and pixel tests and
// the benchmark.
#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayItemRegistry.h"
#include "cockpit/Pfd.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/items/Adi.h"
#include "displays/items/AltTape.h"
#include "displays/items/PfdDev.h"
#include "displays/items/SpdTape.h"
#include "displays/items/VsInd.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/ui/Bitmap.h"

#include <cstring>
#include <memory>
#include <string>

namespace pfdscene {

constexpr int kSize = 337;
constexpr double kMpsPerFpm = 1.0 / Units::kFpmPerMpsLegacy;

inline void Common(PfdOutputBlock& b)
{
    std::memset(&b, 0, sizeof b);
    b.sourceAvailable = 1;
    b.powerBits = 0x0F;
    b.rollStatus = 0;
    b.overspeedMps = static_cast<float>(330 * Units::kKnotLegacy);
    b.lowSpeedBandsShown = 1;
    b.fdPitchCommand = 90.0f;
    b.fdRollCommand = 90.0f;
    b.localiserStatus = 4;
    b.verticalDeviationStatus = 4;
}

// Level flight at 250 kt and FL100, managed speed, standard setting.
inline PfdOutputBlock LevelFlight()
{
    PfdOutputBlock b;
    Common(b);
    b.pitchDeg = 2.5f;
    b.rollDeg = 0.0f;
    b.headingDeg = 93.0f;
    b.selectedHeadingDeg = 93;
    b.airspeedMps = static_cast<float>(250 * Units::kKnotLegacy);
    b.altitudeM = static_cast<float>(10000 * Units::kFoot);
    b.verticalSpeedMps = 0.0f;
    b.radioHeightM = static_cast<float>(9400 * Units::kFoot);
    b.radioHeightStatus = 1;
    b.speedTrendMps = static_cast<float>(251 * Units::kKnotLegacy);
    b.mach = 0.418f;
    b.lowSpeedMps[0] = static_cast<float>(214 * Units::kKnotLegacy);
    b.lowSpeedMps[1] = static_cast<float>(200 * Units::kKnotLegacy);
    b.lowSpeedMps[2] = static_cast<float>(180 * Units::kKnotLegacy);
    b.markerSpeedMps[0] = static_cast<float>(228 * Units::kKnotLegacy); // green dot
    b.speedTargetKt = 250;
    b.speedTargetManaged = 1;
    b.fcuAltitudeHundredsFt = 100;
    b.altitudeTargetManaged = 1;
    std::strcpy(b.baroText, "Std");
    b.fdDisplayMode = 0;
    b.fdPitchCommand = 0.0f;
    b.fdRollCommand = 0.0f;
    return b;
}

// Climbing right turn: 280 kt, pitch 8, bank 25, 1800 ft/min through 14500 ft
// for FL200, selected speed 290.
inline PfdOutputBlock ClimbingTurn()
{
    PfdOutputBlock b;
    Common(b);
    b.pitchDeg = 8.0f;
    b.rollDeg = 25.0f;
    b.headingDeg = 137.0f;
    b.selectedHeadingDeg = 180;
    b.airspeedMps = static_cast<float>(280 * Units::kKnotLegacy);
    b.altitudeM = static_cast<float>(14500 * Units::kFoot);
    b.verticalSpeedMps = static_cast<float>(1800 * kMpsPerFpm);
    b.radioHeightM = static_cast<float>(14000 * Units::kFoot);
    b.radioHeightStatus = 1;
    b.speedTrendMps = static_cast<float>(288 * Units::kKnotLegacy);
    b.mach = 0.512f;
    b.lowSpeedMps[0] = static_cast<float>(222 * Units::kKnotLegacy);
    b.lowSpeedMps[1] = static_cast<float>(205 * Units::kKnotLegacy);
    b.lowSpeedMps[2] = static_cast<float>(185 * Units::kKnotLegacy);
    b.markerSpeedMps[0] = static_cast<float>(236 * Units::kKnotLegacy);
    b.speedTargetKt = 290;
    b.fcuAltitudeHundredsFt = 200;
    std::strcpy(b.baroText, "Std");
    b.fdDisplayMode = 0;
    b.fdPitchCommand = 1.0f;
    b.fdRollCommand = 3.0f;
    return b;
}

// Final approach on the ILS: 140 kt, 1000 ft with 440 ft radio height, QNH,
// localiser and glide slope slightly off, missed-approach altitude 3000 ft.
inline PfdOutputBlock IlsApproach()
{
    PfdOutputBlock b;
    Common(b);
    b.pitchDeg = 3.0f;
    b.rollDeg = -2.0f;
    b.headingDeg = 268.0f;
    b.selectedHeadingDeg = 270;
    b.airspeedMps = static_cast<float>(140 * Units::kKnotLegacy);
    b.altitudeM = static_cast<float>(1000 * Units::kFoot);
    b.verticalSpeedMps = static_cast<float>(-700 * kMpsPerFpm);
    b.radioHeightM = static_cast<float>(440 * Units::kFoot);
    b.radioHeightStatus = 0;
    b.speedTrendMps = static_cast<float>(137 * Units::kKnotLegacy);
    b.mach = 0.212f;
    b.lowSpeedMps[0] = static_cast<float>(131 * Units::kKnotLegacy);
    b.lowSpeedMps[1] = static_cast<float>(120 * Units::kKnotLegacy);
    b.lowSpeedMps[2] = static_cast<float>(112 * Units::kKnotLegacy);
    b.overspeedMps = static_cast<float>(180 * Units::kKnotLegacy);
    b.markerSpeedMps[0] = 0.0f;
    b.speedTargetKt = 136;
    b.speedTargetManaged = 1;
    b.fcuAltitudeHundredsFt = 30;
    std::strcpy(b.baroText, "1013");
    b.localiserDeviation = 0.3f;
    b.localiserStatus = 0;
    b.verticalDeviationKind = 1;
    b.verticalDeviation = -0.2f;
    b.verticalDeviationStatus = 0;
    b.fdDisplayMode = 0;
    b.fdPitchCommand = -0.5f;
    b.fdRollCommand = 1.0f;
    return b;
}

// The tapes, vertical-speed scale, attitude indicator and deviation scales
// added to what is registered while a unit lives; the other items are those
// registered already (with none, they draw nothing).
struct PfdItemRegistration
{
    PfdItemRegistration() : previous(DisplayItems::Registered())
    {
        DisplayItemMakers makers = previous;
        makers.speedTape = DisplayItems::MakerOf<SpeedTapeItem, SpdTape>;
        makers.altitudeTape = DisplayItems::MakerOf<AltitudeTapeItem, AltTape>;
        makers.attitude = DisplayItems::MakerOf<AttitudeItem, Adi>;
        makers.verticalSpeed = DisplayItems::MakerOf<VerticalSpeedScaleItem, VsInd>;
        makers.deviationScale = DisplayItems::MakerOf<DeviationScaleItem, PfdDev>;
        DisplayItems::Register(makers);
    }
    ~PfdItemRegistration() { DisplayItems::Register(previous); }

    DisplayItemMakers previous;
};

// A PFD unit over a 337-pixel display picture and a zeroed record.
struct PfdBench
{
    PfdBench()
    {
        ui::Bitmap::SetResourceFolder(std::string(ZZ_DATA_DIR) + "/resources/Zidoziz");
        bitmap.CreateBitmap(kSize, kSize);
        dc.SelectObject(&bitmap);
        record = std::make_unique<GenericSimSharedMemory>();
        std::memset(record.get(), 0, sizeof(GenericSimSharedMemory));
        surface.SetTarget(&dc, record.get());
        surface.SetScale(kSize / 800.0);
        DisplayHeadInit init;
        init.side = 0;
        init.scale = kSize / 800.0;
        init.right = kSize;
        init.bottom = kSize;
        init.surface = &surface;
        init.record = record.get();
        pfd.Initialise(init);
        pfd.SetDisplayIndex(0);
        bitmapsLoaded = pfd.SetAltitudeTapeBitmaps(137, 136);
        ui::Bitmap::SetResourceFolder("");
    }

    // Draws n frames of the block (the speed symbols need about two seconds
    // of frames after take-off to show the flight markers and bands).
    void Draw(const PfdOutputBlock& block, int frames = 1)
    {
        record->displayOutputs.pfd[0] = block;
        for (int i = 0; i < frames; ++i) {
            pfd.Draw(&record->displayOutputs.pfd[0], &record->displayOutputs.fma[0]);
        }
    }

    PfdItemRegistration registration;
    gdi::Bitmap bitmap;
    gdi::DeviceContext dc;
    std::unique_ptr<GenericSimSharedMemory> record;
    BaseDisplay surface;
    Pfd pfd;
    bool bitmapsLoaded = false;
};

} // namespace pfdscene
