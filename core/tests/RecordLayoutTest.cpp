/*
 * Pins the shared record to fixed byte positions, so that separately built programs can agree on
 * it. One group of tests walks the record map and compares member offsets with literal numbers;
 * another writes through the typed struct and reads the same bytes back from a zeroed image. The
 * version and revision texts are checked as well. A changed member size or order shows up here as
 * a wrong offset.
 */
#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

// The layout is held by compile-time checks in the catalogue; these tests read the record the
// way a program of the family does, through a plain byte image.

namespace {

std::vector<unsigned char> ZeroImage()
{
    return std::vector<unsigned char>(sizeof(GenericSimSharedMemory), 0);
}

// The result points into the image and owns nothing, so the vector must outlive it and must not be
// resized while it is in use.
GenericSimSharedMemory* RecordOf(std::vector<unsigned char>& image)
{
    return reinterpret_cast<GenericSimSharedMemory*>(image.data());
}

} // namespace

// Each span must start where the one before it ended, which rules out both gaps and overlaps; the
// last end must then equal the size of the struct.
TEST(RecordLayout, map_tiles_the_whole_record_in_order)
{
    std::size_t next = 0;
    for (const RecordSpan& span : kRecordMap) {
        EXPECT_EQ(span.start, next) << span.name;
        next = span.End();
    }
    EXPECT_EQ(next, 116136u);
    EXPECT_EQ(sizeof(GenericSimSharedMemory), 116136u);
}

TEST(RecordLayout, bus_areas_are_contiguous_and_end_at_the_pilot_inputs)
{
    // The areas are 6176 bytes apart, so the fourth ends at 54832 + 6176 = 61008, where the pilot
    // inputs begin.
    const std::size_t starts[kDataBusCount] = {36304, 42480, 48656, 54832};
    for (int b = 0; b < kDataBusCount; ++b) {
        EXPECT_EQ(offsetof(GenericSimSharedMemory, buses) + b * sizeof(DataBusArea), starts[b]);
    }
    EXPECT_EQ(offsetof(GenericSimSharedMemory, buses) + kDataBusCount * sizeof(DataBusArea),
              offsetof(GenericSimSharedMemory, pilotInputs));
    EXPECT_EQ(RecordSpanAt(61008).name, "pilot inputs");
}

// The count fills the four bytes from 104564 to 104568, and the reserved bytes after it bring the
// display data to 104576, a multiple of eight.
TEST(RecordLayout, attach_count_sits_between_system_status_and_system_display_data)
{
    EXPECT_EQ(RecordSpanAt(99672).End(), 104564u);
    EXPECT_EQ(offsetof(GenericSimSharedMemory, attachCount), 104564u);
    EXPECT_EQ(offsetof(GenericSimSharedMemory, reserved_104568), 104568u);
    EXPECT_EQ(offsetof(GenericSimSharedMemory, systemDisplay), 104576u);
}

TEST(RecordLayout, version_text_is_41_characters_with_its_leading_blank)
{
    EXPECT_STREQ(GetGenericSimVersion(), " KW_P_0001_02_genericSim $Revision: 5.1.1");
    EXPECT_EQ(std::strlen(GetGenericSimVersion()), 41u);
    EXPECT_STREQ(GetGenericSimRevision(), "$Revision: 5.1.1");
}

// A text without the search pattern gives back the pattern itself, while a text that is nothing
// but the version pattern gives an empty result.
TEST(RecordLayout, version_and_revision_texts_fall_back_to_their_search_patterns)
{
    EXPECT_EQ(GenericSimVersionOf("%Z% KW_P_0001_02 KW_P_0001_02_genericSim $Revision: 5.1.1"), "KW1010");
    EXPECT_EQ(GenericSimVersionOf("KW1010"), "");
    EXPECT_EQ(GenericSimRevisionOf("%Z% KW_P_0001_02 KW1010 genericSim"), "$Revision");
}

TEST(RecordLayout, fields_land_at_their_byte_offsets_little_endian)
{
    auto image = ZeroImage();
    GenericSimSharedMemory* rec = RecordOf(image);

    rec->frameControl.iterationRate = 0x01020304;
    EXPECT_EQ(image[2064], 0x04);
    EXPECT_EQ(image[2067], 0x01);

    rec->requests.value1Altitude.value = 1234.5;
    double altitude;
    // Copying the bytes out avoids reading the byte array through a double pointer, which would
    // depend on alignment and aliasing.
    std::memcpy(&altitude, &image[2224 + 8], sizeof altitude);
    EXPECT_EQ(altitude, 1234.5);
    rec->requests.holdAltitude.flag = 1;
    EXPECT_EQ(image[2161], 1);

    rec->displayOutputs.pfd[1].powerBits = 0x0F;
    EXPECT_EQ(image[61644 + 13], 0x0F);
    rec->displayOutputs.nd[1].sourceAvailable = 1;
    EXPECT_EQ(image[62240 + 12], 1);
    rec->displayOutputs.sd.pageCode = 7;
    EXPECT_EQ(image[62616], 7);

    rec->options.messageSlots[38].status = 5;
    // Array elements are found as base + element size * index + offset within the element: here
    // 69360 + 624 * 38 + 620 = 93692. The high indexes make a wrong element size show.
    EXPECT_EQ(image[69360 + 624 * 38 + 620], 5);
    rec->options.dataScreenLines[10][23] = 'X';
    EXPECT_EQ(image[94434 + 24 * 10 + 23], 'X');
    rec->initViewer.feed.feedState = 3;
    EXPECT_EQ(image[95572], 3);
    rec->systemStatus.statusTexts[9].key = 9;
    EXPECT_EQ(image[104164 + 40 * 9 + 36], 9);
    rec->aircraftState.electricalBuses[9].voltage = 28.0;
    double busValue;
    std::memcpy(&busValue, &image[29720], sizeof busValue);
    EXPECT_EQ(busValue, 28.0);
    rec->aircraftState.landingGear[2].state = 2;
    EXPECT_EQ(image[34088], 2);
    EXPECT_EQ(reinterpret_cast<unsigned char*>(&rec->a320Cockpit.mcduKeys[1]) - image.data(), 114616);
    EXPECT_EQ(reinterpret_cast<unsigned char*>(&rec->panels.efisControls[1]) - image.data(), 67908);
}

TEST(RecordLayout, bus_slot_holds_its_value_in_the_last_eight_bytes)
{
    auto image = ZeroImage();
    GenericSimSharedMemory* rec = RecordOf(image);
    BusSlot& slot = rec->buses[2].signal[126].slot[2];
    slot.SetDouble(-2.5);
    slot.sourceLri = 76;
    // Area start, 80 bytes ahead of the signals, 48 bytes per signal and 16 per slot give 54816.
    // That is the last slot of the area, so its end is the start of the next one, 54832.
    const std::size_t at = 48656 + 80 + 48 * 126 + 16 * 2;
    double v;
    std::memcpy(&v, &image[at + 8], sizeof v);
    EXPECT_EQ(v, -2.5);
    EXPECT_EQ(image[at + 4], 76);
    slot.SetInt(-7);
    EXPECT_EQ(slot.GetInt(), -7);
    EXPECT_EQ(at + 16, 54832u);
}
