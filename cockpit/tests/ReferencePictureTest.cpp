// One display-sized scene that uses every operation of the drawing surface,
// compared with the committed reference picture. On a mismatch the new picture
// is written into the build folder for a reader to look at; with
// ZZ_UPDATE_REFERENCES=1 it replaces the reference instead.
#include "testsupport/AllocationCounter.h"
#include "testsupport/PictureCheck.h"
#include "testsupport/SurfaceFixture.h"

#include "platform/gdi/Brush.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace colour = DisplayColour;

const char* const kReference = ZZ_SOURCE_DIR "/cockpit/tests/reference/drawing_surface.png";
const char* const kOutputFolder = ZZ_BINARY_DIR "/test-output/cockpit";

class ReferencePicture : public SurfaceFixture
{
protected:
    double Scale() const override { return 337.0 / 800.0; }

    void SetUp() override
    {
        SurfaceFixture::SetUp();
        // A digit drum for 20 pixels per digit, reference 10 and span 1: digit
        // d shows rows 190 - 20 d to 210 - 20 d, so the digits run downwards
        // from 9 (and 0 above it) to 0. And a tape strip of white ticks.
        ASSERT_TRUE(drumBitmap.CreateBitmap(12, 215));
        drumDc.SelectObject(&drumBitmap);
        BaseDisplay drumSurface;
        drumSurface.SetTarget(&drumDc, nullptr);
        drumSurface.SetScale(Scale());
        const int cell = drumSurface.GetLetterHeight(213);
        for (int digit = 0; digit <= 10; ++digit) {
            const char text[2] = {static_cast<char>('0' + digit % 10), '\0'};
            drumSurface.DrawTextAt(2, 200 - 20 * digit - cell / 2, text, colour::Black, colour::Green, 213);
        }
        ASSERT_TRUE(tapeBitmap.CreateBitmap(20, 200));
        tapeDc.SelectObject(&tapeBitmap);
        BaseDisplay tapeSurface;
        tapeSurface.SetTarget(&tapeDc, nullptr);
        for (int y = 0; y < 200; y += 10) {
            tapeSurface.DrawLine({y % 20 == 0 ? 4 : 12, y, 20, y}, 1, colour::White);
        }
    }

    void DrawScene()
    {
        BaseDisplay& s = surface;
        s.FillRect({0, 0, kSize, 40}, colour::Grey);
        s.FillRect({0, 40, kSize, kSize}, colour::Black);

        // Lines: solid widths, dashed colours, square caps, unknown colour.
        s.DrawLine({10, 10, 100, 10}, 1, colour::White);
        s.DrawLine({10, 18, 100, 18}, 3, colour::Cyan);
        s.DrawLine({10, 28, 100, 28}, 6, colour::Amber);
        s.DrawLine({110, 10, 160, 35}, 1, 0x102030);
        s.DrawDashedLine({10, 50, 160, 50}, 0, colour::White);
        s.DrawDashedLine({10, 56, 160, 56}, 0, colour::Yellow);
        s.DrawDashedLine({10, 62, 160, 62}, 0, colour::Blue);
        s.DrawDashedLine({10, 68, 160, 80}, 0, colour::Green);
        s.DrawCappedLine({180, 50, 230, 50}, 3, colour::Green);
        s.DrawCappedLine({180, 60, 230, 70}, 1, colour::Magenta);
        s.DrawCappedLine({180, 78, 230, 78}, 1, colour::Yellow);
        s.DrawCappedLine({240, 50, 240, 80}, 2, colour::Grey);
        s.DrawCappedLine({250, 50, 290, 80}, 1, colour::Amber); // nothing

        // Radials and arrows round a centre.
        const gdi::Point centre{60, 130};
        for (int angle = 0; angle < 360; angle += 30) {
            s.DrawRadial(centre, 40, angle, 1, angle % 90 == 0 ? colour::White : colour::SkyBlue);
        }
        s.DrawArrow(centre, 45, 45.0, 3, colour::Green);
        s.DrawArrow(centre, 45, 200.0, 1, colour::Cyan);
        s.DrawArrow(centre, 45, 300.0, 3, colour::Amber);

        // Shapes and the brushes they leave behind.
        s.DrawRect({120, 95, 170, 125}, 1, colour::White);
        s.FillRect({125, 100, 145, 120}, colour::Magenta);
        s.DrawEllipse({150, 100, 168, 120}, 1, colour::Yellow);
        s.FillRectOutlined({180, 95, 210, 125}, colour::LightGrey);
        s.FillEllipse({220, 95, 260, 125}, colour::Amber);
        s.DrawEllipse({265, 95, 285, 125}, 3, colour::White);
        s.DrawDisc(310, 110, 15, 1, colour::Cyan);

        // Arcs: dial-like, counter-clockwise from the first ray to the second.
        const gdi::Rect dial{120, 135, 220, 235};
        s.DrawEllipseOutline({225, 135, 325, 185}, 1, colour::Grey);
        s.DrawArc(dial, {220, 185}, {120, 185}, 3, colour::White);
        s.DrawArc(dial, {120, 235}, {220, 235}, 1, colour::Green);
        s.DrawDashedArc({130, 145, 210, 225}, {120, 185}, {170, 235}, 0, colour::Amber);
        s.DrawDashedArc({140, 155, 200, 215}, {170, 135}, {220, 185}, 0, colour::Green);
        s.DrawArc({225, 190, 325, 240}, {325, 190}, {225, 190}, 1, colour::Magenta);

        // Strips.
        StripBitmap drum{&drumDc, &drumBitmap, &drumTarget, 10.0, 1.0, 20, true, 20.0, 100.0};
        s.BlitRollingDigit(1290.0, drum);
        drumTarget = {303, 60, 315, 80};
        s.BlitRollingDigit(35.0, drum);
        StripBitmap tape{&tapeDc, &tapeBitmap, &tapeTarget, 0.0, 0.0, 1, true, 0.0, 0.0};
        s.BlitStrip(0.0, tape, 37);

        // Texts in every size code.
        const int codes[] = {140, 160, 193, 200, 213, 240, 266};
        int x = 10;
        for (int code : codes) {
            char text[8];
            std::snprintf(text, sizeof text, "%d", code);
            s.DrawTextAt(x, 240, text, colour::Black, colour::White, code);
            x += s.GetTextWidth(code, text) + 6;
        }
        s.DrawTextCentred({168, 270}, "CENTRED", colour::Grey, colour::Cyan, 160);
        s.DrawTextUnderlined(10, 270, "MENU", colour::Black, colour::Green, 160);
        s.DrawTextTransparent(250, 268, "O ", colour::Green, 213);
        s.DrawRotatedText(300, 250, "N", 213, colour::White, 0.0);
        s.DrawRotatedText(320, 250, "3", 160, colour::White, 30.0);
        s.DrawRotatedText(330, 262, "E", 160, colour::White, 90.0);
        s.DrawRotatedText(280, 280, "W", 213, colour::Cyan, -300.0);

        // Records and numbers.
        const char* celsius = s.CelsiusMarker();
        s.DrawTextRecord({20, 300, "FL350", colour::Black, colour::Green, 0x0016, colour::White});
        s.DrawTextRecord({100, 300, celsius, colour::Black, colour::Green, 0x0010, colour::White});
        s.DrawTextRecord({120, 300, "|", colour::Black, colour::Amber, 0x0020, colour::White});
        s.DrawTextRecord({150, 300, "V/DEV", colour::Black, colour::Magenta, 0x0020, colour::White});
        s.DrawNumberRecord({200, 300, 123.47f, 0, colour::Black, 0x0450, colour::White});
        s.DrawNumberRecord({260, 300, -7.5f, 2, colour::Black, 0x0040, colour::White});
        s.DrawNumberRecord({300, 300, 88.0f, 3, colour::Black, 0x0226, colour::Amber});
        s.DrawNumberRecord({300, 320, 5.0f, 1, colour::Black, 0x0106, colour::Amber}); // nothing
        s.DrawValueOrXXX(60, 320, 0.0f, 1, false, colour::Black, colour::White);
        s.DrawValueOrXXX(140, 320, 42.6f, 0, true, colour::Black, colour::White);
        s.DrawNumberTenths(200, 320, 9.9, true, colour::Black, colour::Cyan);
        s.DrawIntCentred(250, 320, 10668, colour::Black, colour::Magenta, 160);
    }

    gdi::Bitmap drumBitmap, tapeBitmap;
    gdi::DeviceContext drumDc, tapeDc;
    gdi::Rect drumTarget{290, 60, 302, 80};
    gdi::Rect tapeTarget{20, 180, 40, 230};
};

// Pixels whose colour differs from the reference by more than 16 in a channel.
TEST_F(ReferencePicture, scene_of_every_primitive_matches_the_reference)
{
    DrawScene();
    ExpectMatchesReferenceFile(bitmap, dc, kReference, kOutputFolder);
}

TEST_F(ReferencePicture, a_frame_creates_no_drawing_object_and_allocates_nothing)
{
    // Everything a frame needs exists once the surface is set up (the first
    // frame may warm caches of the back end).
    DrawScene();
    AllocationCounter::Start();
    DrawScene();
    EXPECT_EQ(AllocationCounter::Stop(), 0);

    // The counter does see an allocation.
    static int* volatile probe = nullptr;
    AllocationCounter::Start();
    probe = new int[16];
    EXPECT_EQ(AllocationCounter::Stop(), 1);
    delete[] probe;
}

} // namespace
