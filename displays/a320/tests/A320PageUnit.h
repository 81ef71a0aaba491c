#pragma once
// The scripted SD unit fixture for the A320 cabin pages (CAB PRESS, COND,
// CRUISE, DOOR/OXY and WHEEL), with the trainer's registration, their own
// permanent data and their reference pictures. A test writes the page data,
// shows a page code (one "PLEASE WAIT" draw, then the page) and looks at what
// is drawn.
#include "displays/DisplayItemsRegistration.h"
#include "displays/ecam/tests/ScriptedSystemDisplay.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"
#include "testsupport/AllocationCounter.h"
#include "testsupport/PictureCheck.h"
#include "core/RevisionRegistry.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/a320/A320_Cond.h"
#include "displays/a320/A320_Crz.h"
#include "displays/a320/A320_Doors.h"
#include "displays/a320/A320_Press.h"
#include "displays/a320/A320_SdWheel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace a320test {

namespace colour = DisplayColour;

class A320PageUnit : public ScriptedSystemDisplay
{
protected:
    void RegisterPages() override { RegisterDisplayItems(); }
    void FillPermanentData(SdPermanentData& p) override
    {
        p.totalAirTemperature = 15.0f;
        p.outsideAirTemperature = -45.0f;
        p.grossWeight = 64000.0f;
        p.centreOfGravity = 27.5f;
        p.utcHours = 14;
        p.utcMinutes = 35;
    }
    const char* Library() const override { return "a320"; }

    template <typename Data> Data& PageData() { return *reinterpret_cast<Data*>(block->pageData); }

    // The picture, and a second draw of the same data gives the same picture.
    void ExpectPictureTwice(const char* name)
    {
        ExpectPicture(name);
        ExpectedPicture first;
        ASSERT_TRUE(first.dc.BitBlt(0, 0, kSize, kSize, &dc, 0, 0));
        Redraw();
        EXPECT_EQ(CountDifferences(dc, first.dc, kSize, kSize), 0) << name;
    }

    // Whether every pixel of a colour in the expected drawing has that colour in
    // the picture; nothing of the colour expected is no match.
    bool ContainsExpected(gdi::ColorRef c) { return Contains(expected, c); }

    using ScriptedSystemDisplay::ShowsText;
    bool ShowsText(gdi::Point p, const char* text, gdi::ColorRef c, std::uint16_t flags)
    {
        return ShowsText(p.x, p.y, text, c, flags);
    }

    // n design units at the scale, truncated.
    static int Units(double n) { return static_cast<int>(n * kScale); }
};

} // namespace a320test
