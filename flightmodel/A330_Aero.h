#pragma once

#include "core/KW_Remember.h"
#include "core/SteppedModel.h"
#include "core/Table.h"
#include "flightmodel/AerodynamicModel.h"

struct GenericSimSharedMemory;
struct AeroTableData;
class EngineeringFilter;
class KWP0001_02_InitMessage;

// The A330-200 aerodynamic model: reads air data, rates, surface, high-lift,
// spoiler and gear positions from the record, builds the six coefficients from
// the compiled-in tables and publishes coefficients, forces and moments for the
// equations of motion and the trim.
class A330_Aero : public AerodynamicModel, public SteppedModel
{
public:
    explicit A330_Aero(GenericSimSharedMemory* record);
    ~A330_Aero() override;
    A330_Aero(const A330_Aero&) = delete;
    A330_Aero& operator=(const A330_Aero&) = delete;

    static void RegisterVersion();

    const char* GetStepName() const override { return "A330_Aero::Update"; }
    void Update(double dt) override;
    void SetSpeedBrake(bool on);

    // -1 .. 1, 1 unstalled: falls below the stall speed unless close to the ground.
    double StallFactor() const;

    double GetRepositionTimer() const { return t_r; }
    double GetSpeedBrakeDrag() const { return deltaD; }
    double GetRollSpoiler() const { return deltaRs; }
    double GetRollSpoilerSide() const { return s; }
    double GetSymmetricSpoiler() const { return deltaSp; }
    double GetPHat() const { return pHat; }
    double GetRHat() const { return rHat; }
    double GetTailAlpha() const { return alpha_H; }

    // Tables of the build-up, in the order the data headers list them.
    enum TableId
    {
        T_KDR,
        T_CLPER,
        T_CYDRER,
        T_FV,
        T_CYBVER,
        T_CLW0,
        T_CLW15,
        T_CLW40,
        T_CL0,
        T_CLDE,
        T_CLH,
        T_CLAF,
        T_CL0F,
        T_CD0,
        T_KD,
        T_CDDS,
        T_CDGEAR,
        T_KH,
        T_CD0H,
        T_CYR,
        T_CYDR,
        T_CYBV,
        T_CYBTO,
        T_CMDE,
        T_CMAH,
        T_CM0H,
        T_DCMNZE,
        T_CMWR0,
        T_CMWR15,
        T_CMWR40,
        T_CLDS,
        T_CLDA,
        T_CLPDOT,
        T_CLPTO,
        T_CLR,
        T_CLP,
        T_CLDR,
        T_CNR,
        T_CNP,
        T_CNDR,
        T_CNBV,
        T_CNBTO,
        kTableCount
    };
    static const AeroTableData& TableData(TableId id);
    // One lookup, x on the first axis and y on the second (ignored for a one-dimensional table).
    double Lookup(TableId id, double x, double y = 0.0) const;
    // Flap blends over the three wing tables.
    double CLW(double alphaF, double mach, double flap) const;
    double CMWR(double alphaF, double mach, double flap) const;

protected:
    void PreCompute() override;
    double ComputeCL() override;
    double ComputeCD() override;
    double ComputeCY() override;
    double ComputeCll() override;
    double ComputeCM() override;
    double ComputeCN() override;
    void ReadInputs() override;

private:
    void Reset();
    void CreateTables();
    void DeleteTables();
    void WriteOutputs();
    void UpdateDebugPage();
    double FlapBlend(TableId t0, TableId t15, TableId t40, double alphaF, double mach, double flap) const;

    GenericSimSharedMemory* rec_ = nullptr;
    double dt_ = 0.0;

    // Inputs of the step.
    double mach = 0.0;
    double qBar = 0.0; // Pa, air-data dynamic pressure
    double p = 0.0, q = 0.0, r = 0.0;
    double pRollAcceleration = 0.0;
    double alphaF = 0.0;  // deg, filtered
    double betaDeg = 0.0; // deg
    double nz = 0.0;      // g
    double deltaE = 0.0;  // deg
    double deltaA = 0.0;  // deg
    double deltaR = 0.0;  // deg
    double iH = 0.0;      // deg
    double deltaF = 0.0;  // deg, effective flap
    double gearFraction = 0.0;
    double deltaSp = 0.0; // deg, symmetric spoiler
    double deltaRs = 0.0; // deg, roll spoiler

    // Per-step factors.
    double CYBVER = 1.0, FV = 1.0, CYDRER = 1.0, CLPER = 1.0, KDR = 1.0;
    double pHat = 0.0, rHat = 0.0;

    // Intermediate terms of the build-up.
    double CL_wb = 0.0, CL_f = 0.0, CL_H = 0.0;
    double CLDE_term = 0.0;
    double Cm_w = 0.0, Cm_t = 0.0, Cm_faded = 0.0;
    double CD_w = 0.0, CD_g = 0.0, CD_t = 0.0;

    double eta = 1.0;
    double deltaD = 0.0; // N, speed-brake drag
    double s = 0.0;      // roll-spoiler side, -1 left, +1 right
    double t_r = 0.0;    // s since the reposition hold last ended
    bool initialised_ = false;

    EngineeringFilter* alphaFilter_ = nullptr;
    KWP0001_02_InitMessage* initMessage_ = nullptr;
    KW_Remember holdEnded_;

    LfiArray arrays_[kTableCount][3]{};
    Table* tables_[kTableCount]{};
};
