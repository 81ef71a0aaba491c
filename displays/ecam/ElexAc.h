#pragma once
// The ELEC AC page of the system display: the generator boxes GEN 1, GEN 2 and APU GEN with the
// IDG readouts, the external-power boxes, the AC bus bars and the network lines between them, the
// TR arrows, the static inverter, the EMER GEN indication and the shed and galley messages, all
// from the ELEC AC page data.
#include "cockpit/DisplayItemRegistry.h"
#include "cockpit/SdTitle.h"
#include "displays/items/ElexBus.h"
#include "displays/items/Generator.h"
#include "displays/items/SystemBox.h"
#include "displays/items/SystemLine.h"
#include "displays/items/SystemTriangle.h"
#include "platform/gdi/GdiTypes.h"

class BaseDisplay;
struct GenericSimSharedMemory;
struct SdElecAcPageData;
struct SdElecGenerator;
struct SdElecIdg;

class ElexAc : public SdPage
{
public:
    static constexpr int kLineCount = 20; // lines 1 to 20 of the network; index n - 1
    static constexpr int kIdgPoints = 7;

    enum Generators
    {
        Gen1,
        Gen2,
        ApuGen,
        kGeneratorCount
    };
    enum Buses
    {
        Ac1,
        Ac2,
        AcEss,
        kBusCount
    };
    enum TrArrows
    {
        Tr1,
        Tr2,
        EssTr,
        ApuTr,
        kTrCount
    };
    enum ExternalBoxes
    {
        ExtB,
        ExtA,
        kExternalCount
    };

    ElexAc();
    ~ElexAc() override = default;
    ElexAc(const ElexAc&) = delete;
    ElexAc& operator=(const ElexAc&) = delete;

    void RegisterRevisions() override;
    void Initialise(const DisplayInit& init) override;
    void Update() override;

    static const char* GetSourceRevision();
    static const char* GetHeaderRevision();

    // Geometry of the placement, for the tests.
    const SystemLine& GetLine(int number) const
    {
        return number == kLineCount ? m_statInvLine : m_lines[number - 1];
    }
    gdi::Point GetIdgPoint(int idg, int point) const { return m_idgPoints[idg][point]; }
    gdi::Point GetGalleyPoint() const { return m_galleyPoint; }
    gdi::Point GetEmerGenPoint() const { return m_emerGenPoint; }
    gdi::Point GetShedPoint() const { return m_shedPoint; }
    gdi::Point GetLandRecoveryPoint() const { return m_landRecoveryPoint; }
    Generator& GetGenerator(int box) { return m_generators[box]; }
    SystemBox& GetExternalBox(int box) { return m_externalBoxes[box]; }
    SystemBox& GetStaticInverterBox() { return m_statInvBox; }
    SystemTriangle& GetTrArrow(int arrow) { return m_trArrows[arrow]; }
    SystemTriangle& GetEmerGenArrow() { return m_emerGenArrow; }
    SystemTriangle& GetApuGenArrow() { return m_apuGenArrow; }
    SystemTriangle& GetStatInvArrow() { return m_statInvArrow; }
    ElexBus& GetBus(int bus) { return m_buses[bus]; }

private:
    SystemLine& Line(int number) { return number == kLineCount ? m_statInvLine : m_lines[number - 1]; }
    void DrawGenerator(Generator& box, const SdElecGenerator& generator);
    void DrawExternal(SystemBox& box, SystemTriangle& arrow, bool on);
    void DrawNetwork(const SdElecAcPageData& data);
    void DrawTrArrow(SystemTriangle& arrow, bool green, gdi::ColorRef other);
    void DrawIdg(int index, const SdElecIdg& idg);
    void DrawText(gdi::Point point, const char* text, gdi::ColorRef colour, std::uint16_t flags);

    BaseDisplay* m_surface = nullptr;
    GenericSimSharedMemory* m_record = nullptr;
    const SdElecAcPageData* m_data = nullptr;
    gdi::Point m_galleyPoint;
    gdi::Point m_emerGenPoint;
    gdi::Point m_shedPoint;
    gdi::Point m_landRecoveryPoint;
    double m_apuGenY = 0.0; // percent
    gdi::Point m_idgPoints[2][kIdgPoints];

    SdTitle m_title;
    Generator m_generators[kGeneratorCount];
    SystemLine m_lines[kLineCount - 1];
    ElexBus m_buses[kBusCount];
    SystemTriangle m_emerGenArrow;
    SystemTriangle m_statInvArrow;
    SystemTriangle m_trArrows[kTrCount];
    SystemBox m_externalBoxes[kExternalCount];
    SystemTriangle m_extAArrow;
    SystemTriangle m_extBArrow;
    SystemTriangle m_apuGenArrow;
    SystemBox m_statInvBox;
    SystemLine m_statInvLine; // line 20
};
