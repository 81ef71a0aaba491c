/*
 * Runs one step of the aerodynamic model on the shared record: inputs are read, forces computed,
 * moments suppressed during a reposition on the ground, and results written before the debug page
 * is drawn. It also derives the stall factor shown on that page and registers the revision
 * strings. A freeze request skips the whole sequence.
 */
#include "flightmodel/A330_Aero.h"

#include "core/Limiters.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {
constexpr int kDebugPage = 3;

const char* const kRevisions[] = {
    "%Z% KW-P-0001-02 ZZ-FLIGHTMODEL-001 A330_Aero.cpp $Revision: 1.6 $",
    "%Z% KW-P-0001-02 ZZ-FLIGHTMODEL-001 A330_Aero.h $Revision: 1.4 $",
    "%Z% KW-P-0001-02 ZZ-FLIGHTMODEL-001 A330AeroTables.h $Revision: 1.2 $",
    "%Z% KW-P-0001-02 ZZ-FLIGHTMODEL-001 A330_AeroCL.cpp $Revision: 1.3 $",
    "%Z% KW-P-0001-02 ZZ-FLIGHTMODEL-001 A330_AeroCM.cpp $Revision: 1.5 $",
    "%Z% KW-P-0001-02 ZZ-FLIGHTMODEL-001 A330_AeroCY.cpp $Revision: 1.2 $",
    "%Z% KW-P-0001-02 ZZ-FLIGHTMODEL-001 A330_AeroInitialise.cpp $Revision: 1.3 $",
    "%Z% KW-P-0001-02 ZZ-FLIGHTMODEL-001 A330_AeroInterface.cpp $Revision: 1.2 $",
    "%Z% KW-P-0001-02 ZZ-FLIGHTMODEL-001 A330AeroTablesFactors.cpp $Revision: 1.1 $",
    "%Z% KW-P-0001-02 ZZ-FLIGHTMODEL-001 A330AeroTablesLift.cpp $Revision: 1.2 $",
    "%Z% KW-P-0001-02 ZZ-FLIGHTMODEL-001 A330AeroTablesDrag.cpp $Revision: 1.1 $",
    "%Z% KW-P-0001-02 ZZ-FLIGHTMODEL-001 A330AeroTablesSideForce.cpp $Revision: 1.1 $",
    "%Z% KW-P-0001-02 ZZ-FLIGHTMODEL-001 A330AeroTablesPitch.cpp $Revision: 1.1 $",
    "%Z% KW-P-0001-02 ZZ-FLIGHTMODEL-001 A330AeroTablesRoll.cpp $Revision: 1.1 $",
    "%Z% KW-P-0001-02 ZZ-FLIGHTMODEL-001 A330AeroTablesYaw.cpp $Revision: 1.1 $",
};
} // namespace

void A330_Aero::RegisterVersion()
{
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    BeginRevisionGroup("A330 Aero Class ");
    // The qualified call reaches the base class version, and its place between begin and end puts
    // the base revisions inside this group.
    AerodynamicModel::RegisterVersion();
    for (const char* r : kRevisions) {
        AddRevision(r);
    }
    EndRevisionGroup();
}

void A330_Aero::SetSpeedBrake(bool on)
{
    deltaD = on ? 100000.0 : 0.0;
}

void A330_Aero::Update(double dt)
{
    dt_ = dt;
    SimRequestArea& req = rec_->requests;
    // Returning here also leaves the reposition timer and the edge detector untouched, so a hold
    // that ends during a freeze is noticed on the first step after it.
    if (req.frozen) {
        return;
    }

    // The reposition timer restarts when the hold ends (and on the first step without one).
    holdEnded_.SetBool(req.repositionPending == 0);
    if (holdEnded_.RisingEdge()) {
        t_r = 0.0;
    }
    t_r += dt;

    ReadInputs();
    ComputeForces();

    // Has to sit between ComputeForces, which would overwrite the zeros, and WriteOutputs, which
    // publishes them. Only the moments and their coefficients are cleared; the forces stay as
    // computed.
    if (req.repositionPending && !req.inAirReposition) {
        Cl = Cm = Cn = 0.0;
        M_pitch = L_roll = N_yaw = 0.0;
    }

    WriteOutputs();
    UpdateDebugPage();
}

double A330_Aero::StallFactor() const
{
    const AircraftStateArea& a = rec_->aircraftState;
    const double d = rec_->options.stallSpeed - a.calibratedAirspeed;
    const double sigma = d < 0.0 ? -1.0 : 1.0;
    // The sign keeps speeds above the stall speed at e = 0. Being 2 m/s too slow gives e = 4 and f
    // = 0.2; from about 3.16 m/s e stays at 10 and f at -1.
    const double e = Clamp(0.0, d * d * sigma, 10.0);
    const double f = 1.0 - e / 5.0;
    // Adds nothing at a height of 15 or more and the full 2 at 13 or less, enough to lift even f =
    // -1 back to 1.
    const double h = Clamp(0.0, 15.0 - a.heightAboveTerrain, 2.0);
    return Clamp(-1.0, f + h, 1.0);
}

void A330_Aero::UpdateDebugPage()
{
    OptionsArea& o = rec_->options;
    if (o.dataScreenPage != kDebugPage) {
        return;
    }
    const std::int16_t sub = o.dataScreenSubPage;
    if (sub < 0 || sub > 10) {
        o.dataScreenSubPage = 0;
    }
    const AircraftStateArea& a = rec_->aircraftState;
    BoundedCopy(o.dataScreenLines[0], "    AERO MODEL  ", 24);
    BoundedFormat(o.dataScreenLines[2], 24, "CL...%+5.2f", a.aeroCL);
    BoundedFormat(o.dataScreenLines[3], 24, "CD... %+5.2f", a.aeroCD);
    BoundedFormat(o.dataScreenLines[4], 24, "CY...%+5.2f", a.aeroCY);
    BoundedFormat(o.dataScreenLines[5], 24, "Cl...%+5.2f", a.aeroCl);
    BoundedFormat(o.dataScreenLines[6], 24, "Cm...%+5.2f", a.aeroCm);
    BoundedFormat(o.dataScreenLines[7], 24, "Cn...%+5.2f", a.aeroCn);
    // Maps factor 1 to 0 % and -1 to 100 %; a factor of 0.2 shows 40 %.
    BoundedFormat(o.dataScreenLines[9], 24, "Stall %% ...%+5.2f", (1.0 - StallFactor()) / 2.0 * 100.0);
    BoundedFormat(o.dataScreenLines[10], 24, "Stall Spd Knts...%+5.2f",
                  o.stallSpeed * Units::kKnotsPerMpsLegacy);
}
