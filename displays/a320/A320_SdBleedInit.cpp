// The A320 BLEED page: placement, by the A330 page's steps with its own outlet triangles.
#include "displays/a320/A320_SdBleed.h"

#include "core/record/GenericSimSharedMemory.h"
#include "displays/ecam/SdPageSetup.h"

// Clears the inherited data pointer and takes the A320 page data instead, or null without a
// record, before the inherited SetUp runs.
void A320_SdBleed::Initialise(const DisplayInit& init)
{
    m_data = nullptr;
    m_a320Data = init.record != nullptr ? &init.record->displayOutputs.sd.a320BleedPage : nullptr;
    SetUp(init);
    // The two ports lie symmetrically about 400: a half spacing of 100 would give 300 and 500.
    m_leftHpPort = 400.0 - m_hpPortHalfSpacing;
    m_rightHpPort = 400.0 + m_hpPortHalfSpacing;
}

void A320_SdBleed::PlaceOutletTriangles(const DisplayInit& init)
{
    // The positions come to 28.5, 48.5 and 68.5, so the triangles are 20 apart; the 1.5 taken off
    // is half their width of 3.0.
    constexpr double kX[kOutletTriangleCount] = {28.5, 50.0 - 1.5, 70.0 - 1.5};
    for (int k = 0; k < kOutletTriangleCount; ++k) {
        m_outletTriangles[k].SetPlacement(SdPageSetup::Place(init, 3.0, 3.0, kX[k], 2.0));
        m_outletTriangles[k].SetDirection(SystemTriangle::kOutlineUp);
    }
}
