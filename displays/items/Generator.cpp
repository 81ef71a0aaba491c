/*
 * Configures a SystemBox with three value rows and passes it values or an "OFF" text to draw. One
 * of the initialise methods has to run before drawing, because Draw hands over only values and
 * colours, while title, units and columns come from the layout given to Setup.
 */
#include "displays/items/Generator.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1102 Generator.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1102 Generator.h $Revision: 1.1 $";

} // namespace

Generator::Generator() : SystemBox(kSourceRevision, kHeaderRevision) {}

void Generator::Initialise(const char* title)
{
    InitialiseWithFont(title, m_fontSize);
}

void Generator::InitialiseWithFont(const char* title, int fontSize)
{
    SystemBoxLayout layout;
    layout.fontSize = fontSize;
    layout.valueColumn = 25.0;
    layout.unitColumn = 65.0;
    layout.title = title;
    layout.lineCode = 2;
    layout.unitColour = DisplayColour::Cyan;
    // The units belong to rows 0, 1 and 2 in this order, so GeneratorValues must be filled to
    // match.
    layout.unit1 = "%";
    layout.unit2 = "V";
    layout.unit3 = "Hz";
    Setup(layout);
}

void Generator::Draw(const GeneratorValues& values)
{
    SystemBoxValues rows;
    for (int i = 0; i < 3; ++i) {
        rows.rows[i].value = values.rows[i].value;
        rows.rows[i].colour = values.rows[i].colour;
    }
    DrawValuesTitled(static_cast<gdi::ColorRef>(values.titleColour),
                     static_cast<gdi::ColorRef>(values.frameColour), rows);
}

void Generator::DrawOff()
{
    DrawTitleAndText("OFF", DisplayColour::Amber);
}

void Generator::DrawOffNumbered(bool numberValid, int index)
{
    DrawTitleAndText("OFF", DisplayColour::White);
    // This follows the white call so that amber is the title colour that remains.
    DrawTitleDefaultFont(DisplayColour::Amber);
    // An index of 0 shows "1" and 1 shows "2"; other values leave the title without a number.
    if (m_surface == nullptr || (index != 0 && index != 1)) {
        return;
    }
    const gdi::Point point{m_titlePoint.x + ScaleLength(25), m_titlePoint.y};
    m_surface->DrawText(point, index == 0 ? "1" : "2", DisplayColour::Black,
                        numberValid ? DisplayColour::White : DisplayColour::Amber, 213);
}
