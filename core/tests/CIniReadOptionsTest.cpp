/*
 * Checks how an option file is read into the shared record and which defaults and warnings follow
 * when parts of it are missing or malformed. The tests start from one complete text, alter a
 * single line, write it to a scratch folder and read it through a reader attached to the record.
 * Values are then checked in the options block, and warnings in the feed block that the reader
 * reports to. Fields are preset to odd values beforehand, so that a field left alone can be told
 * from one that was given a default.
 */
#include "core/CIniRead.h"

#include "core/record/GenericSimSharedMemory.h"
#include "platform/FakeClock.h"

#include "testsupport/ScratchFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// An option file with every option present: reading it raises no warning.
const std::string kComplete = "[MAIN_OPTIONS]\n"
                              "UNITS = KG\n"
                              "PIC = CAPTAIN\n"
                              "FULL_UPDATE = True\n"
                              "STNDBY_SMOOTH = False\n"
                              "INIT_ENG = True\n"
                              "AUTO_RUDDER = true\n"
                              "[JOY_STICK]\n"
                              "PITCH_SENS = 1.5\n"
                              "PITCH_DB = 0.1\n"
                              "ROLL_SENS = 2.5\n"
                              "ROLL_DB = 0.2\n"
                              "YAW_SENS = 3.5\n"
                              "YAW_DB = 0.3\n"
                              "TLR_SENS = 4.5\n"
                              "TLR_DB = 0.4\n"
                              "THRUST_SENS = 5.5\n"
                              "THRUST_DB = 0.5\n"
                              "AP_BUTTON = 4\n"
                              "AT_BUTTON = 5\n"
                              "PTT_BUTTON = 6\n"
                              "BRAKE_BUTTON = 7\n"
                              "THRUST_REV_BUTTON = 264\n"
                              "THRUST_LEVER_L = SLDR_1\n"
                              "THRUST_LEVER_R = SLDR_2\n"
                              "[OPTIONS]\n"
                              "IterationRate = 60\n"
                              "ENGINE = GE_CF6\n"
                              "AIRCRAFT = A330_200\n"
                              "CALL_OUT_500 = True\n"
                              "CALL_OUT_10 = TRUE\n"
                              "GPWS_SINK_RATE = -2500.0\n"
                              "GPWS_GLIDE_SLOPE = 150\n"
                              "EWD_A330 = True\n"
                              "SD_A330_FUEL = false\n"
                              "INIT_PAGE_3 = TRUE\n";

// Changes the first occurrence only, and returns the text unchanged when the searched part is
// absent. A misspelt search text therefore does not fail here but makes the case read the complete
// file.
std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Gives each test its own folder, record and clock, so no option or warning carries over from one
// test to the next. Within a test the record persists across reads, and several cases rely on
// that.
class CIniReadOptionsTest : public ::testing::Test
{
protected:
    // Warnings and messages go through a feed pointer shared by the whole process, so it has to
    // point into this record before any reader runs.
    void SetUp() override { ViewInitialise::SetFeedBlock(&Feed()); }
    // Runs before the members are destroyed, so the shared pointer is cleared while the record
    // still exists.
    void TearDown() override { ViewInitialise::SetFeedBlock(nullptr); }

    InitProgressFeed& Feed() { return m_record->initViewer.feed; }
    OptionsArea& Options() { return m_record->options; }

    // Reads the option file into the record; returns the number of warnings.
    int Read(const std::string& content)
    {
        const std::string path = m_folder.Write("options.ini", content);
        // The counter sits in the record and would otherwise add up over the repeated reads of a
        // loop.
        Feed().errorCount = 0;
        CIniRead reader(m_record.get(), path);
        // A read with warnings still succeeds; it fails without a record or without a file.
        EXPECT_TRUE(reader.ReadOptionFile(0));
        return Feed().errorCount;
    }

    ScratchFolder m_folder;
    std::unique_ptr<GenericSimSharedMemory> m_record = std::make_unique<GenericSimSharedMemory>();
    FakeClock m_clock;
    // Declared after the clock it refers to, so it is destroyed first and the clock outlives its
    // use.
    ScopedClock m_useClock{m_clock};
};

TEST_F(CIniReadOptionsTest, a_complete_option_file_fills_the_options_block)
{
    // Stops the test at the first warning, since the field checks below would then mislead; the
    // text of the problem is printed with the failure.
    ASSERT_EQ(Read(kComplete), 0) << Feed().errorProblem;
    const OptionsArea& o = Options();
    // One key fills two places, the frame control block and the copy in the options block.
    EXPECT_EQ(m_record->frameControl.iterationRate, 60);
    EXPECT_EQ(o.frameRateCopy, 60);
    EXPECT_EQ(o.weightsInKilograms, 1);
    EXPECT_EQ(o.pilotInCommand, 0);
    EXPECT_EQ(o.fullGraphicUpdate, 1);
    EXPECT_EQ(o.smoothStandbyUpdate, 0);
    EXPECT_EQ(o.initEntryAfterEngineStart, 1);
    EXPECT_EQ(o.autoRudder, 1);
    EXPECT_DOUBLE_EQ(o.pitchSensitivity, 1.5);
    EXPECT_DOUBLE_EQ(o.pitchDeadBand, 0.1);
    EXPECT_DOUBLE_EQ(o.rollSensitivity, 2.5);
    EXPECT_DOUBLE_EQ(o.rollDeadBand, 0.2);
    EXPECT_DOUBLE_EQ(o.yawSensitivity, 3.5);
    EXPECT_DOUBLE_EQ(o.yawDeadBand, 0.3);
    EXPECT_DOUBLE_EQ(o.tillerSensitivity, 4.5);
    EXPECT_DOUBLE_EQ(o.tillerDeadBand, 0.4);
    EXPECT_DOUBLE_EQ(o.thrustSensitivity, 5.5);
    EXPECT_DOUBLE_EQ(o.thrustDeadBand, 0.5);
    EXPECT_EQ(o.apDisconnectButton, 4);
    EXPECT_EQ(o.athrDisconnectButton, 5);
    EXPECT_EQ(o.pushToTalkButton, 6);
    EXPECT_EQ(o.brakeButton, 7);
    // 264 = 256 + 8, and the part above one byte is lost.
    EXPECT_EQ(o.thrustReverseButton, 8) << "the low byte of the button number";
    // The lever choice is stored as three flags per lever, of which one is set: SLDR_1 sets slider
    // 1 on the left and SLDR_2 sets slider 2 on the right.
    EXPECT_EQ(o.leftLeverZAxis, 0);
    EXPECT_EQ(o.leftLeverSlider1, 1);
    EXPECT_EQ(o.leftLeverSlider2, 0);
    EXPECT_EQ(o.rightLeverZAxis, 0);
    EXPECT_EQ(o.rightLeverSlider1, 0);
    EXPECT_EQ(o.rightLeverSlider2, 1);
    EXPECT_EQ(o.engineType, 1);
    // The same type codes appear in the inertia table, where 8 is also the A330-200.
    EXPECT_EQ(o.aircraftType, 8);
    // The index runs from the highest callout to the lowest, with 500 ft at 0 and 10 ft at 9. The
    // callouts in between are not in the file and stay off without a warning.
    EXPECT_EQ(o.radioAltitudeCallouts[0], 1) << "500 ft";
    EXPECT_EQ(o.radioAltitudeCallouts[9], 1) << "10 ft";
    for (int i = 1; i < 9; ++i) {
        EXPECT_EQ(o.radioAltitudeCallouts[i], 0) << i;
    }
    EXPECT_DOUBLE_EQ(o.gpwsSinkRate, -2500.0);
    // From here to the flaps limit the file has no entry, so these are built-in defaults, taken
    // silently.
    EXPECT_DOUBLE_EQ(o.gpwsPullUp, -4000.0);
    EXPECT_DOUBLE_EQ(o.gpwsThirdThreshold, -2000.0);
    EXPECT_DOUBLE_EQ(o.gpwsDontSink, -500.0);
    EXPECT_DOUBLE_EQ(o.gpwsTooLowGear, 700.0);
    EXPECT_DOUBLE_EQ(o.gpwsTooLowFlaps, 1000.0);
    EXPECT_DOUBLE_EQ(o.gpwsGlideSlope, 150.0);
    EXPECT_EQ(o.a330Ewd, 1);
    EXPECT_EQ(o.a330FuelSdPage, 0);
    EXPECT_EQ(o.initPage3, 1);
    EXPECT_STREQ(Feed().message, ("Reading Option File ... " + m_folder.Path("options.ini")).c_str());
}

TEST_F(CIniReadOptionsTest, missing_options_take_their_defaults_with_their_warnings)
{
    struct Case
    {
        const char* line;
        const char* problem;
        const char* consequence;
    };
    // Each line carries its newline, so replacing it with an empty text removes the key completely
    // and does not leave a key without a value.
    const Case cases[] = {
        {"IterationRate = 60\n", "Iteration rate not specified", "Default value used, if required"},
        {"UNITS = KG\n", "units kg or lbs specified", "Defaulted to kg"},
        {"PIC = CAPTAIN\n", "Pilot In Command not specified", "Default to Captain"},
        {"FULL_UPDATE = True\n", "Full graphic Update option not present",
         "Default to slower rate screen updates"},
        {"STNDBY_SMOOTH = False\n", "Smooth graphic update for Stndby Instr.option not present",
         "Default to slower rate Stndby updates"},
        {"INIT_ENG = True\n", "Allow MCDU INIT entry after engine start option not present",
         "Default to allow MCDU INIT entry after engine start"},
        {"ENGINE = GE_CF6\n", "No engine specified in options file", "Using generic engine model"},
        {"AIRCRAFT = A330_200\n", "No aircraft specified in options file", "Using A320 model"},
    };
    for (const Case& c : cases) {
        Options().pilotInCommand = 1;
        Options().frameRateCopy = 33;
        // Exactly one warning must appear: the removed key is reported, and its absence has no
        // effect on how the other keys are read.
        EXPECT_EQ(Read(Replace(kComplete, c.line, "")), 1) << c.line;
        EXPECT_STREQ(Feed().errorProblem, c.problem);
        EXPECT_STREQ(Feed().errorConsequence, c.consequence);
        EXPECT_NE(std::string(Feed().errorWhatToCheck).find("not found under Title"), std::string::npos);
    }
    // The defaults of the warned options, each checked after its own removal.
    Options().frameRateCopy = 33;
    Read(Replace(kComplete, "IterationRate = 60\n", ""));
    EXPECT_EQ(m_record->frameControl.iterationRate, 0);
    EXPECT_EQ(Options().frameRateCopy, 33) << "the copy is kept";
    Read(Replace(kComplete, "UNITS = KG\n", ""));
    EXPECT_EQ(Options().weightsInKilograms, 1);
    Options().pilotInCommand = 1;
    Read(Replace(kComplete, "PIC = CAPTAIN\n", ""));
    EXPECT_EQ(Options().pilotInCommand, 1);
    Read(Replace(kComplete, "INIT_ENG = True\n", ""));
    EXPECT_EQ(Options().initEntryAfterEngineStart, 1);
    Read(Replace(kComplete, "ENGINE = GE_CF6\n", ""));
    // The engine and aircraft fields had 1 and 8 from the reads before, so 3 and 10 show that the
    // defaults are really written.
    EXPECT_EQ(Options().engineType, 3);
    Read(Replace(kComplete, "AIRCRAFT = A330_200\n", ""));
    EXPECT_EQ(Options().aircraftType, 10);
}

TEST_F(CIniReadOptionsTest, option_values_follow_their_rules)
{
    struct Case
    {
        const char* from;
        const char* to;
        int warnings;
        // A check on the options block, because each row looks at a different field or at two
        // fields together.
        std::function<bool(const OptionsArea&)> holds;
        const char* what;
    };
    // Unknown texts leave the preset 7 in place, as with B777 or pilot. Lever names are compared
    // with their case, so sldr_1 falls back to the Z axis, though a blank inside the name does no
    // harm. Two rules exist for true texts: flags such as FULL_UPDATE look for True or true
    // anywhere, whereas callouts also accept TRUE but refuse a long text.
    const Case cases[] = {
        {"INIT_ENG = True", "INIT_ENG = no", 0,
         [](const OptionsArea& o) { return o.initEntryAfterEngineStart == 0; }, "INIT_ENG no"},
        {"UNITS = KG", "UNITS = lb", 0, [](const OptionsArea& o) { return o.weightsInKilograms == 0; },
         "UNITS lb"},
        {"UNITS = KG", "UNITS = Kilograms", 0, [](const OptionsArea& o) { return o.weightsInKilograms == 1; },
         "UNITS Kilograms"},
        {"PIC = CAPTAIN", "PIC = first officer", 0,
         [](const OptionsArea& o) { return o.pilotInCommand == 1; }, "PIC first officer"},
        {"PIC = CAPTAIN", "PIC = Right seat", 0, [](const OptionsArea& o) { return o.pilotInCommand == 1; },
         "PIC right"},
        {"PIC = CAPTAIN", "PIC = pilot", 0, [](const OptionsArea& o) { return o.pilotInCommand == 7; },
         "PIC pilot"},
        {"AIRCRAFT = A330_200", "AIRCRAFT = a330-200", 0,
         [](const OptionsArea& o) { return o.aircraftType == 9; }, "a330-200"},
        {"AIRCRAFT = A330_200", "AIRCRAFT = A340_200", 0,
         [](const OptionsArea& o) { return o.aircraftType == 5; }, "A340_200"},
        {"AIRCRAFT = A330_200", "AIRCRAFT = A318", 0,
         [](const OptionsArea& o) { return o.aircraftType == 14; }, "A318"},
        {"AIRCRAFT = A330_200", "AIRCRAFT = B777", 0,
         [](const OptionsArea& o) { return o.aircraftType == 7; }, "unknown aircraft"},
        {"ENGINE = GE_CF6", "ENGINE = rr_trent_700", 0,
         [](const OptionsArea& o) { return o.engineType == 0; }, "trent"},
        {"ENGINE = GE_CF6", "ENGINE = GE_CFM56", 0, [](const OptionsArea& o) { return o.engineType == 5; },
         "CFM56"},
        {"PITCH_SENS = 1.5", "PITCH_SENS = 5", 0,
         [](const OptionsArea& o) { return o.pitchSensitivity == -1.0; }, "one-character number refused"},
        {"PITCH_SENS = 1.5", "PITCH_SENS = 5.0", 0,
         [](const OptionsArea& o) { return o.pitchSensitivity == 5.0; }, "5.0"},
        {"THRUST_LEVER_L = SLDR_1", "THRUST_LEVER_L = sldr_1", 0,
         [](const OptionsArea& o) { return o.leftLeverZAxis == 1 && o.leftLeverSlider1 == 0; }, "sldr_1"},
        {"THRUST_LEVER_L = SLDR_1", "THRUST_LEVER_L = SLDR _1", 0,
         [](const OptionsArea& o) { return o.leftLeverZAxis == 0 && o.leftLeverSlider1 == 1; }, "SLDR _1"},
        {"THRUST_LEVER_R = SLDR_2", "", 0,
         [](const OptionsArea& o) { return o.rightLeverZAxis == 1 && o.rightLeverSlider2 == 0; },
         "no right lever"},
        {"CALL_OUT_500 = True", "CALL_OUT_100 = TRUE", 0,
         [](const OptionsArea& o) {
             // Index 4 is the 100 ft callout. The 500 ft entry must be off at the same time,
             // because its line was the one replaced and the previous row had switched it on.
             return o.radioAltitudeCallouts[4] == 1 && o.radioAltitudeCallouts[0] == 0;
         },
         "CALL_OUT_100"},
        {"CALL_OUT_500 = True", "CALL_OUT_500 = True, of course", 0,
         [](const OptionsArea& o) { return o.radioAltitudeCallouts[0] == 0; }, "long true text"},
        {"FULL_UPDATE = True", "FULL_UPDATE = TRUE", 0,
         [](const OptionsArea& o) { return o.fullGraphicUpdate == 0; }, "flags take True or true only"},
        {"FULL_UPDATE = True", "FULL_UPDATE = not true at all", 0,
         [](const OptionsArea& o) { return o.fullGraphicUpdate == 1; }, "flags take true anywhere"},
        {"EWD_A330 = True", "", 0, [](const OptionsArea& o) { return o.a330Ewd == 9; },
         "display option kept"},
        {"GPWS_SINK_RATE = -2500.0", "GPWS_SINK_RATE = x", 0,
         [](const OptionsArea& o) { return o.gpwsSinkRate == -3000.0; }, "GPWS default"},
    };
    for (const Case& c : cases) {
        // Presets that no valid setting in these rows produces, renewed on every pass because the
        // previous read has overwritten them.
        Options().pilotInCommand = 7;
        Options().aircraftType = 7;
        Options().pitchSensitivity = -1.0;
        Options().a330Ewd = 9;
        EXPECT_EQ(Read(Replace(kComplete, c.from, c.to)), c.warnings)
            << c.what << ": " << Feed().errorProblem;
        EXPECT_TRUE(c.holds(Options())) << c.what;
    }
}

// Numbers that are not finite or lie outside what the option can hold are
// refused like a missing key: the field keeps its value.
TEST_F(CIniReadOptionsTest, numbers_out_of_range_are_refused)
{
    struct Case
    {
        const char* from;
        const char* to;
        std::function<bool(const OptionsArea&)> holds;
    };
    // A refused sensitivity or dead band leaves the field as it was, so the check looks for the
    // preset.
    const auto pitchKept = [](const OptionsArea& o) { return o.pitchSensitivity == -1.0; };
    // A refused GPWS value gives the built-in default instead, here -3000, just as a missing one
    // does. The buttons behave the same way and fall back to 1 and 2.
    const auto sinkDefault = [](const OptionsArea& o) { return o.gpwsSinkRate == -3000.0; };
    // The rows go past different limits: 1e309 exceeds the largest double, 100.5 and -25000.0 are
    // ordinary numbers outside the range of their option, and -2147483649 is one below the
    // smallest 32-bit int. A negative sensitivity is accepted, but a negative dead band is not.
    const Case cases[] = {
        {"PITCH_SENS = 1.5", "PITCH_SENS = 1e309", pitchKept},
        {"PITCH_SENS = 1.5", "PITCH_SENS = inf", pitchKept},
        {"PITCH_SENS = 1.5", "PITCH_SENS = nan", pitchKept},
        {"PITCH_SENS = 1.5", "PITCH_SENS = -1e300", pitchKept},
        {"PITCH_SENS = 1.5", "PITCH_SENS = 100.5", pitchKept},
        {"PITCH_SENS = 1.5", "PITCH_SENS = -2.5", [](const OptionsArea& o) { return o.pitchSensitivity == -2.5; }},
        {"ROLL_DB = 0.2", "ROLL_DB = -0.1", [](const OptionsArea& o) { return o.rollDeadBand == 9.0; }},
        {"ROLL_DB = 0.2", "ROLL_DB = 1e200", [](const OptionsArea& o) { return o.rollDeadBand == 9.0; }},
        {"GPWS_SINK_RATE = -2500.0", "GPWS_SINK_RATE = -1e309", sinkDefault},
        {"GPWS_SINK_RATE = -2500.0", "GPWS_SINK_RATE = nan", sinkDefault},
        {"GPWS_SINK_RATE = -2500.0", "GPWS_SINK_RATE = -25000.0", sinkDefault},
        {"GPWS_GLIDE_SLOPE = 150", "GPWS_GLIDE_SLOPE = 3.4e9",
         [](const OptionsArea& o) { return o.gpwsGlideSlope == 100.0; }},
        {"AP_BUTTON = 4", "AP_BUTTON = 99999999999999999999",
         [](const OptionsArea& o) { return o.apDisconnectButton == 1; }},
        {"AT_BUTTON = 5", "AT_BUTTON = -2147483649",
         [](const OptionsArea& o) { return o.athrDisconnectButton == 2; }},
    };
    for (const Case& c : cases) {
        Options().pitchSensitivity = -1.0;
        Options().rollDeadBand = 9.0;
        // Refusing a number raises no warning, so the count stays at zero and the field is the
        // sole evidence.
        EXPECT_EQ(Read(Replace(kComplete, c.from, c.to)), 0) << c.to;
        EXPECT_TRUE(c.holds(Options())) << c.to;
    }
}

TEST_F(CIniReadOptionsTest, without_a_joystick_section_the_buttons_and_levers_take_their_defaults)
{
    // Cuts from the joystick heading up to the next heading, which works because the two sections
    // follow each other in the text.
    const std::size_t start = kComplete.find("[JOY_STICK]");
    const std::size_t end = kComplete.find("[OPTIONS]");
    const std::string noJoystick = kComplete.substr(0, start) + kComplete.substr(end);
    Options().brakeButton = 9;
    // Set on purpose, so that the check below proves that falling back to the Z axis also clears
    // the slider flags.
    Options().leftLeverSlider2 = 1;
    // The missing section is reported once and not once for each option in it.
    EXPECT_EQ(Read(noJoystick), 1);
    EXPECT_STREQ(Feed().errorProblem, "Joy Stick parameters not specified");
    EXPECT_STREQ(Feed().errorConsequence, "Default to standard");
    EXPECT_EQ(Options().apDisconnectButton, 1);
    EXPECT_EQ(Options().athrDisconnectButton, 2);
    EXPECT_EQ(Options().pushToTalkButton, 0);
    // The brake button has no default of its own and keeps the preset, unlike the three buttons
    // above.
    EXPECT_EQ(Options().brakeButton, 9);
    EXPECT_EQ(Options().leftLeverZAxis, 1);
    EXPECT_EQ(Options().leftLeverSlider2, 0);
    EXPECT_EQ(Options().rightLeverZAxis, 1);
}

TEST_F(CIniReadOptionsTest, the_option_file_needs_a_record_and_a_file)
{
    // Built from a path alone, this reader has no record to fill, so it must fail even though the
    // file exists.
    CIniRead unattached(m_folder.Write("o.ini", kComplete).c_str());
    EXPECT_FALSE(unattached.ReadOptionFile(0));
    // The feed pointer was set by the fixture and not by the reader, which is why the message
    // arrives without an attached record.
    EXPECT_STREQ(Feed().source, "CIniRead::ReadOptionFile");
    EXPECT_STREQ(Feed().message, "Not Attached to shared Memory");
    CIniRead missing(m_record.get(), m_folder.Path("none.ini"));
    EXPECT_FALSE(missing.ReadOptionFile(0));
    EXPECT_STREQ(Feed().source, "CIniRead::ReadOptionFile");
    // Three parts joined by newlines: the failing call, the system's error text and the path. The
    // middle part is the wording of the platform for a file that does not exist.
    EXPECT_EQ(std::string(Feed().message),
              "SettingsFileClass::OpenFileForReading\nNo such file or directory\n" +
                  m_folder.Path("none.ini"));
}

TEST(CIniReadParsers, numbers_and_true_texts_have_their_lengths)
{
    // The parsers work on plain text, so the reader needs neither a record nor a file.
    CIniRead reader;
    double d = -1.0;
    // A number of one character is refused as a double and the target keeps its value, while "5."
    // with two characters passes.
    EXPECT_FALSE(reader.ParseDouble("5", d));
    EXPECT_DOUBLE_EQ(d, -1.0);
    EXPECT_TRUE(reader.ParseDouble("5.", d));
    EXPECT_DOUBLE_EQ(d, 5.0);
    // Two characters without any digit are accepted and read as 0, so success does not prove that
    // the text held a number.
    EXPECT_TRUE(reader.ParseDouble("xy", d));
    EXPECT_DOUBLE_EQ(d, 0.0);
    // Refused for its 21 characters; the value itself would fit a double.
    EXPECT_FALSE(reader.ParseDouble("123456789012345678901", d));
    int i = -1;
    EXPECT_FALSE(reader.ParseInt("", i));
    // A single digit is enough for an integer, in contrast to the double parser.
    EXPECT_TRUE(reader.ParseInt("7", i));
    EXPECT_EQ(i, 7);
    EXPECT_FALSE(reader.ParseInt("2147483648", i)) << "beyond the int range";
    // The refused 2147483648, one above the largest 32-bit int, has left the 7 from the call
    // before.
    EXPECT_EQ(i, 7);
    long l = 0;
    EXPECT_TRUE(reader.ParseLong("-70000", l));
    EXPECT_EQ(l, -70000L);
    EXPECT_FALSE(reader.ParseLong("-99999999999999999999", l));
    EXPECT_FALSE(reader.ParseDouble("1e309", d));
    EXPECT_FALSE(reader.ParseDouble("nan", d));
    EXPECT_TRUE(reader.IsTrueText("TRUE"));
    // The word may stand inside other characters as long as the text is short; "True but 11"
    // contains it too but is refused at eleven characters.
    EXPECT_TRUE(reader.IsTrueText("(true)"));
    EXPECT_FALSE(reader.IsTrueText("yes"));
    EXPECT_FALSE(reader.IsTrueText("True but 11"));
    EXPECT_FALSE(reader.IsTrueText(""));
}

} // namespace
