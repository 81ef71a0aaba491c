/*
 * Lays out and draws what the tuned-navaid rose pages have in common. InitialiseRose has to run
 * before any drawing, because the centre and radius used by the later calls are taken from the
 * placed rose. DrawRoseFrame checks the block and the surface, and its false result tells the page
 * that nothing was drawn. DrawCourse and DrawPointers make no such check and add their items to
 * the rose.
 */
#include "displays/RoseNavaidPage.h"

#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/NdPageLayout.h"

void RoseNavaidPage::RegisterItemRevisions()
{
    m_rose.RegisterRevisions();
    m_deviation.RegisterRevisions();
    m_station.RegisterRevisions();
}

void RoseNavaidPage::InitialiseRose(const DisplayHeadInit& init, double stationX)
{
    StandardHsi::Initialise(init);
    m_deviation.SetPlacement(NdPage::Placement(init, 100.0, 100.0, 0.0, 0.0));
    m_rose.SetPlacement(NdPage::Placement(init, 100.0, 100.0, 0.0, 0.0));
    // Read after SetPlacement, since the centre follows from the rose's box.
    m_centreX = m_rose.GetCentreX();
    m_centreY = m_rose.GetCentreY();
    m_roseRadius = m_rose.PercentToPixels(38);
    m_station.SetPlacement(NdPage::Placement(init, 25.0, 12.0, stationX, 0.0));
}

bool RoseNavaidPage::DrawRoseFrame(const NdOutputBlock* block)
{
    if (block == nullptr || m_surface == nullptr) {
        return false;
    }
    DrawWind();
    ReadWind(block);
    const double symbols[3] = {GetPageValue(1), GetPageValue(2), GetPageValue(3)};
    const RoseInput rose = NdPage::MakeRoseInput(*block, m_centreX, m_centreY, m_roseRadius, symbols, false,
                                                 block->trackInvalid == 0);
    m_rose.DrawRose(rose);
    m_rose.DrawRangeCircle(2, block->headingInvalid == 0);
    return true;
}

void RoseNavaidPage::DrawCourse(const NdOutputBlock& block, LateralDeviationInput deviation, int colourMode,
                                const char (&ident)[NdPointerRecord::kIdentSize], double frequency)
{
    // The deviation was passed by value, so filling in heading and radius leaves the caller's copy
    // alone.
    deviation.heading = block.heading;
    deviation.roseRadius = m_roseRadius;
    m_deviation.Draw(deviation);

    NavaidText station{};
    station.colourMode = colourMode;
    CopyTextN(station.ident, ident, NdPointerRecord::kIdentSize);
    // The fraction is dropped, 123.9 becoming 123, and a NaN course becomes 0.
    station.course = NdPage::Truncate(deviation.course);
    station.frequency = frequency;
    m_station.DrawNavaid(station);

    m_rose.DrawLubberLine();
    m_rose.DrawAircraftSymbol();
}

void RoseNavaidPage::DrawPointers(const NdOutputBlock& block, const NdPointerRecord (&pointers)[2])
{
    m_map.DrawPointers(NdPage::MakeRosePointerFrame(m_surface, pointers, m_roseRadius, block.heading,
                                                    m_record, m_centreX, m_centreY));
}
