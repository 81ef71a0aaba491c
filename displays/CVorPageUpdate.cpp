#include "displays/DisplayVor.h"

#include "core/Limiters.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/NdPageLayout.h"

#include <cmath>

void DisplayVor::Update(const NdOutputBlock* block, std::int16_t)
{
    if (block == nullptr || m_surface == nullptr) {
        return;
    }
    DrawWind();
    ReadWind(block);
    const NdRoseVorArea& vor = block->roseVor;

    const double symbols[3] = {GetPageValue(1), GetPageValue(2), GetPageValue(3)};
    const RoseInput rose = NdPage::MakeRoseInput(*block, m_centreX, m_centreY, m_roseRadius, symbols, false,
                                                 block->trackInvalid == 0);
    m_rose.DrawRose(rose);
    m_rose.DrawRangeCircle(2, block->headingInvalid == 0);

    LateralDeviationInput deviation{};
    deviation.deviation = Clamp(-10.0, static_cast<double>(vor.vorDeviation), 10.0);
    deviation.course = vor.vorCourse;
    deviation.heading = block->heading;
    deviation.isVor = 1;
    deviation.deviationValid = vor.vorValid;
    deviation.toFlag = vor.vorStatus;
    deviation.roseRadius = m_roseRadius;
    m_deviation.Draw(deviation);

    NavaidText station{};
    station.colourMode = 2; // white
    CopyTextN(station.ident, vor.vorIdent, sizeof vor.vorIdent);
    station.course = NdPage::Truncate(vor.vorCourse);
    station.frequency = vor.vorFrequency;
    m_station.DrawNavaid(station);

    m_rose.DrawLubberLine();
    m_rose.DrawAircraftSymbol();

    m_map.DrawRadioDataVor(m_surface, GetSide());

    m_map.DrawPointers(NdPage::MakeRosePointerFrame(m_surface, vor.pointers, m_roseRadius, block->heading,
                                                    m_record, m_centreX, m_centreY));
}
