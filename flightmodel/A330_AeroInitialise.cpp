// Construction, reset and the coefficient tables of the A330 aerodynamic model.
#include "core/EngineeringFilter.h"
#include "core/KWP0001_02_InitMessage.h"
#include "core/record/GenericSimSharedMemory.h"
#include "flightmodel/A330AeroTables.h"
#include "flightmodel/A330_Aero.h"

#include <cstring>

namespace {
// The order must match the TableId values, because TableData, CreateTables and Lookup use the id
// directly as the index here and in tables_. A swapped pair would silently return the wrong
// coefficient.
const AeroTableData* const kTableData[A330_Aero::kTableCount] = {
    &A330AeroTables::KDR,    &A330AeroTables::CLPER,  &A330AeroTables::CYDRER, &A330AeroTables::FV,
    &A330AeroTables::CYBVER, &A330AeroTables::CLW0,   &A330AeroTables::CLW15,  &A330AeroTables::CLW40,
    &A330AeroTables::CL0,    &A330AeroTables::CLDE,   &A330AeroTables::CLH,    &A330AeroTables::CLAF,
    &A330AeroTables::CL0F,   &A330AeroTables::CD0,    &A330AeroTables::KD,     &A330AeroTables::CDDS,
    &A330AeroTables::CDGEAR, &A330AeroTables::KH,     &A330AeroTables::CD0H,   &A330AeroTables::CYR,
    &A330AeroTables::CYDR,   &A330AeroTables::CYBV,   &A330AeroTables::CYBTO,  &A330AeroTables::CMDE,
    &A330AeroTables::CMAH,   &A330AeroTables::CM0H,   &A330AeroTables::DCMNZE, &A330AeroTables::CMWR0,
    &A330AeroTables::CMWR15, &A330AeroTables::CMWR40, &A330AeroTables::CLDS,   &A330AeroTables::CLDA,
    &A330AeroTables::CLPDOT, &A330AeroTables::CLPTO,  &A330AeroTables::CLR,    &A330AeroTables::CLP,
    &A330AeroTables::CLDR,   &A330AeroTables::CNR,    &A330AeroTables::CNP,    &A330AeroTables::CNDR,
    &A330AeroTables::CNBV,   &A330AeroTables::CNBTO,
};
} // namespace

const AeroTableData& A330_Aero::TableData(TableId id)
{
    return *kTableData[id];
}

A330_Aero::A330_Aero(GenericSimSharedMemory* record) : rec_(record)
{
    holdEnded_.SetBool(false);
    // Must be false before Reset, which loads the reference geometry only while this flag is
    // unset. It becomes true at the end of construction, so later resets leave the geometry alone.
    initialised_ = false;
    Reset();
    initMessage_ = new KWP0001_02_InitMessage(record, 3);
    initMessage_->SetIdentity("A330_Aero", "Version 1.0", "Statically stable model");
    t_r = 0.0;
    initialised_ = true;
}

A330_Aero::~A330_Aero()
{
    DeleteTables();
    delete alphaFilter_;
    delete initMessage_;
}

void A330_Aero::Reset()
{
    // Without a record nothing below runs: no filter, no tables and no geometry are set up.
    if (rec_ == nullptr) {
        return;
    }
    AircraftStateArea& a = rec_->aircraftState;
    a.aeroLift = a.aeroDrag = a.aeroSideForce = 0.0;
    a.aeroPitchingMoment = a.aeroRollingMoment = a.aeroYawingMoment = 0.0;
    a.aeroCL = a.aeroCD = a.aeroCY = a.aeroCm = a.aeroCn = a.aeroCl = 0.0;

    s = 0.0;
    deltaD = 0.0;
    V = rho = mach = qBar = 0.0;
    p = q = r = pRollAcceleration = 0.0;
    alpha = beta = alphaF = betaDeg = nz = 0.0;
    deltaE = deltaA = deltaR = iH = deltaF = gearFraction = deltaSp = deltaRs = 0.0;

    // Each reset replaces the filter, so no angle of attack from before the reset carries over
    // into alphaF.
    delete alphaFilter_;
    alphaFilter_ = new EngineeringFilter(0.001);
    alphaFilter_->Reset(0.0);

    if (!initialised_) {
        l_t = 35.0;
        S = 361.6;
        c = 6.03;
        b = 60.3;
        S_H = 80.0;
        c_H = 8.0;
        A = 10.0;
        eta = 1.0;
    }

    CL_wb = CL_f = CL_H = CLDE_term = 0.0;
    CD_w = CD_g = CD_t = 0.0;

    CreateTables();
}

void A330_Aero::CreateTables()
{
    // Every Reset comes through here, so the tables of the previous one are freed before their
    // pointers are overwritten.
    DeleteTables();
    for (int i = 0; i < kTableCount; ++i) {
        const AeroTableData& d = *kTableData[i];
        LfiArray* a = arrays_[i];
        // Slot 0 holds the first axis, slot 1 the second axis if there is one, and slot 2 the
        // values. A one-axis table leaves slot 1 out and uses the shorter constructor.
        a[0] = LfiArray{d.axis1, d.count1};
        a[2] = LfiArray{d.values, d.valueCount};
        if (d.axis2 != nullptr) {
            a[1] = LfiArray{d.axis2, d.count2};
            tables_[i] = new Table(&a[0], &a[1], &a[2]);
        } else {
            tables_[i] = new Table(&a[0], &a[2]);
        }
    }
}

void A330_Aero::DeleteTables()
{
    for (Table*& t : tables_) {
        delete t;
        // Clearing the pointer lets this run again, from CreateTables or the destructor, without a
        // double delete.
        t = nullptr;
    }
}

double A330_Aero::Lookup(TableId id, double x, double y) const
{
    // The static data decides the number of axes, so y is ignored for a one-axis table, whatever
    // the caller passes.
    return kTableData[id]->axis2 != nullptr ? tables_[id]->Lookup2D(x, y) : tables_[id]->Lookup(x);
}
