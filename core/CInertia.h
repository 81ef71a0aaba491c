#pragma once

// An aircraft's mass properties from a compiled-in table chosen by aircraft
// type code and loading: basic mass, moments and product of inertia, the total
// mass after an added mass (fuel and payload) and the weight.
class CInertia
{
public:
    CInertia(int aircraftType, int loading);
    // Selects nothing: for classes that derive from it and select later.
    CInertia();
    ~CInertia() = default;

    // A loading other than 0, 1 or 2 counts as 0; an unknown type selects the B747-400.
    void Select(int aircraftType, int loading);
    void SetAddedMass(double added);
    // Masses below 1 kg are ignored; the total follows at the next SetAddedMass.
    void SetBaseMass(double mass);

    double GetMass() const { return totalMass_; }
    double GetWeight() const { return weight_; }
    double GetBaseMass() const { return baseMass_; }
    double GetIxx() const { return ixx_; }
    double GetIyy() const { return iyy_; }
    double GetIzz() const { return izz_; }
    double GetIxz() const { return ixz_; }
    const char* GetName() const { return name_; }

    // Radius-of-gyration estimates (k x length)^2 x total mass, length in metres.
    double EstimateInertiaA(double length) const;
    double EstimateInertiaB(double length) const;
    double EstimateInertiaC(double length) const;
    double EstimateInertiaD(double length) const;

    static void RegisterVersion();

    static constexpr int kNameSize = 16;

protected:
    double weight_ = 0.0;
    double baseMass_ = 0.0;
    double ixx_ = 0.0;
    double iyy_ = 0.0;
    double izz_ = 0.0;
    double ixz_ = 0.0;
    double totalMass_ = 0.0;
    char name_[kNameSize] = {};
};
