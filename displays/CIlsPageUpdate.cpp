#include "displays/DisplayIls.h"

#include "core/Limiters.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/NdPageLayout.h"

void DisplayIls::Update(const NdOutputBlock* block, std::int16_t)
{
    if (block == nullptr || m_surface == nullptr) {
        return;
    }
    DrawWind();
    ReadWind(block);
    const NdRoseIlsArea& ils = block->roseIls;

    const double symbols[3] = {GetPageValue(1), GetPageValue(2), GetPageValue(3)};
    const RoseInput rose = NdPage::MakeRoseInput(*block, m_centreX, m_centreY, m_roseRadius, symbols, false,
                                                 block->trackInvalid == 0);
    m_rose.DrawRose(rose);
    m_rose.DrawRangeCircle(2, block->headingInvalid == 0);

    LateralDeviationInput deviation{};
    deviation.deviation = Clamp(-1.6, ils.locDeviation, 1.6);
    deviation.course = ils.ilsCourseFloat;
    deviation.heading = block->heading;
    deviation.isVor = 0;
    deviation.deviationValid = ils.ilsValid;
    deviation.toFlag = 0;
    deviation.roseRadius = m_roseRadius;
    m_deviation.Draw(deviation);

    NavaidText station{};
    station.colourMode = 1; // magenta
    CopyTextN(station.ident, ils.ilsIdent, sizeof ils.ilsIdent);
    station.course = NdPage::Truncate(ils.ilsCourseFloat);
    station.frequency = ils.ilsValue;
    m_station.DrawNavaid(station);

    m_rose.DrawLubberLine();
    m_rose.DrawAircraftSymbol();

    m_glideSlope.DrawScaleAndPointerIf(ils.glideDeviation, ils.ilsValid != 0);

    m_map.DrawRadioDataIls(m_surface, GetSide());

    m_map.DrawPointers(NdPage::MakeRosePointerFrame(m_surface, ils.pointers, m_roseRadius, block->heading,
                                                    m_record, m_centreX, m_centreY));
}
