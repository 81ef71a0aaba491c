/*
 * Places and draws the fuel-on-board line. OnPlaced turns fixed percentages of the item box into
 * three pixel points, and Draw works from those stored points, so the item has to be placed first;
 * without a surface nothing is drawn.
 */
#include "displays/a320/A320Fob.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/DisplayLine.h"
#include "cockpit/NumberRecord.h"
#include "cockpit/TextRecord.h"
#include "core/RevisionRegistry.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0023 KW-P-0023 A320Fob.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 KW-P-0001-02 A320Fob.h $Revision: 1.1 $";

} // namespace

A320Fob::A320Fob() = default;

A320Fob::~A320Fob() = default;

void A320Fob::RegisterRevisions()
{
    AddRevision(kSourceRevision);
    AddRevision(kHeaderRevision);
}

void A320Fob::OnPlaced()
{
    ToPixel(0.0, 10.0, m_label);
    ToPixel(35.0, 10.0, m_value);
    ToPixel(75.0, 22.0, m_unit);
    ComputeRect();
}

void A320Fob::Draw(float value, std::int32_t status, std::uint8_t pounds)
{
    if (m_surface == nullptr) {
        return;
    }
    m_surface->DrawTextRecord(TextOnBlack(m_label, "FOB :", DisplayColour::White, TextRecord::kSize213));

    // Status 4 keeps the label's white.
    m_surface->DrawNumberRecord(
        NumberOnBlack(m_value, value, status == 4 ? 4 : 0, NumberRecord::kSize213, DisplayColour::White));

    if (status == 1) {
        const int x = m_value.x - ScaleLength(5);
        const int top = m_value.y - ScaleLength(2);
        const int bottom = top + ScaleLength(35);
        m_surface->DrawLine({x, top, x, bottom}, 1, DisplayColour::Amber);
        m_surface->DrawLine({x, bottom, m_value.x + ScaleLength(90), bottom}, 1, DisplayColour::Amber);
    }

    m_surface->DrawTextRecord(
        TextOnBlack(m_unit, pounds != 0 ? "LBS" : "KG", DisplayColour::Cyan, TextRecord::kSize160));
}
