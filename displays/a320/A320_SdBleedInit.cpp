// The A320 BLEED page: placement, by the A330 page's steps with its own outlet triangles.
#include "displays/a320/A320_SdBleed.h"

#include "core/record/GenericSimSharedMemory.h"
#include "displays/ecam/SdPageSetup.h"

void A320_SdBleed::Initialise(const DisplayInit& init)
{
    m_surface = init.surface;
    m_record = init.record;
    m_data = nullptr;
    m_a320Data = m_record != nullptr ? &m_record->displayOutputs.sd.a320BleedPage : nullptr;
    m_scale = init.scale;
    m_left = init.left;
    m_top = init.top;

    m_hpPortHalfSpacing = 80.0;
    m_leftHpPort = 400.0 - m_hpPortHalfSpacing;
    m_rightHpPort = 400.0 + m_hpPortHalfSpacing;
    m_hpLabelPoints[0] = DesignPoint(static_cast<int>(m_leftHpPort), 660);
    m_hpLabelPoints[1] = DesignPoint(static_cast<int>(m_rightHpPort), 660);
    m_ipLabelPoints[0] = DesignPoint(160, 660);
    m_ipLabelPoints[1] = DesignPoint(640, 660);
    m_engineNumberPoints[0] = DesignPoint(260, 550);
    m_engineNumberPoints[1] = DesignPoint(540, 550);

    PlaceTitle(init);
    PlaceEngineValves(init);
    PlaceEngineBoxes(init);
    PlaceCrossbleed(init);
    PlacePackValves(init);
    PlaceEngineDucts(init);
    PlaceEnginePackSupply(init);
    PlaceApuValve(init);
    PlaceApuDuct(init);
    PlacePacks(init);
    PlacePackOutlets(init);
    PlaceOutletTriangles(init);
    PlaceGroundConnection(init);
    PlacePackSupply(init);
    PlaceRamAir(init);
    PlaceLabelsAndAntiIce(init);
}

void A320_SdBleed::PlaceOutletTriangles(const DisplayInit& init)
{
    constexpr double kX[kOutletTriangleCount] = {28.5, 50.0 - 1.5, 70.0 - 1.5};
    for (int k = 0; k < kOutletTriangleCount; ++k) {
        m_outletTriangles[k].SetPlacement(SdPageSetup::Place(init, 3.0, 3.0, kX[k], 2.0));
        m_outletTriangles[k].SetDirection(SystemTriangle::kOutlineUp);
    }
}
