// RADIO NAV through the page manager over the shipped navaids and runways: the
// screen, VOR and ADF tuning by ident with the DUPLICATE NAMES list, the ILS
// by ident, frequency or both, the courses, and the tuning that the dual FMC
// and the FMS unit pass on to the receivers.
#include "mcdu/pages/CRadNavPage.h"
#include "McduPageFixture.h"
#include "McduShippedPagesFixture.h"
#include "fmc/CDualFmc.h"
#include "fmc/KWP0001_02_Fms.h"
#include "navdata/CRunwayManager.h"
#include "navdata/WayPointManager.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kRadNav = CRadNavPage::kPageId;
// Line select keys are numbered consecutively down each side, so a key is the top key of its side
// plus the row offset: 4L is k1L + 3, 2R is k1R + 1.
constexpr int k2L = k1L + 1;
constexpr int k4L = k1L + 3;
constexpr int k5L = k1L + 4;
constexpr int k5R = k1R + 4;
// FmsPhase values. Cruise matters to the ILS look-up, which then measures range from the
// destination instead of the origin.
constexpr int kPreflight = 1;
constexpr int kCruise = 4;

// Degrees, north and east positive, so Manchester's longitude is negative.
constexpr double kEgccLatitude = 53.347141;
constexpr double kEgccLongitude = -2.283954;
// Over the Midlands: 109.10 is the ILS of no runway in the shipped file between 49-56 N and 5 W-2 E.
constexpr double kMidlandsLatitude = 52.5;
constexpr double kMidlandsLongitude = -1.5;

const std::string kRunwayFile = std::string(ZZ_DATA_DIR) + "/NavData/pssrwy.dat";

// Collects the database indices of the navaids with this ident and kind; the tests use kind 3 for
// a VOR and kind 1 for an NDB. The order of the search is kept, which the duplicate list test
// relies on when it matches rows to indices.
std::vector<int> NavaidIndices(const char* ident, int kind)
{
    WayPointManager database;
    int found[50];
    // The loop below walks all 50 slots, so it relies on the search marking unused ones with -1.
    database.FindWayPoints(ident, found, 50);
    std::vector<int> indices;
    for (int index : found) {
        NavAidRecord record{};
        // The test for -1 comes first so that GetRecord is not asked for an empty slot.
        if (index != -1 && database.GetRecord(index, &record) && record.kind == kind)
            indices.push_back(index);
    }
    return indices;
}

// The result of GetRecord is not checked here, so pass an index that NavaidIndices returned.
NavAidRecord Navaid(int index)
{
    WayPointManager database;
    NavAidRecord record{};
    database.GetRecord(index, &record);
    return record;
}

// The name is the airport followed by the runway, such as "EGCC05L". The local manager loads
// nothing itself: it sees the runways that SetUp read through another local object, so call this
// after SetUp.
int RunwayIndex(const char* name)
{
    return CRunwayManager().FindRunway(name);
}

// A data line: blank white cells under the fields the test places.
ExpectedLine Blank()
{
    // Later At calls overwrite these cells with their text and colour; columns they leave out must
    // be white blanks on the screen too.
    return ExpectedLine().At(0, std::string(24, ' '), 'W');
}

// Drives the page as a pilot would, by scratchpad text and line keys, and checks both the screen
// and the FMC data block behind it. The aircraft starts at Manchester with nothing tuned.
class RadNavPageTest : public McduShippedPagesFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first because the lines below write into the data block it
        // provides.
        McduShippedPagesFixture::SetUp();
        // The runway data outlives the manager object that reads it, so it is dropped before
        // loading here and again in TearDown to keep tests independent.
        CRunwayManager::UnloadForTest();
        CRunwayManager runways;
        ASSERT_TRUE(runways.ReadDataBase(kRunwayFile.c_str())) << runways.GetErrorText();
        active->HelpText = &help;
        // A course of 400 means none: it lies outside the range that can be entered, the page
        // draws brackets for it, and CLR writes it back.
        for (FmcRadioSelection& vor : active->VorEntry)
            vor.course = 400;
        active->ILS_CRS = 400;
        // -1 means no runway. Zero has to be avoided as the empty value here because it could be
        // taken for an index.
        active->ILS_M_IND = -1;
        active->ILS_T_IND = -1;
        active->ILS_L_IND = -1;
        // The 5 covers four letters and the terminator.
        BoundedCopy(active->ORIG, "EGCC", 5);
        BoundedCopy(active->DEST, "EGLL", 5);
        PlaceAircraft(kEgccLatitude, kEgccLongitude);
        // The page is shown last so that its first screen already reflects the values set above.
        Show(kRadNav);
    }
    void TearDown() override
    {
        CRunwayManager::UnloadForTest();
        McduShippedPagesFixture::TearDown();
    }

    // Changes the data only and runs no step. The position decides which runways count as near
    // when an ILS is entered by frequency.
    void PlaceAircraft(double latitude, double longitude)
    {
        active->PresentLatitude = latitude;
        active->PresentLongitude = longitude;
    }
    void Enter(int key, const char* text)
    {
        // Old messages go first, so Message() afterwards speaks for this entry alone and an empty
        // result means it raised none.
        ForgetMessages();
        Type(text);
        PressKey(key);
    }
    // The scratchpad message of the last entry: a standard error, else the page's text.
    std::string Message() const
    {
        const FmcMessageRequest& request = active->MessageRequest[0];
        // A format error is flagged without relying on a text, so it is checked first and given a
        // fixed name for the tests to compare.
        if (request.formatError)
            return "FORMAT ERROR";
        // The slot text takes precedence over the request text, which serves as the fallback when
        // the slot is empty.
        if (active->MessageSlot[0].text[0] != '\0')
            return active->MessageSlot[0].text;
        return request.text;
    }
    // The tests expect 0 for ordinary look-up messages and 1 for the amber mismatch.
    int MessageColour() const { return active->MessageSlot[0].colour; }
    // Clears both the request and the slot, because Message() reads both and either could carry
    // over an earlier text.
    void ForgetMessages()
    {
        active->MessageRequest[0] = FmcMessageRequest{};
        active->MessageSlot[0] = FmcMessageSlot{};
    }
    const McduFmsExchangeArea& Exchange() const { return record->mcduFms; }

    FmcHelpText help{};
};

// ---- Screen ------------------------------------------------------------------

TEST_F(RadNavPageTest, an_untuned_page_shows_small_dashes_and_brackets)
{
    EXPECT_EQ(Text(0), "        RADIO NAV       ");
    // Line() joins the 24 characters, a bar and 24 colour letters, so the colour of column n is at
    // 25 + n. Lower case letters stand for small characters, capitals for large ones.
    EXPECT_EQ(Line(1), "VOR1/FREQ      FREQ/VOR2|wwwwwwwwwwwwwwwwwwwwwwww");
    // Column 3 stays blank because the dashes fill three columns and the slash starts at column 4.
    EXPECT_EQ(Line(2),
              std::string(Blank().At(0, "---", 'c').At(4, "/---.--", 'c').At(13, "---.--/---", 'c')));
    EXPECT_EQ(Line(3), "CRS                  CRS|wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Line(4), std::string(Blank().At(0, "[ ]", 'c').At(20, "[ ]", 'c')));
    EXPECT_EQ(Text(5), "ILS FREQ                ");
    EXPECT_EQ(Line(6), std::string(Blank().At(0, "---", 'c').At(4, "/---.--", 'c')));
    EXPECT_EQ(Text(7), "CRS                     ");
    EXPECT_EQ(Line(8), std::string(Blank().At(0, "[ ]", 'c')));
    EXPECT_EQ(Text(9), "ADF1/FREQ      FREQ/ADF2");
    // Unlike the VOR and ILS lines, the ADF line gives the slash its own colour, white, so it is
    // placed separately.
    EXPECT_EQ(Line(10), std::string(Blank()
                                        .At(0, "---", 'c')
                                        .At(4, "/", 'w')
                                        .At(5, "---.--", 'c')
                                        .At(13, "---.--", 'c')
                                        .At(19, "/", 'w')
                                        .At(20, "---", 'c')));
    EXPECT_EQ(Line(12), std::string(Blank()));
}

TEST_F(RadNavPageTest, an_automatic_vor_is_small_and_a_course_written_as_360_is_shown)
{
    FmcRadioSelection& vor = active->VorEntry[1];
    // Set without manual is what makes this an automatic tuning, drawn small. The ILS below is set
    // with the manual flag and drawn large.
    vor.set = true;
    BoundedCopy(vor.ident, "DTY", sizeof vor.ident);
    vor.frequency = 116.40;
    // The keys refuse 360, but a value written straight into the data must still be shown.
    vor.course = 360;
    active->ILS_SET = true;
    active->ILS_MAN = true;
    active->ILS_CRS = 360;
    // The fields were written directly, without a key press, so a step is needed to redraw the
    // screen.
    Step();
    EXPECT_EQ(Line(2).substr(13, 10), "116.40/DTY");
    EXPECT_EQ(Line(2).substr(25 + 13, 10), "cccccccccc");
    EXPECT_EQ(Line(4).substr(20, 3), "360");
    EXPECT_EQ(Line(4).substr(25 + 20, 3), "ccc");
    EXPECT_EQ(Line(8).substr(0, 3), "360");
    EXPECT_EQ(Line(8).substr(25, 3), "CCC");
}

// ---- VOR and ADF -----------------------------------------------------------------

TEST_F(RadNavPageTest, mct_at_1l_tunes_vor_1_at_once)
{
    const std::vector<int> mct = NavaidIndices("MCT", 3);
    // With exactly one VOR of this name the entry tunes directly; a second one would open the
    // duplicate list instead.
    ASSERT_EQ(mct.size(), 1u);
    Enter(k1L, "MCT");
    EXPECT_EQ(Text(2).substr(0, 3), "MCT");
    EXPECT_EQ(Text(2).substr(5, 6), "113.55");
    EXPECT_EQ(Line(2),
              std::string(Blank().At(0, "MCT", 'C').At(4, "/113.55", 'C').At(13, "---.--/---", 'c')));
    const FmcRadioSelection& vor = active->VorEntry[0];
    EXPECT_TRUE(vor.set);
    EXPECT_TRUE(vor.manual);
    EXPECT_EQ(vor.navaidIndex, mct[0]);
    EXPECT_DOUBLE_EQ(vor.frequency, 113.55);
    EXPECT_EQ(vor.course, 400); // the course is not touched
    EXPECT_EQ(Line(4).substr(0, 3), "[ ]");
    EXPECT_EQ(Message(), "");

    Enter(k1R, "MCT");
    EXPECT_EQ(Line(2).substr(13, 10), "113.55/MCT");
    EXPECT_EQ(active->VorEntry[1].navaidIndex, mct[0]);
}

TEST_F(RadNavPageTest, courses_from_1_to_359_are_stored_and_others_ignored_silently)
{
    struct Case
    {
        // Entry is typed at all three course keys; stored is the course expected afterwards, with
        // 400 meaning the preset was left alone. So "359" gives 359, while "360" leaves 400.
        const char* entry;
        int stored;
    } cases[] = {{"1", 1}, {"359", 359}, {"0", 400}, {"360", 400}, {"12A", 400}, {"-5", 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // The presets are renewed for each case, otherwise a refused entry would show the course
        // stored by the case before it.
        active->VorEntry[0].course = 400;
        active->VorEntry[1].course = 400;
        active->ILS_CRS = 400;
        Enter(k2L, c.entry);
        Enter(k1R + 1, c.entry);
        Enter(k4L, c.entry);
        EXPECT_EQ(active->VorEntry[0].course, c.stored);
        EXPECT_EQ(active->VorEntry[1].course, c.stored);
        EXPECT_EQ(active->ILS_CRS, c.stored);
        EXPECT_EQ(Message(), "");
    }
    // Stored without a VOR, the course shows once one is tuned.
    Enter(k2L, "47");
    EXPECT_EQ(Line(4).substr(0, 3), "[ ]");
    Enter(k1L, "MCT");
    // The course is right-aligned in three columns, so 47 has a leading blank.
    EXPECT_EQ(Line(4).substr(0, 3), " 47");
    EXPECT_EQ(Line(4).substr(25, 3), "CCC");
}

TEST_F(RadNavPageTest, clr_at_1l_clears_vor_1_and_its_course)
{
    Enter(k1L, "MCT");
    Enter(k2L, "230");
    EXPECT_EQ(Line(4).substr(0, 3), "230");
    Enter(k1L, "CLR");
    EXPECT_FALSE(active->VorEntry[0].set);
    EXPECT_FALSE(active->VorEntry[0].manual);
    EXPECT_EQ(active->VorEntry[0].course, 400);
    // The blank before the slash is column 3, as on a page that was never tuned.
    EXPECT_EQ(Line(2).substr(0, 11), "--- /---.--");
    EXPECT_EQ(Line(4).substr(0, 3), "[ ]");
}

TEST_F(RadNavPageTest, an_empty_scratchpad_makes_every_key_do_nothing)
{
    Enter(k1L, "MCT");
    Enter(k2L, "100");
    // A copy of the whole block taken before the first key, so a change made by one key also shows
    // up at the keys after it.
    const FmcSharedData before = *active;
    for (int key : {k1L, k1R, k2L, k2R, k3L, k4L, k5L, k5R}) {
        Enter(key, "");
        EXPECT_EQ(std::memcmp(active->VorEntry, before.VorEntry, sizeof before.VorEntry), 0) << key;
        EXPECT_EQ(active->ILS_CRS, before.ILS_CRS);
        EXPECT_EQ(Message(), "");
    }
}

TEST_F(RadNavPageTest, an_ndb_ident_tunes_the_adfs_and_is_ignored_as_a_vor)
{
    // BAE must have no VOR in the data, or the entry at 1L would tune one. An ident known only as
    // an NDB is ignored without a message, unlike an unknown ident, which is reported.
    ASSERT_TRUE(NavaidIndices("BAE", 3).empty());
    const std::vector<int> bae = NavaidIndices("BAE", 1);
    ASSERT_EQ(bae.size(), 1u);
    const FmcSharedData before = *active;
    Enter(k1L, "BAE");
    EXPECT_EQ(std::memcmp(active->VorEntry, before.VorEntry, sizeof before.VorEntry), 0);
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(Screen().annunciators[1], 0);

    Enter(k5L, "BAE");
    const FmcRadioSelection& adf = active->AdfEntry[0];
    EXPECT_TRUE(adf.set && adf.manual);
    EXPECT_EQ(adf.navaidIndex, bae[0]);
    // The ADF frequency is 325.0 here and the page still prints it with two decimals, as 325.00.
    EXPECT_DOUBLE_EQ(adf.frequency, 325.0);
    EXPECT_EQ(Line(10), std::string(Blank()
                                        .At(0, "BAE", 'C')
                                        .At(4, "/", 'W')
                                        .At(5, "325.00", 'C')
                                        .At(13, "---.--", 'c')
                                        .At(19, "/", 'w')
                                        .At(20, "---", 'c')));
    Enter(k5R, "BAE");
    EXPECT_EQ(Line(10).substr(13, 10), "325.00/BAE");
    Enter(k5L, "CLR");
    EXPECT_FALSE(active->AdfEntry[0].set);
    EXPECT_EQ(Line(10).substr(0, 11), "--- /---.--");
}

TEST_F(RadNavPageTest, an_unknown_ident_is_not_in_the_data_base)
{
    Enter(k1L, "QQX");
    EXPECT_EQ(Message(), "QQX NOT IN DATA BASE");
    // The annunciator lights with the message; the ignored NDB ident leaves it at 0.
    EXPECT_EQ(Screen().annunciators[1], 1);
    EXPECT_FALSE(active->VorEntry[0].set);
}

TEST_F(RadNavPageTest, bnn_opens_duplicate_names_and_the_choice_tunes_the_entry_that_opened_it)
{
    const std::vector<int> bnn = NavaidIndices("BNN", 3);
    ASSERT_EQ(bnn.size(), 2u);
    // The right key is used so that a choice wrongly sent to the first VOR would be noticed: the
    // list has to remember which entry opened it.
    Enter(k1R, "BNN");
    EXPECT_EQ(Text(0), "     DUPLICATE NAMES    ");
    EXPECT_EQ(Text(1).substr(5), "NM  LAT/LONG  FREQ ");
    const NavAidRecord first = Navaid(bnn[0]);
    const NavAidRecord second = Navaid(bnn[1]);
    char frequency[8];
    // The navaid record holds hundredths, so 11355 becomes 113.55, the same form as the list
    // prints.
    std::snprintf(frequency, sizeof frequency, "%5.2f", second.frequency / 100.0);
    EXPECT_EQ(Text(2).substr(0, 3), "BNN");
    EXPECT_EQ(Text(4).substr(0, 3), "BNN");
    EXPECT_EQ(Text(4).substr(18, 6), frequency);
    EXPECT_EQ(Text(12), "<RETURN                 ");
    EXPECT_FALSE(active->SlewArrowRequest[0]);
    // Opening the list must not tune anything; the entry is set once a row is chosen.
    EXPECT_FALSE(active->VorEntry[1].set);
    (void)first;

    PressKey(k1L + 1); // the second BNN
    EXPECT_EQ(Text(0), "        RADIO NAV       ");
    EXPECT_TRUE(active->VorEntry[1].set);
    EXPECT_EQ(active->VorEntry[1].navaidIndex, bnn[1]);
    EXPECT_DOUBLE_EQ(active->VorEntry[1].frequency, second.frequency / 100.0);
    EXPECT_FALSE(active->VorEntry[0].set);
}

TEST_F(RadNavPageTest, cancelling_duplicate_names_tunes_nothing)
{
    Enter(k1L, "BNN");
    ASSERT_EQ(Text(0), "     DUPLICATE NAMES    ");
    PressKey(k1L + 3); // a row without a candidate keeps the list
    EXPECT_EQ(Text(0), "     DUPLICATE NAMES    ");
    PressKey(k6L);
    EXPECT_EQ(Text(0), "        RADIO NAV       ");
    EXPECT_FALSE(active->VorEntry[0].set);
    EXPECT_FALSE(active->VorEntry[1].set);
    // The page takes keys again.
    Enter(k1L, "MCT");
    EXPECT_TRUE(active->VorEntry[0].set);
}

// ---- ILS -----------------------------------------------------------------------

TEST_F(RadNavPageTest, an_ils_ident_near_the_origin_tunes_its_runway)
{
    const int egcc05l = RunwayIndex("EGCC05L");
    // Without this check a failed look-up could pass unnoticed, since ILS_M_IND itself starts at
    // -1.
    ASSERT_GE(egcc05l, 0);
    Enter(k3L, "IMM");
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(active->ILS_M_IND, egcc05l);
    EXPECT_TRUE(active->ILS_SET && active->ILS_MAN);
    EXPECT_DOUBLE_EQ(active->ILS_FREQ, 109.50);
    EXPECT_STREQ(active->ILS_ID, "IMM");
    // 51 degrees true with about 2 degrees west variation.
    EXPECT_GE(active->ILS_CRS, 52);
    // 51 plus 2 gives 53 degrees magnetic; one degree either way allows for rounding and the exact
    // variation.
    EXPECT_LE(active->ILS_CRS, 54);
    EXPECT_EQ(Line(6), std::string(Blank().At(0, "IMM", 'C').At(4, "/109.50", 'C')));
    char course[8];
    std::snprintf(course, sizeof course, "%3d", active->ILS_CRS);
    EXPECT_EQ(Line(8), std::string(Blank().At(0, course, 'C')));

    // CLR is accepted here because an ILS is tuned. With none tuned it is a format error, as the
    // next test shows.
    Enter(k3L, "CLR");
    EXPECT_FALSE(active->ILS_SET);
    EXPECT_EQ(active->ILS_M_IND, -1);
    EXPECT_EQ(active->ILS_CRS, 400);
    EXPECT_EQ(Line(6), std::string(Blank().At(0, "---", 'c').At(4, "/---.--", 'c')));
}

TEST_F(RadNavPageTest, ils_entries_of_a_wrong_form_or_a_frequency_outside_100_to_114_give_format_error)
{
    // These cover an ident not starting with I, one too long, CLR with nothing tuned, frequencies
    // just outside the limits, missing or non-numeric parts, a second slash, and a good ident with
    // a bad frequency.
    for (const char* entry :
         {"ABC", "IMMMM", "CLR", "/99.90", "/114.10", "/", "IMM/", "/ABC", "I/1/2", "IMM/99.9"}) {
        SCOPED_TRACE(entry);
        // Taken anew for each entry, so the checks below show that a refused entry leaves the
        // tuning as it found it.
        const FmcSharedData before = *active;
        Enter(k3L, entry);
        EXPECT_EQ(Message(), "FORMAT ERROR");
        EXPECT_EQ(active->ILS_SET, before.ILS_SET);
        EXPECT_EQ(active->ILS_M_IND, before.ILS_M_IND);
        EXPECT_EQ(Exchange().ilsTunedByFrequency, 0);
    }
    // Both limits are themselves valid. The comparison below skips the slash with entry + 1 before
    // converting the number.
    for (const char* entry : {"/100.00", "/114.00"}) {
        SCOPED_TRACE(entry);
        Enter(k3L, entry);
        EXPECT_EQ(Message(), "");
        EXPECT_TRUE(active->ILS_SET);
        EXPECT_DOUBLE_EQ(Exchange().ilsFrequency, std::atof(entry + 1));
    }
}

TEST_F(RadNavPageTest, ils_look_ups_that_find_nothing_say_why)
{
    struct Case
    {
        const char* entry;
        const char* message;
    } cases[] = {
        {"IZZZ", "IZZZ NOT IN DBASE"},
        {"ILL", "ILS OUT OF RANGE ILL EG"}, // EGLL's, far away; 23 characters are shown
        {"IZZZ/109.50", "IZZZ 109.50 NOT IN DBAS"},
        {"IMM/110.00", "DBASE ERROR IMM 110.00"},
    };
    // Each failure has its own text: an unknown ident, a known one too far away, an unknown pair,
    // and a known ident whose frequency differs (IMM is on 109.50, not 110.00). Messages are cut
    // at 23 characters, hence DBAS.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        Enter(k3L, c.entry);
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(MessageColour(), 0);
        EXPECT_FALSE(active->ILS_SET);
    }
    // In cruise the reference is the destination: EGLL's ILS is taken from afar.
    active->FmsPhase = kCruise;
    Enter(k3L, "ILL");
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(active->ILS_M_IND, RunwayIndex("EGLL27L"));
}

TEST_F(RadNavPageTest, an_ident_and_frequency_tune_only_the_runway_with_both)
{
    // Both ends of this Manchester runway use 109.50, IMM for 05L and INN for 23R, so the ident
    // has to decide between them.
    Enter(k3L, "INN/109.50");
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(active->ILS_M_IND, RunwayIndex("EGCC23R"));
    EXPECT_STREQ(active->ILS_ID, "INN");
    EXPECT_DOUBLE_EQ(active->ILS_FREQ, 109.50);
}

TEST_F(RadNavPageTest, a_frequency_near_a_runway_with_it_tunes_that_ils)
{
    Enter(k3L, "/111.55");
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(active->ILS_M_IND, RunwayIndex("EGCC05R"));
    EXPECT_STREQ(active->ILS_ID, "IMC");
    EXPECT_DOUBLE_EQ(active->ILS_FREQ, 111.55);
    // A runway was found, so the ILS is tuned by its index and the direct frequency flag stays 0.
    EXPECT_EQ(Exchange().ilsTunedByFrequency, 0);
    EXPECT_EQ(Line(6).substr(0, 11), "IMC /111.55");
}

TEST_F(RadNavPageTest, a_frequency_no_runway_near_has_is_tuned_directly)
{
    PlaceAircraft(kMidlandsLatitude, kMidlandsLongitude);
    int found[100];
    // Checks the precondition with the same kind of search: if a runway near this position had
    // 109.10, the entry would tune that runway and the direct path would go untested.
    ASSERT_EQ(
        CRunwayManager().FindRunwaysByFrequency(109.10, found, 100, kMidlandsLatitude, kMidlandsLongitude),
        0);
    // Known values for the checks at the end, which show that direct tuning leaves the runway and
    // the course alone.
    active->ILS_M_IND = -1;
    active->ILS_CRS = 400;
    Enter(k3L, "/109.10");
    EXPECT_EQ(Message(), "");
    EXPECT_DOUBLE_EQ(Exchange().ilsFrequency, 109.10);
    EXPECT_EQ(Exchange().ilsTunedByFrequency, 1);
    EXPECT_TRUE(active->ILS_SET && active->ILS_MAN);
    EXPECT_DOUBLE_EQ(active->ILS_FREQ, 109.10);
    // The ident is filled with blanks instead of being left empty, so the page shows blank columns
    // before the frequency and no dashes.
    EXPECT_STREQ(active->ILS_ID, "     ");
    EXPECT_EQ(active->ILS_M_IND, -1);
    EXPECT_EQ(active->ILS_CRS, 400);
    EXPECT_EQ(Line(6), std::string(Blank().At(0, "    /109.10", 'C').At(0, "    ", 'C')));
}

TEST_F(RadNavPageTest, a_refused_ils_entry_keeps_the_direct_frequency)
{
    PlaceAircraft(kMidlandsLatitude, kMidlandsLongitude);
    Enter(k3L, "/109.10");
    ASSERT_EQ(Exchange().ilsTunedByFrequency, 1);
    // One entry for each way of being refused: frequency out of range, unknown ident, wrong form,
    // unknown pair, and an ident with another frequency. None may disturb the frequency already
    // tuned.
    for (const char* entry : {"/99.90", "IZZZ", "ABCDE", "IZZZ/109.10", "IMM/110.00"}) {
        SCOPED_TRACE(entry);
        Enter(k3L, entry);
        EXPECT_NE(Message(), "");
        EXPECT_DOUBLE_EQ(Exchange().ilsFrequency, 109.10);
        EXPECT_EQ(Exchange().ilsTunedByFrequency, 1);
        EXPECT_EQ(Line(6).substr(4, 7), "/109.10");
    }
    // An accepted entry ends the direct tuning.
    PlaceAircraft(kEgccLatitude, kEgccLongitude);
    Enter(k3L, "IMM");
    // Tuning by runway resets both the frequency and its flag, so the receivers are not left on
    // the old direct value.
    EXPECT_DOUBLE_EQ(Exchange().ilsFrequency, 0.0);
    EXPECT_EQ(Exchange().ilsTunedByFrequency, 0);
}

TEST_F(RadNavPageTest, tuning_an_ils_other_than_the_reference_runway_shows_an_amber_mismatch)
{
    // The take-off reference is 23R, whose ILS is INN. IMM belongs to 05L and mismatches although
    // both are on 109.50: the runway is compared, not just the frequency.
    active->ILS_T_IND = RunwayIndex("EGCC23R");
    ASSERT_GE(active->ILS_T_IND, 1);
    Enter(k3L, "IMM");
    EXPECT_EQ(Message(), "RWY-ILS MISMATCH");
    EXPECT_EQ(MessageColour(), 1);
    EXPECT_EQ(active->ILS_M_IND, RunwayIndex("EGCC05L")); // the tuning stays
    Enter(k3L, "INN");
    EXPECT_EQ(Message(), "");
    // A direct frequency other than the reference runway's.
    PlaceAircraft(kMidlandsLatitude, kMidlandsLongitude);
    active->ILS_M_IND = -1;
    // No runway is found here, so the frequencies are what differ: 109.10 against 109.50 for the
    // reference runway.
    Enter(k3L, "/109.10");
    EXPECT_EQ(Message(), "RWY-ILS MISMATCH");
}

TEST_F(RadNavPageTest, a_reset_of_all_pages_keeps_a_manual_ils_and_drops_an_automatic_one)
{
    Enter(k3L, "IMM");
    // Arbitrary indices; they need only differ from -1 to show that the reset clears both
    // references.
    active->ILS_T_IND = 5;
    active->ILS_L_IND = 6;
    // The reset is a request flag that the next step acts on, so nothing changes until Step()
    // runs.
    active->ResetPagesRequest[0] = true;
    Step();
    EXPECT_EQ(active->ILS_T_IND, -1);
    EXPECT_EQ(active->ILS_L_IND, -1);
    EXPECT_TRUE(active->ILS_SET);
    EXPECT_EQ(active->ILS_M_IND, RunwayIndex("EGCC05L"));

    // Dropping the manual flag turns the same ILS into an automatic one, so the second reset
    // removes it. The course is deliberately compared with its earlier value: it survives, unlike
    // with CLR.
    active->ILS_MAN = false;
    const std::uint16_t course = active->ILS_CRS;
    active->ResetPagesRequest[0] = true;
    Step();
    EXPECT_FALSE(active->ILS_SET);
    EXPECT_EQ(active->ILS_M_IND, -1);
    EXPECT_DOUBLE_EQ(active->ILS_FREQ, 0.0);
    EXPECT_STREQ(active->ILS_ID, "");
    EXPECT_EQ(active->ILS_CRS, course);
}

TEST_F(RadNavPageTest, clear_ils_drops_only_the_chosen_reference)
{
    // The manager leaves RADIO NAV so that its own page is not on display while the separate page
    // object below works on the same block.
    manager->SetCurrentPageId(kTop);
    CRadNavPage page;
    ASSERT_TRUE(page.Initialise(record.get(), 0, active.get()));
    for (int which : {CRadNavPage::kTakeOffReference, CRadNavPage::kLandingReference}) {
        SCOPED_TRACE(which);
        // Both references are refilled in each pass, because the pass before has cleared one of
        // them.
        active->ILS_T_IND = 5;
        active->ILS_L_IND = 6;
        active->ILS_MAN = true;
        page.ClearIls(which);
        EXPECT_EQ(active->ILS_T_IND, which == CRadNavPage::kTakeOffReference ? -1 : 5);
        EXPECT_EQ(active->ILS_L_IND, which == CRadNavPage::kLandingReference ? -1 : 6);
    }
}

// ---- The page on its own: the key edge -----------------------------------------------

TEST(RadNavPageKeys, a_key_held_down_acts_once)
{
    auto record = std::make_unique<GenericSimSharedMemory>();
    auto block = std::make_unique<FmcSharedData>();
    CRadNavPage page;
    ASSERT_TRUE(page.Initialise(record.get(), 0, block.get()));
    block->ILS_CRS = 400;
    page.Update(k1L + 3, "10", kRadNav);
    EXPECT_EQ(block->ILS_CRS, 10);
    page.Update(k1L + 3, "20", kRadNav);
    EXPECT_EQ(block->ILS_CRS, 10);
    // Key code 0 is the release. Without it the next call would still count as the same press and
    // 20 would be ignored again.
    page.Update(0, "20", kRadNav);
    page.Update(k1L + 3, "20", kRadNav);
    EXPECT_EQ(block->ILS_CRS, 20);
    // Update returns the page to show next; 6L has no effect here, so the page stays.
    EXPECT_EQ(page.Update(k1L + 5, "X", kRadNav), kRadNav);
}

// ---- Through the dual FMC and the FMS unit -----------------------------------------

class RadNavReceiverTest : public ::testing::Test
{
protected:
    static constexpr double kDt = 2.0 / 60.0; // s, the FMC's step in the executive
    // Six steps of 2/60 s make 0.2 s, enough for one publishing cycle after a key.
    static constexpr int kCycleSteps = 6;

    void SetUp() override
    {
        CRunwayManager::UnloadForTest();
        CRunwayManager runways;
        ASSERT_TRUE(runways.ReadDataBase(kRunwayFile.c_str())) << runways.GetErrorText();
        record = std::make_unique<GenericSimSharedMemory>();
        const std::string folder = std::string(ZZ_DATA_DIR) + "/NavData";
        const std::string fix = folder + "/pssfix.dat";
        // The paths must be in the record before the dual FMC is built, since its initialisation
        // is checked right after construction.
        BoundedCopy(record->paths.fixDataFile, fix.c_str(),
                    static_cast<int>(sizeof record->paths.fixDataFile));
        BoundedCopy(record->paths.navDataPath, folder.c_str(),
                    static_cast<int>(sizeof record->paths.navDataPath));
        fmc = std::make_unique<CDualFmc>(record.get(), std::make_unique<CMcduManagement>(),
                                         std::make_unique<CMcduManagement>());
        ASSERT_TRUE(fmc->IsInitialised()) << fmc->GetErrorText();
        fms = std::make_unique<KWP0001_02_Fms>(record.get());
        FmsOutputArea& outputs = record->mcduFms.fmsOutputs;
        // The FMC takes its power and inertial state from these outputs. They are set by hand
        // because this fixture runs only the radio management of the FMS unit.
        outputs.fmsOutputFlag1 = 1;
        outputs.mcduPowerAvailable[0] = 1;
        outputs.mcduPowerAvailable[1] = 1;
        for (FmsIrsBlock& irs : outputs.irs)
            irs.navigation = 1;
        FmcSharedData& block = fmc->GetActiveData();
        block.FmsPhase = kPreflight;
        block.ILS_M_IND = -1;
        block.ILS_T_IND = -1;
        block.ILS_L_IND = -1;
        BoundedCopy(block.ORIG, "EGCC", 5);
        Place(kEgccLatitude, kEgccLongitude);
        // Twenty steps, about 0.67 s, let the FMC power up; the page is selected only after that
        // has been confirmed.
        Step(20);
        ASSERT_TRUE(fmc->IsPowered());
        fmc->GetMcduManager(0).SetCurrentPageId(kRadNav);
        Step(2);
    }
    void TearDown() override { CRunwayManager::UnloadForTest(); }

    void Place(double latitude, double longitude)
    {
        fmc->GetActiveData().PresentLatitude = latitude;
        fmc->GetActiveData().PresentLongitude = longitude;
    }
    // The FMC's steps, each followed by the FMS unit's radio management.
    void Step(int calls)
    {
        for (int i = 0; i < calls; ++i) {
            // The FMC goes first so that radios it publishes in this step reach the receivers in
            // the same step.
            fmc->Update(kDt);
            fms->ManageRadios();
        }
    }
    void Enter(int key, const char* text)
    {
        McduKeyRecord& keys = record->panels.mcduKeys[0];
        BoundedCopy(keys.scratchpad, text, McduKeyRecord::kScratchpadSize);
        keys.keyCode = key;
        // The key is held for two steps, then released. The release lets the next Enter with the
        // same key count as a new press.
        Step(2);
        keys.keyCode = 0;
        Step(kCycleSteps); // the FMC publishes the radios once a cycle
    }
    // Reads the first MCDU's screen and cuts off the colour part after 24 characters.
    std::string Text(int line)
    {
        return mcdu_test::McduScreenLines(record->mcduFms.mcduScreens[0])[line].substr(0, 24);
    }
    const McduFmsExchangeArea& Outputs() const { return record->mcduFms; }
    const RadioManagementBlock& Receivers(int side) const { return record->autoflight.radioManagement[side]; }

    // The FMC and the FMS unit hold plain pointers to this record. Members are destroyed in
    // reverse order, so declaring it first keeps it alive until both are gone.
    std::unique_ptr<GenericSimSharedMemory> record;
    std::unique_ptr<CDualFmc> fmc;
    std::unique_ptr<KWP0001_02_Fms> fms;
};

TEST_F(RadNavReceiverTest, a_hand_tuned_vor_and_its_course_reach_the_fmc_outputs_and_the_receivers)
{
    const std::vector<int> mct = NavaidIndices("MCT", 3);
    const std::vector<int> bae = NavaidIndices("BAE", 1);
    ASSERT_EQ(mct.size(), 1u);
    ASSERT_EQ(bae.size(), 1u);
    Enter(k1L, "MCT");
    Enter(k2L, "235");
    Enter(k5R, "BAE");
    EXPECT_EQ(Text(2).substr(0, 3), "MCT");
    EXPECT_EQ(Text(2).substr(5, 6), "113.55");
    // The manual flag is per side and shared by VOR and ADF: side 0 gets it from VOR 1, side 1
    // from ADF 2 although VOR 2 is untouched.
    EXPECT_EQ(Outputs().radioManualTuned[0], 1);
    EXPECT_EQ(Outputs().vorStation[0], mct[0]);
    EXPECT_EQ(Outputs().vorCourse[0], 235);
    EXPECT_EQ(Outputs().radioManualTuned[1], 1); // ADF 2 by hand
    EXPECT_EQ(Outputs().adfStation[1], bae[0]);
    EXPECT_EQ(Receivers(0).radioManualFlag, 1);
    EXPECT_EQ(Receivers(0).vorNavaidIndex, mct[0]);
    EXPECT_EQ(Receivers(1).radioManualFlag, 1);
    EXPECT_EQ(Receivers(1).adfNavaidIndex, bae[0]);
}

TEST_F(RadNavReceiverTest, the_ils_by_runway_and_by_direct_frequency_reach_the_receivers)
{
    Enter(k1L + 2, "IMM");
    const int egcc05l = RunwayIndex("EGCC05L");
    EXPECT_EQ(Outputs().ilsStation, egcc05l);
    EXPECT_EQ(Outputs().ilsManual, 1);
    EXPECT_EQ(Outputs().ilsCourse, static_cast<int>(fmc->GetActiveData().ILS_CRS));
    EXPECT_GE(Outputs().ilsCourse, 52);
    // There is a single ILS selection, and both sides' receivers must follow it.
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(Receivers(side).ilsRunwayIndex, egcc05l);
        // This flag is 0 when the ILS is given by runway index and 1 when the receivers are to use
        // the direct frequency.
        EXPECT_EQ(Receivers(side).ilsAutoTune, 0);
    }

    // Away from Manchester no runway in range has 109.10, so the entry below goes down the direct
    // path.
    Place(kMidlandsLatitude, kMidlandsLongitude);
    Enter(k1L + 2, "/109.10");
    EXPECT_DOUBLE_EQ(Outputs().ilsFrequency, 109.10);
    EXPECT_EQ(Outputs().ilsTunedByFrequency, 1);
    for (int side = 0; side < 2; ++side) {
        EXPECT_DOUBLE_EQ(Receivers(side).ilsFrequency, 109.10);
        EXPECT_EQ(Receivers(side).ilsAutoTune, 1);
    }
    // A typo keeps the receivers on the frequency the page shows.
    Enter(k1L + 2, "/19.10");
    EXPECT_EQ(Text(6).substr(4, 7), "/109.10");
    for (int side = 0; side < 2; ++side) {
        EXPECT_DOUBLE_EQ(Receivers(side).ilsFrequency, 109.10);
        EXPECT_EQ(Receivers(side).ilsAutoTune, 1);
    }
}

} // namespace
