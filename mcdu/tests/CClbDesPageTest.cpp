// The fields that the PERF CLB, CRZ, DES, APPR and GO AROUND pages share.
#include "mcdu/pages/CClbDesPage.h"
#include "McduPageFixture.h"
#include "core/Units.h"
#include "fmc/CPerformanceManager.h"

namespace {

// Exercises the drawing helpers shared by the performance pages without a page manager: the test
// class binds the page to a record, a plan and a performance manager, calls one helper at a time
// and reads the screen back. SetSec() opens the protected switch between the active and the
// secondary copy. SetUp blanks the screen once, and what one helper draws stays until another
// overwrites it, so the order of calls within a test matters.
class ClbDesUnderTest : public BoundPage<CClbDesPage>
{
public:
    ClbDesUnderTest() : BoundPage("clb-des.cpp", "clb-des.h") {}
    void SetSec(bool sec) { m_sec = sec; }
};

class ClbDesPageTest : public McduPageFixture
{
protected:
    void SetUp() override
    {
        McduPageFixture::SetUp();
        ASSERT_TRUE(clbDes.Bind(record.get(), plan.block.get(), plan.route.get(), &performance));
        // Blank lines are part of what the tests expect, and no page manager clears the screen
        // here.
        std::memset(static_cast<void*>(&Screen()), 0, McduScreenBlock::kClearedSize);
    }
    std::string Dump(int index) { return mcdu_test::McduScreenLines(Screen())[index]; }
    std::string Shown(int index) { return Dump(index).substr(0, 24); }

    ClbDesUnderTest clbDes;
    CPerformanceManager performance;
};

TEST_F(ClbDesPageTest, the_sec_copy_never_shows_activate)
{
    clbDes.SetSec(true);
    clbDes.DrawActivateApprPhase();
    clbDes.DrawConfirmApprPhase();
    EXPECT_EQ(Shown(11), std::string(24, ' '));
    EXPECT_EQ(Shown(12), std::string(24, ' '));

    clbDes.SetSec(false);
    clbDes.DrawActivateApprPhase();
    EXPECT_EQ(Dump(11).substr(0, 8), "ACTIVATE");
    EXPECT_EQ(Dump(11).substr(25, 8), "cccccccc");
    EXPECT_EQ(Dump(12)[0], '\x7b');
    EXPECT_EQ(Shown(12).substr(1, 10), "APPR PHASE");
    clbDes.DrawConfirmApprPhase();
    EXPECT_EQ(Shown(12).substr(0, 19), "*CONFIRM APPR PHASE");
    EXPECT_EQ(Dump(12).substr(25, 19), std::string(19, 'A'));
}

TEST_F(ClbDesPageTest, managed_speed_shows_the_mach_alone_without_a_speed)
{
    clbDes.DrawManagedSpeed(false, 0.0, 0.0);
    EXPECT_EQ(Shown(6).substr(0, 5), " . 0 ");
    EXPECT_EQ(Shown(5).substr(0, 7), "MANAGED");
    // The speed is stored in metres per second. The small addition keeps it just above 300 kt, so
    // the conversion back cannot end at 299.
    clbDes.DrawManagedSpeed(true, 300.0 / Units::kKnotsPerMpsLegacy + 0.001, 0.78);
    EXPECT_EQ(Shown(6).substr(0, 8), "*300/.78");
    EXPECT_EQ(Dump(6).substr(25, 8), "Accccccc");
}

TEST_F(ClbDesPageTest, preselected_values_above_399_are_mach_numbers)
{
    const struct
    {
        FmcPresetEntry preset;
        const char* shown;
    } cases[] = {{{true, 399}, "399 "}, {{true, 400}, ".40 "}, {{true, 785}, ".78 "}, {{false, 0}, "*[ ]"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        clbDes.DrawPreselectedSpeed(c.preset);
        EXPECT_EQ(Shown(8).substr(0, 4), c.shown);
    }
}

TEST_F(ClbDesPageTest, prediction_lines_need_a_time_and_a_distance)
{
    // The first call has a time but hardly a distance, the second a distance but no time; both
    // must leave their line blank.
    clbDes.DrawPredictionLine(2, 0.5, 3600);
    clbDes.DrawPredictionLine(3, 5000.0, 0);
    EXPECT_EQ(Shown(6), std::string(24, ' '));
    EXPECT_EQ(Shown(8), std::string(24, ' '));
    // 13 hours and 5 minutes in seconds give 1305. 37030 m is 10 m short of 20 NM and so shows 19.
    clbDes.DrawPredictionLine(2, 37030.0, 3600 * 13 + 60 * 5);
    EXPECT_EQ(Shown(6).substr(11, 4), "1305");
    EXPECT_EQ(Shown(6).substr(20, 3), " 19") << "just under 20 NM, truncated";
}

TEST_F(ClbDesPageTest, a_refused_prediction_clears_the_record)
{
    // The record starts with values other than zero, so the clearing can be seen. The first call
    // is refused for its argument of 0.5, the second for the 0.5 in the record.
    PerfPrediction prediction{150.0, 12345.0, 99};
    clbDes.GetPrediction(0.5, prediction);
    EXPECT_EQ(prediction.distance, 0.0);
    EXPECT_EQ(prediction.utc, 0);
    prediction = {0.5, 12345.0, 99};
    clbDes.GetPrediction(3000.0, prediction);
    EXPECT_EQ(prediction.utc, 0);
}

TEST_F(ClbDesPageTest, destination_time_and_efob)
{
    clbDes.DrawDestinationUtc();
    EXPECT_EQ(Shown(2).substr(10, 5), "     ") << "no end waypoint";
    record->options.weightsInKilograms = 1;
    plan.block->DestinationEfob = 12345.0;
    clbDes.DrawEfob();
    // The fuel is shown in thousands with one decimal: 12345 kg gives 12.3, and 9500 kg gets a
    // leading blank to keep four columns.
    EXPECT_EQ(Shown(2).substr(20, 4), "12.3") << "ten tonnes and more fit the line";
    EXPECT_EQ(Shown(1).substr(20, 4), "EFOB");
    plan.block->DestinationEfob = 9500.0;
    clbDes.DrawEfob();
    EXPECT_EQ(Shown(2).substr(20, 4), " 9.5");
    // The stored fuel stays in kilograms and the option changes the display alone: 9500 kg is
    // about 20944 lb, shown as 20.9.
    record->options.weightsInKilograms = 0;
    clbDes.DrawEfob();
    EXPECT_EQ(Shown(2).substr(20, 4), "20.9");
}

} // namespace
