// The ND base item over a scripted record: the map-object list collected
// from the FMC's offered records and published when the list version
// changes, the count held to the lists, the look-ups, the per-frame values,
// the FIX INFO references, the TO box, and the bearing-source blocks and
// pointers drawn from the pointer records of each mode.
#include "displays/DisplayBaseHsi.h"

#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/items/tests/ItemFixture.h"

#include <cstring>
#include <memory>

namespace {

namespace colour = DisplayColour;

// Exposes the kept FMC points.
class BaseHsiProbe : public DisplayBaseHsi
{
public:
    using DisplayBaseHsi::m_cueLatitude;
    using DisplayBaseHsi::m_cueLongitude;
    using DisplayBaseHsi::m_cueSide;
    using DisplayBaseHsi::m_interceptLatitude;
    using DisplayBaseHsi::m_interceptLongitude;
    using DisplayBaseHsi::m_levelOffLatitude;
    using DisplayBaseHsi::m_levelOffLongitude;
};

// Each test starts from a zeroed record, so the object count, the list version and the FIX INFO
// sub-page all begin at 0. The record and the lists are reached through static calls and belong to
// no single item, so the constructor registers a fresh record for each test.
class BaseHsiTest : public ::testing::Test
{
protected:
    BaseHsiTest() : record(std::make_unique<GenericSimSharedMemory>())
    {
        std::memset(record.get(), 0, sizeof(GenericSimSharedMemory));
        // Constructing a base item clears the shared record pointer. The member hsi is built
        // before this body runs, so the record must be registered here and not earlier.
        DisplayBaseHsi::SetRecord(record.get());
    }

    McduFmsExchangeArea& fmc() { return record->mcduFms; }
    NdOutputBlock& block(int side = 0) { return record->displayOutputs.nd[side]; }

    // The FMC offers one object in a slot, as one step of its cycle.
    void Offer(int slot, int id, const char* ident, int type = 0)
    {
        // There is only one offer record, overwritten for each object, so it is cleared first to
        // keep the last object's fields out of this one. Slot and id are narrowed to 16 bits,
        // which lets a test pass 0xFFFF as a slot.
        MapObjectRecord& offered = fmc().ndWaypoint;
        std::memset(&offered, 0, sizeof offered);
        offered.transferIndex = static_cast<std::uint16_t>(slot);
        offered.uniqueId = static_cast<std::uint16_t>(id);
        offered.typeCode = type;
        BoundedCopy(offered.ident, ident, sizeof offered.ident);
        // This Update only stages the object. The look-ups find it after a later step with a new
        // list version, normally through NewList.
        hsi.Update(record.get());
    }
    void NewList(int count)
    {
        // Version and count are both set before the one Update, so the step that publishes the
        // staged objects also takes the new count. Nothing is cleared: slots staged by earlier
        // calls are published again.
        ++fmc().routeChangeCounter;
        fmc().ndWaypointCount = static_cast<std::uint16_t>(count);
        fmc().ndWaypoint.transferIndex = 0xFFFF; // nothing offered this step
        hsi.Update(record.get());
    }
    std::string IdentAt(int index)
    {
        // An index outside the count gives "(none)", while a slot inside the count that holds no
        // object gives an empty string. The tests rely on telling these two apart.
        MapObjectRecord object{};
        if (!DisplayBaseHsi::GetObjectAt(index, object)) {
            return "(none)";
        }
        // strnlen bounds the read to the field, so an ident that fills it without a terminator is
        // still read correctly.
        return std::string(object.ident, strnlen(object.ident, sizeof object.ident));
    }

    std::unique_ptr<GenericSimSharedMemory> record;
    BaseHsiProbe hsi;
};

TEST_F(BaseHsiTest, offered_objects_show_only_when_the_list_version_changes)
{
    fmc().ndWaypointCount = 3;
    Offer(0, 10, "LFBO");
    Offer(1, 11, "TOU");
    Offer(2, 12, "FISTO");
    // The count is read at once, the list itself waits for its version.
    EXPECT_EQ(DisplayBaseHsi::GetObjectCount(), 3);
    // Slots 0 to 2 are already inside the count of 3, so they read as empty records and not as
    // "(none)".
    EXPECT_EQ(IdentAt(0), "");
    EXPECT_EQ(IdentAt(2), "");

    // The step that sees the new version publishes the staged list before
    // taking its own offered object.
    ++fmc().routeChangeCounter;
    fmc().ndWaypointCount = 4;
    // Offer runs a single Update that meets both the new version and the object for slot 3. Slots
    // 0 to 2 become visible, slot 3 stays empty although the count is 4, and index 4 is outside
    // the count.
    Offer(3, 13, "LFBD");
    EXPECT_EQ(IdentAt(0), "LFBO");
    EXPECT_EQ(IdentAt(1), "TOU");
    EXPECT_EQ(IdentAt(2), "FISTO");
    EXPECT_EQ(IdentAt(3), "");
    EXPECT_EQ(IdentAt(4), "(none)");

    NewList(4);
    EXPECT_EQ(IdentAt(3), "LFBD");

    // Every map shares the lists.
    BaseHsiProbe other;
    // Building the second item cleared the record pointer, so it is set again before the Update.
    // Afterwards the list published through hsi reads empty, while the count of 4 comes back from
    // the record.
    DisplayBaseHsi::SetRecord(record.get());
    other.Update(record.get());
    EXPECT_EQ(IdentAt(0), "");
    EXPECT_EQ(DisplayBaseHsi::GetObjectCount(), 4);
}

TEST_F(BaseHsiTest, the_count_is_held_to_the_lists)
{
    // Every slot is filled, with ids 1000 to 1249, so the last listed object always has the id
    // 1000 + count - 1.
    for (int slot = 0; slot < DisplayBaseHsi::kListSize; ++slot) {
        Offer(slot, 1000 + slot, "WPT");
    }
    struct Case
    {
        std::uint16_t written;
        // Counts above the list size are cut to 250, and counts with the top bit set, 0xFFFF and
        // 0x8000, give 0. The values from 0 to 250 pass unchanged.
        int count;
    } const cases[] = {{300, 250}, {0xFFFF, 0}, {0x8000, 0}, {250, 250}, {249, 249}, {7, 7}, {0, 0}};
    for (const Case& c : cases) {
        NewList(c.written);
        EXPECT_EQ(DisplayBaseHsi::GetObjectCount(), c.count) << c.written;
        MapObjectRecord object{};
        // With a count of 0 this asks for index -1, which must fail like the index just past the
        // end on the next line.
        EXPECT_EQ(DisplayBaseHsi::GetObjectAt(c.count - 1, object), c.count > 0 ? 1 : 0);
        EXPECT_EQ(DisplayBaseHsi::GetObjectAt(c.count, object), 0);
        // Searches for what is not there read no further than the count.
        EXPECT_EQ(DisplayBaseHsi::FindObjectById(5, object), 0);
        EXPECT_EQ(DisplayBaseHsi::FindObjectByKey(77, object), 0);
        // For a count of 7 this looks for id 1006, the last one listed. For a count of 0 it looks
        // for 999, which was not offered.
        EXPECT_EQ(DisplayBaseHsi::FindObjectById(1000 + c.count - 1, object), c.count > 0 ? 1 : 0);
    }
}

TEST_F(BaseHsiTest, an_offered_slot_beyond_the_lists_is_dropped)
{
    // Slot 249 is the last valid one. The offers for 250 and 65535 must leave the lists untouched,
    // so neither id 2 nor id 3 can be found after publishing.
    Offer(249, 1, "LAST");
    Offer(250, 2, "OVER");
    Offer(0xFFFF, 3, "FAR");
    NewList(250);
    EXPECT_EQ(IdentAt(249), "LAST");
    MapObjectRecord object{};
    EXPECT_EQ(DisplayBaseHsi::FindObjectById(2, object), 0);
    EXPECT_EQ(DisplayBaseHsi::FindObjectById(3, object), 0);
}

TEST_F(BaseHsiTest, look_ups_by_index_id_and_type)
{
    Offer(0, 10, "A", 1);
    // B and C share both id 11 and type 15, so the searches below show that the lowest index wins.
    Offer(1, 11, "B", 15);
    Offer(2, 11, "C", 15);
    Offer(3, 12, "D", 10);
    NewList(3); // D lies beyond the count

    MapObjectRecord object{};
    // The five bytes are the text and its terminator. All four failing look-ups must leave the
    // caller's object as it was, so the text is checked once after the last of them.
    std::memcpy(object.ident, "KEEP", 5);
    EXPECT_EQ(DisplayBaseHsi::FindObjectById(-1, object), 0);
    // Id 12 and type 10 belong only to D, which was staged in slot 3 but is excluded by the count
    // of 3.
    EXPECT_EQ(DisplayBaseHsi::FindObjectById(12, object), 0);
    EXPECT_EQ(DisplayBaseHsi::FindObjectByKey(10, object), 0);
    EXPECT_EQ(DisplayBaseHsi::GetObjectAt(-1, object), 0);
    EXPECT_STREQ(object.ident, "KEEP");

    EXPECT_EQ(DisplayBaseHsi::FindObjectById(11, object), 1);
    EXPECT_STREQ(object.ident, "B");
    EXPECT_EQ(DisplayBaseHsi::FindObjectByKey(15, object), 1);
    EXPECT_STREQ(object.ident, "B");
    EXPECT_EQ(DisplayBaseHsi::FindObjectById(10, object), 1);
    EXPECT_STREQ(object.ident, "A");
}

TEST_F(BaseHsiTest, listed_texts_without_terminators_are_cut_at_their_fields)
{
    MapObjectRecord& offered = fmc().ndWaypoint;
    std::memset(&offered, 'X', sizeof offered);
    // The fill turned the index into 0x5858, or 22616, far beyond the 250 slots, and the offer
    // would be dropped. The id is also reset so that the search below can name it.
    offered.transferIndex = 0;
    offered.uniqueId = 42;
    hsi.Update(record.get());
    NewList(1);
    MapObjectRecord object{};
    ASSERT_EQ(DisplayBaseHsi::FindObjectById(42, object), 1);
    EXPECT_EQ(std::string(object.ident), "XXXXXXXXX");
    EXPECT_EQ(std::string(object.timeText), "XXXXXX");
    EXPECT_EQ(std::string(object.altitudeText), "XXXXXX");
    EXPECT_EQ(std::string(object.speedText), "XXXX");

    // Sub-page 2 fills the second reference, which is index 1.
    fmc().fixInfoSubPage = 2;
    std::memset(fmc().fixInfoNd.ident, 'Y', sizeof fmc().fixInfoNd.ident);
    fmc().fixInfoNd.longitude = 1.25f;
    hsi.Update(record.get());
    EXPECT_EQ(std::string(hsi.GetFixInfo(1)->ident), "YYYYYYYYY");
    EXPECT_EQ(hsi.GetFixInfo(1)->longitude, 1.25f);
}

TEST_F(BaseHsiTest, frame_values_from_the_block_and_the_fmc_area)
{
    NdOutputBlock& nd = block();
    nd.heading = 123.5f;
    // An invalid heading or track reads as -999, while the raw heading keeps 123.5. Airspeed
    // behaves differently: its converted value is still returned and the flag is reported
    // separately.
    nd.headingInvalid = 1;
    nd.groundSpeed = 100.0f;
    nd.trueAirspeed = 50.0f;
    nd.trueAirspeedInvalid = 1;
    nd.selectedHeading = 40.0f;
    nd.track = 200.0f;
    nd.trackInvalid = 1;
    nd.lateralNav = 1;
    nd.managedVertical = 1;
    nd.fcuLamp = 1;
    // The error is in metres, and 1851.6 of them are taken as one nautical mile, so this reads
    // 1.0. The speeds are in metres per second: 100 becomes 194.384 knots.
    fmc().crossTrackError = 1851.6f;
    // The area's names and the item's do not correspond: the descent end goes to the m_levelOff
    // members, the monitor point to m_intercept and the level-off point to m_cue.
    fmc().descentEndLongitude = 1.5f;
    fmc().descentEndLatitude = 43.5f;
    // Element 0 is the longitude and element 1 the latitude. Values of 181 and 91 lie outside the
    // valid degrees and must arrive unchanged.
    fmc().descentMonitorPoint[0] = 181.0f;
    fmc().descentMonitorPoint[1] = 91.0f;
    fmc().levelOffLatitude = 44.0f;
    fmc().levelOffLongitude = 2.0f;
    fmc().levelOffKind = 1;
    fmc().displayPoint1[0] = 3.0f;
    fmc().displayPoint1[1] = 4.0f;
    fmc().displayPoint1Flag = 1;
    hsi.Update(record.get());

    EXPECT_EQ(hsi.GetRawHeading(), 123.5);
    EXPECT_EQ(hsi.GetHeading(), -999.0);
    EXPECT_EQ(hsi.GetSelectedHeading(), 40.0);
    EXPECT_EQ(hsi.GetTrack(), -999.0);
    EXPECT_NEAR(hsi.GetGroundSpeedKnots(), 194.384, 1e-4);
    EXPECT_EQ(hsi.GetGroundSpeedInvalid(), 0);
    EXPECT_NEAR(hsi.GetTrueAirspeedKnots(), 97.192, 1e-4);
    EXPECT_EQ(hsi.GetTrueAirspeedInvalid(), 1);
    EXPECT_NEAR(DisplayBaseHsi::GetCrossTrackError(), 1.0, 1e-4);
    EXPECT_EQ(DisplayBaseHsi::IsLateralNav(), 1);
    EXPECT_EQ(DisplayBaseHsi::IsManagedVertical(), 1);
    EXPECT_EQ(DisplayBaseHsi::GetFcuLamp(), 1);
    EXPECT_EQ(hsi.m_levelOffLongitude, 1.5f);
    EXPECT_EQ(hsi.m_levelOffLatitude, 43.5f);
    EXPECT_EQ(hsi.m_interceptLongitude, 181.0f);
    EXPECT_EQ(hsi.m_interceptLatitude, 91.0f);
    EXPECT_EQ(hsi.m_cueLatitude, 44.0f);
    EXPECT_EQ(hsi.m_cueLongitude, 2.0f);
    EXPECT_EQ(hsi.m_cueSide, 1);
    EXPECT_EQ(DisplayBaseHsi::GetDisplayPoint1First(), 3.0f);
    EXPECT_EQ(DisplayBaseHsi::GetDisplayPoint1Second(), 4.0f);
    EXPECT_EQ(DisplayBaseHsi::GetTopOfDescentFlag(), 1);

    // The other side's block once the item is set to it; other sides are ignored.
    block(1).heading = 10.0f;
    hsi.SetSide(1);
    // Only 0 and 1 are accepted, so the side stays 1 after both calls. That block is zero except
    // for its heading, so the heading is valid again and lateral navigation reads 0.
    hsi.SetSide(2);
    hsi.SetSide(-1);
    hsi.Update(record.get());
    EXPECT_EQ(hsi.GetSide(), 1);
    EXPECT_EQ(hsi.GetHeading(), 10.0);
    EXPECT_EQ(DisplayBaseHsi::IsLateralNav(), 0);
}

TEST_F(BaseHsiTest, scale_and_lengths)
{
    struct Case
    {
        double scale, kept;
        // The scale is held between 0 and 1 before use: 1.5 gives 40 and -1 gives 0. At 337/800 a
        // length of 40 becomes 16.85 and is cut to 16.
        int length40;
    } const cases[] = {{337.0 / 800.0, 337.0 / 800.0, 16}, {1.5, 1.0, 40}, {-1.0, 0.0, 0}, {0.99, 0.99, 39}};
    for (const Case& c : cases) {
        hsi.SetScale(c.scale);
        EXPECT_EQ(hsi.GetNdScale(), c.kept);
        // Truncated, where the item base would round 39.6 up.
        EXPECT_EQ(hsi.ScaleLength(40), c.length40) << c.scale;
    }
}

TEST_F(BaseHsiTest, fix_info_references_by_sub_page)
{
    struct Case
    {
        std::uint8_t subPage;
        const char* ident;
        const char* first;
        // The rows run in order on one item, and each expects what the earlier ones left. Sub-page
        // 1 replaces the first reference and 2 the second; 0 and 3 change neither, so XXX and YYY
        // do not appear. The last row replaces TOU and leaves GAI.
        const char* second;
    } const cases[] = {{1, "TOU", "TOU", ""},
                       {2, "GAI", "TOU", "GAI"},
                       {3, "XXX", "TOU", "GAI"},
                       {0, "YYY", "TOU", "GAI"},
                       {1, "AGN", "AGN", "GAI"}};
    for (const Case& c : cases) {
        fmc().fixInfoSubPage = c.subPage;
        BoundedCopy(fmc().fixInfoNd.ident, c.ident, sizeof fmc().fixInfoNd.ident);
        fmc().fixInfoNd.latitude = 43.6f;
        hsi.Update(record.get());
        EXPECT_STREQ(hsi.GetFixInfo(0)->ident, c.first) << int(c.subPage);
        EXPECT_STREQ(hsi.GetFixInfo(1)->ident, c.second) << int(c.subPage);
    }
    EXPECT_EQ(hsi.GetFixInfo(1)->latitude, 43.6f);
    EXPECT_EQ(hsi.GetFixInfo(2), nullptr);
    EXPECT_EQ(hsi.GetFixInfo(-1), nullptr);
}

TEST_F(BaseHsiTest, to_box_while_the_list_holds_objects_with_its_texts_bounded)
{
    // Both fields are filled to their last byte, leaving no terminator. The returned copy gives up
    // the last character for one: nine letters of the ident and six digits of the time remain.
    std::memcpy(fmc().toWaypoint.ident, "ABCDEFGHIJ", sizeof fmc().toWaypoint.ident);
    std::memcpy(fmc().toWaypoint.timeText, "1234567", sizeof fmc().toWaypoint.timeText);
    fmc().toWaypoint.fromLegCourse = 275;
    fmc().toWaypoint.distance = 95;
    fmc().toWaypoint.trueReference = 1;
    hsi.Update(record.get());
    ToWaypointRecord to{};
    // A marker value: the refused call must not write to the caller's record.
    to.fromLegCourse = 1;
    EXPECT_FALSE(hsi.GetToWaypoint(to));
    EXPECT_EQ(to.fromLegCourse, 1);

    // No object is offered here. A count of 1 is enough for the box to be returned, even though
    // slot 0 is empty.
    NewList(1);
    ASSERT_TRUE(hsi.GetToWaypoint(to));
    EXPECT_STREQ(to.ident, "ABCDEFGHI");
    EXPECT_STREQ(to.timeText, "123456");
    EXPECT_EQ(to.fromLegCourse, 275);
    EXPECT_EQ(to.distance, 95);
    EXPECT_EQ(to.trueReference, 1);

    // An empty ident is the FMC's box without a TO waypoint.
    fmc().toWaypoint.ident[0] = '\0';
    hsi.Update(record.get());
    EXPECT_FALSE(hsi.GetToWaypoint(to));
}

TEST_F(BaseHsiTest, cue_code_and_data_from_the_area_copy)
{
    fmc().holdState = 6;
    // The entry data is 36 bytes long, room for nine floats. Distinct values from 1 to 36 show
    // that the copy starts and ends at the right byte.
    for (int i = 0; i < 36; ++i) {
        fmc().holdEntryPoints[i] = static_cast<std::uint8_t>(i + 1);
    }
    hsi.Update(record.get());
    fmc().holdState = 8; // taken at the next frame only
    EXPECT_EQ(hsi.GetCueCode(), 6);
    std::uint8_t data[64];
    std::memset(data, 0xEE, sizeof data);
    // The 64 bytes asked for exceed the 36 held, so the copy stops at the data's end and byte 36
    // keeps its 0xEE filler.
    hsi.CopyCueData(data, sizeof data);
    EXPECT_EQ(data[0], 1);
    EXPECT_EQ(data[35], 36);
    EXPECT_EQ(data[36], 0xEE);
    // A negative size or a null destination must simply return. These two calls have no
    // expectation; they pass by not crashing.
    hsi.CopyCueData(data, -1);
    hsi.CopyCueData(nullptr, 10);
}

TEST_F(BaseHsiTest, the_partial_flag_from_101_symbols)
{
    EXPECT_EQ(hsi.NoteSymbolCount(100), 0);
    EXPECT_EQ(hsi.IsMapPartial(), 0);
    EXPECT_EQ(hsi.NoteSymbolCount(101), 1);
    EXPECT_EQ(hsi.IsMapPartial(), 1);
    // The return value speaks for this count alone, while the flag stays raised by the earlier
    // 101. Small layers drawn after a cut one therefore do not hide it; only ClearMapPartial
    // lowers it.
    EXPECT_EQ(hsi.NoteSymbolCount(3), 0);
    EXPECT_EQ(hsi.IsMapPartial(), 1);
    hsi.ClearMapPartial();
    EXPECT_EQ(hsi.IsMapPartial(), 0);
}

TEST_F(BaseHsiTest, a_null_record_copies_nothing)
{
    block().heading = 50.0f;
    // The block holds a heading of 50, but without a record the item keeps its initial 0.
    hsi.Update(nullptr);
    EXPECT_EQ(hsi.GetRawHeading(), 0.0);
    // With the shared record gone and no surface given, each drawing call below has to return
    // early. Finishing the test is the check.
    DisplayBaseHsi::SetRecord(nullptr);
    hsi.Draw(nullptr);
    hsi.DrawMapPointers({});
    hsi.DrawRadioDataVor(nullptr, 0);
}

// The bearing-source blocks and pointers drawn by the item at the trainer's
// scale, compared with a DisplayRadioData and a DisplayNavPointer laid out
// as the item lays them out and given the records of the mode.
class BaseHsiDrawTest : public ItemFixture
{
protected:
    BaseHsiDrawTest() : record(std::make_unique<GenericSimSharedMemory>())
    {
        std::memset(record.get(), 0, sizeof(GenericSimSharedMemory));
    }
    void SetUp() override
    {
        ItemFixture::SetUp();
        // SetUp runs after all members are built, so the pointer cleared by constructing hsi is
        // set again before anything draws.
        DisplayBaseHsi::SetRecord(record.get());
        hsi.SetScale(kScale);
        hsi.Layout(0, 0);
        for (int side = 0; side < 2; ++side) {
            RadioDataLayout layout;
            // Both boxes are 15 pixels wide and 62 high; only the left edge differs by side.
            layout.left = side == 0 ? 16 : 269;
            layout.top = 280;
            layout.right = side == 0 ? 31 : 284;
            layout.bottom = 342;
            layout.side = side;
            reference.SetLayout(layout);
        }
        NavPointerLayout pointers;
        // At a scale of 337/800, 510 becomes 214.8 and is cut to 214. Rounding would give 215 and
        // shift the reference pointer by a pixel.
        pointers.largeRadius = 214; // 510, 250, 35 and 38 scaled and truncated
        pointers.smallRadius = 105;
        pointers.arrowheadDepth = 14;
        pointers.shaftWidth = 16;
        referencePointer.SetLayout(pointers);
    }

    static NdPointerRecord Entry(int source, const char* ident, float bearing)
    {
        NdPointerRecord entry{};
        entry.shown = 1;
        entry.source = source;
        BoundedCopy(entry.ident, ident, sizeof entry.ident);
        entry.bearing = bearing;
        return entry;
    }
    void ExpectBlocks(const NdPointerRecord& first, const NdPointerRecord& second, std::uint8_t magenta)
    {
        // The reference paints on the expected surface while the item paints on the real one, so
        // Differences() returning 0 means every pixel agrees.
        RadioDataFrame frame;
        frame.surface = &expectedSurface;
        frame.first = first;
        frame.second = second;
        frame.magenta = magenta;
        reference.Draw(frame);
    }

    std::unique_ptr<GenericSimSharedMemory> record;
    DisplayBaseHsi hsi;
    DisplayRadioData reference;
    DisplayNavPointer referencePointer;
};

TEST_F(BaseHsiDrawTest, each_mode_draws_the_blocks_from_its_own_pointer_records)
{
    NdOutputBlock& nd = record->displayOutputs.nd[0];
    // Every record has its own ident, so a mode that read another mode's pointers would draw
    // different text and fail the comparison. The map records stay in the block during the later
    // cases for the same reason.
    const NdPointerRecord map1 = Entry(1, "MAP", 0.0f), map2 = Entry(0, "NDB", 0.0f);
    const NdPointerRecord vor1 = Entry(1, "VOR", 0.0f), vor2 = Entry(1, "VRR", 0.0f);
    const NdPointerRecord ils1 = Entry(0, "ILS", 0.0f), ils2 = Entry(1, "ILR", 0.0f);

    nd.pointers[0] = map1;
    nd.pointers[1] = map2;
    hsi.Draw(&surface);
    ExpectBlocks(map1, map2, 0);
    EXPECT_EQ(Differences(), 0);

    struct Case
    {
        bool vor;
        NdPointerRecord first, second;
    } const cases[] = {{true, vor1, vor2}, {false, ils1, ils2}};
    for (const Case& c : cases) {
        Clear();
        if (c.vor) {
            nd.roseVor.pointers[0] = c.first;
            nd.roseVor.pointers[1] = c.second;
        } else {
            nd.roseIls.pointers[0] = c.first;
            nd.roseIls.pointers[1] = c.second;
        }
        // The block's true reference is what turns on magenta in the item, matching the 1 given to
        // ExpectBlocks. The map case above left it at 0.
        nd.trueReference = 1;
        c.vor ? hsi.DrawRadioDataVor(&surface, 0) : hsi.DrawRadioDataIls(&surface, 0);
        ExpectBlocks(c.first, c.second, 1);
        EXPECT_EQ(Differences(), 0) << c.vor;
        EXPECT_GT(Find(colour::Magenta).count, 0);
    }
}

TEST_F(BaseHsiDrawTest, map_pointers_from_the_map_records_of_the_side)
{
    NdOutputBlock& nd = record->displayOutputs.nd[1];
    nd.pointers[0] = Entry(1, "TOU", 100.0f);
    nd.pointers[1] = Entry(0, "FOX", 250.0f);
    // A decoy on the other side: reading side 0 would draw a pointer the reference does not have.
    record->displayOutputs.nd[0].pointers[0] = Entry(1, "XXX", 0.0f);
    hsi.SetSide(1);

    MapPointerInput input;
    input.surface = &surface;
    input.heading = 80.0;
    input.outerRadius = 140;
    input.innerRadius = 70;
    input.centreX = 168;
    input.centreY = 168;
    input.largeSymbols = 1;
    // No Update comes before this call, so the pointers are taken from the registered record at
    // the moment of drawing.
    hsi.DrawMapPointers(input);

    NavPointerFrame frame;
    frame.surface = &expectedSurface;
    frame.first = nd.pointers[0];
    frame.second = nd.pointers[1];
    frame.outerRadius = 140;
    frame.innerRadius = 70;
    frame.heading = 80.0;
    frame.largeSymbols = 1;
    frame.centreX = 168;
    frame.centreY = 168;
    referencePointer.Draw(frame);
    EXPECT_EQ(Differences(), 0);
    EXPECT_GT(Find(colour::White).count, 0);
    EXPECT_GT(Find(colour::Green).count, 0);
}

TEST_F(BaseHsiDrawTest, to_distance_with_tenths_below_ten_miles)
{
    // The small font is lowered by the difference in text height, so its lower edge lines up with
    // that of the large digits.
    const int d = expectedSurface.GetTextHeight(213, "0") - expectedSurface.GetTextHeight(160, "0");
    // S(720) = 303, S(40) = 16, S(45) = 18.
    struct Case
    {
        std::uint16_t raw;
        const char* whole;
        const char* tenths;
    } const cases[] = {{95, "9", ".5"}, {100, "10", nullptr}, {0, "0", ".0"}, {12345, "1234", nullptr}};
    for (const Case& c : cases) {
        Clear();
        record->mcduFms.toWaypoint.distance = c.raw;
        // The distance is copied from the record here. The object list is empty throughout, so
        // DrawToDistance does not depend on it as GetToWaypoint does.
        hsi.Update(record.get());
        hsi.DrawToDistance(&surface);
        expectedSurface.DrawTextAt(303, 16, c.whole, colour::Black, colour::Green, 213);
        if (c.tenths) {
            // The tenths start where the whole digits end, so their position follows the measured
            // width of the number.
            const int x = 303 + expectedSurface.GetTextWidth(213, c.whole);
            expectedSurface.DrawTextAt(x, 16 + d, c.tenths, colour::Black, colour::Green, 160);
        }
        // The unit stands at x = 321 whatever the number's width. It is drawn last, as the order
        // decides which pixels remain where a wide number reaches it.
        expectedSurface.DrawTextAt(303 + 18, 16 + d, "NM", colour::Black, colour::Cyan, 160);
        EXPECT_EQ(Differences(), 0) << c.raw;
    }
}

} // namespace
