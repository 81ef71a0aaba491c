#pragma once
// The A320 BLEED page of the system display, built on the A330 BLEED page: three outlet
// triangles, packs in their limit colours, its own pack-valve and ram-air mappings, grey engine
// bleed boxes, the APU label always shown and both pressurised pack-supply ducts always drawn,
// from the A320 BLEED page data.
#include "displays/ecam/DisplayBleed.h"

struct SdA320BleedPageData;

class A320_SdBleed : public DisplayBleed
{
public:
    static constexpr int kOutletTriangleCount = 3;

    A320_SdBleed();
    ~A320_SdBleed() override = default;

    void RegisterRevisions() override;
    void Initialise(const DisplayInit& init) override;
    void Update() override;

    void PlaceOutletTriangles(const DisplayInit& init) override;

    void DrawEngineBox(int side, float temperature, float pressure, std::uint8_t temperatureNormal,
                       std::uint8_t pressureNormal);
    void DrawApu(std::uint8_t shown, int code);
    void DrawRamAir(int code);
    void DrawCrossbleed(const SdA320BleedPageData& data);
    void DrawPackOutlets(const SdA320BleedPageData& data);
    void DrawPacks(const SdA320BleedPageData& data);
    void DrawOutletTriangles(const SdA320BleedPageData& data);
    void DrawPackValves(const SdA320BleedPageData& data);
    void DrawPackValve(int index, int code);

    // The drawing codes of the page's own mappings; unlisted codes give the amber diagonal.
    static int RamAirDrawingCode(int code);
    static int PackValveDrawingCode(int code);

    double GetLeftHpPort() const { return m_leftHpPort; }
    double GetRightHpPort() const { return m_rightHpPort; }

private:
    const SdA320BleedPageData* m_a320Data = nullptr;
    double m_leftHpPort = 0.0; // design units
    double m_rightHpPort = 0.0;
};
