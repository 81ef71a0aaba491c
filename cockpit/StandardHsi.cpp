/*
 * Supplies the frame that the navigation pages share: it binds a side's output block, places the
 * wind item and the message line, and feeds both. Initialise must run first, because the wind
 * drawing reads the block pointer kept there. ReadWind and DrawMessage work on the block the
 * caller passes instead. A null block makes each of these steps do nothing.
 */
#include "cockpit/StandardHsi.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/Limiters.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

constexpr int kMessageFlags = 0x14;

// A float of the record truncated towards zero, held within the int range.
int Truncate(float v)
{
    // The test is written in the negative so that NaN, which fails both comparisons, also gives 0;
    // casting it or an out-of-range float to int is undefined. 3.0e9 gives 0, -7.9 gives -7.
    if (!(v > -2.0e9f && v < 2.0e9f)) {
        return 0;
    }
    return static_cast<int>(v);
}

double ValueOrInvalid(float value, std::int32_t invalid)
{
    return invalid != 0 ? StandardHsi::kInvalidValue : static_cast<double>(value);
}

} // namespace

StandardHsi::StandardHsi()
    : m_windItem(DisplayItems::MakeWind()), m_messageLine(DisplayItems::MakeMessageLine())
{
}

StandardHsi::~StandardHsi() = default;

void StandardHsi::Initialise(const DisplayHeadInit& init)
{
    // The side indexes the nd array, so it is held to 0 or 1 before the block's address is taken.
    m_side = ClampInt(0, init.side, 1);
    m_surface = init.surface;
    m_record = init.record;
    m_block = m_record != nullptr ? &m_record->displayOutputs.nd[m_side] : nullptr;

    ItemPlacement wind = PlacementOn(init, 28.0, 11.0, 0.0, 0.0);
    m_windItem->SetPlacement(wind);

    ItemPlacement message = wind;
    message.width = 90.0;
    message.height = 2.0;
    message.x = 30.0;
    message.y = 93.0;
    m_messageLine->SetPlacement(message);
}

void StandardHsi::ReadWind(const NdOutputBlock* block)
{
    if (block == nullptr) {
        return;
    }
    m_pageValues[0] = ValueOrInvalid(block->heading, block->headingInvalid);
    m_pageValues[1] = ValueOrInvalid(block->selectedHeading, block->selectedHeadingInvalid);
    m_pageValues[2] = ValueOrInvalid(block->track, block->trackInvalid);
    m_pageValues[3] = ValueOrInvalid(block->ilsCourse, block->ilsCourseInvalid);
}

// Dereferences m_block unchecked; both callers test it first.
void StandardHsi::FillWind(float referenceDirection, int referenceInvalid)
{
    const NdOutputBlock* b = m_block;
    m_wind.groundSpeed = b->groundSpeed;
    m_wind.groundSpeedInvalid = b->groundSpeedInvalid;
    m_wind.trueAirspeed = b->trueAirspeed;
    m_wind.trueAirspeedInvalid = b->trueAirspeedInvalid;
    m_wind.referenceDirection = referenceDirection;
    m_wind.referenceDirectionInvalid = referenceInvalid;
    m_wind.track = b->track;
    m_wind.trackInvalid = b->trackInvalid;
    m_wind.windSpeed = Truncate(b->windSpeed);
    m_wind.windDirection = Truncate(b->windDirection);
}

void StandardHsi::DrawWind()
{
    if (m_block == nullptr) {
        return;
    }
    FillWind(m_block->heading, m_block->headingInvalid);
    m_windItem->Draw(m_wind);
}

void StandardHsi::DrawWindAt(double referenceDirectionDeg)
{
    if (m_block == nullptr) {
        return;
    }
    // The 0 marks the reference as valid, even while the block's own heading is flagged invalid.
    FillWind(static_cast<float>(referenceDirectionDeg), 0);
    m_windItem->Draw(m_wind);
}

void StandardHsi::DrawMessage(const NdOutputBlock* block)
{
    if (block == nullptr) {
        return;
    }
    // With no flag set nothing is drawn, and nothing is erased either.
    if (block->offsideFmControl != 0) {
        m_messageLine->DrawString("          OFFSIDE FM CNTL          ", kMessageFlags, DisplayColour::White);
    } else if (block->navAccuracyDowngrade != 0) {
        m_messageLine->DrawString("          NAV ACCUR DOWNGRADE      ", kMessageFlags, DisplayColour::Amber);
    } else if (block->gpsPrimaryLost != 0) {
        m_messageLine->DrawString("          GPS PRIMARY LOST         ", kMessageFlags, DisplayColour::Amber);
    }
}
