/*
 * Looks up an aircraft's mass and inertias by type code and loading, and keeps total mass and
 * weight as the load changes. Select copies one table row into the members and starts with no
 * added mass. SetAddedMass then builds the total that the weight and the four inertia estimates
 * use, so those estimates need a selection first.
 */
#include "core/CInertia.h"

#include "core/InertiaTables.h"
#include "core/MathConstants.h"
#include "core/RevisionRegistry.h"

#include <cstring>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-02 ZZ-CORE-005 CInertia.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 ZZ-CORE-005 CInertia.h $Revision: 1.1 $";

// The aircraft type codes of the shared record.
InertiaTableIndex TableForType(int aircraftType)
{
    switch (aircraftType) {
    case 4:
        return InertiaTableIndex::B737_700;
    case 5:
        return InertiaTableIndex::A340_200;
    case 7:
    case 8:
        return InertiaTableIndex::A330_200;
    case 10:
    case 13:
        return InertiaTableIndex::A320_200;
    case 11:
        return InertiaTableIndex::A321_200;
    case 12:
        return InertiaTableIndex::A319_100;
    case 14:
        return InertiaTableIndex::A318_100;
    case 15:
        return InertiaTableIndex::N250_100;
    default:
        return InertiaTableIndex::B747_400;
    }
}

} // namespace

void CInertia::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "Inertia Class ", {kSourceRevision, kHeaderRevision});
}

CInertia::CInertia(int aircraftType, int loading)
{
    RegisterVersion();
    Select(aircraftType, loading);
}

CInertia::CInertia() = default;

void CInertia::Select(int aircraftType, int loading)
{
    if (loading < 0 || loading > 2) {
        loading = 0;
    }
    // The enumerator serves directly as the array index, so the table order and InertiaTableIndex
    // must change together.
    const InertiaTable& table = kInertiaTables[static_cast<int>(TableForType(aircraftType))];
    const InertiaRow& row = table.rows[loading];
    baseMass_ = row.baseMass;
    ixx_ = row.ixx;
    iyy_ = row.iyy;
    izz_ = row.izz;
    ixz_ = row.ixz;
    weight_ = baseMass_ * MathConstants::kGravity;
    // strncpy leaves a name that fills the buffer without a terminator, so the next line writes
    // one.
    std::strncpy(name_, table.name, kNameSize - 1);
    name_[kNameSize - 1] = '\0';
    totalMass_ = baseMass_;
}

void CInertia::SetAddedMass(double added)
{
    // The added mass replaces the former one and does not build up: on a base of 60000 kg, adding
    // 5000 and then 3000 gives 63000 kg.
    totalMass_ = added + baseMass_;
    weight_ = totalMass_ * MathConstants::kGravity;
}

void CInertia::SetBaseMass(double mass)
{
    if (mass >= 1.0) {
        baseMass_ = mass;
    }
}

namespace {
// With k 0.2, a length of 40 m and 60000 kg the radius is 8 m and the result 3840000 kg m2.
double Gyration(double k, double length, double mass)
{
    const double radius = k * length;
    return radius * radius * mass;
}
} // namespace

double CInertia::EstimateInertiaA(double length) const
{
    return Gyration(0.1155, length, totalMass_);
}

double CInertia::EstimateInertiaB(double length) const
{
    return Gyration(0.2179, length, totalMass_);
}

double CInertia::EstimateInertiaC(double length) const
{
    return Gyration(0.23615, length, totalMass_);
}

double CInertia::EstimateInertiaD(double length) const
{
    return Gyration(0.05615, length, totalMass_);
}
