/*
 * Checks that a message writer puts its identity and its reports into the shared simulation record
 * at the slot it was given. Each test builds the writer on the fixture's own record, calls it,
 * then reads the record directly, so field sizes, byte offsets and the refusal of bad slots are
 * all seen from the reader's side.
 */
#include "core/KWP0001_02_InitMessage.h"

#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

struct InitMessageTest : ::testing::Test
{
    // The byte scan in RecordIsZero needs a record that starts as zero bytes, so it is
    // value-initialised by make_unique for each test.
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();

    bool RecordIsZero() const
    {
        const auto* bytes = reinterpret_cast<const unsigned char*>(record.get());
        for (std::size_t i = 0; i < sizeof(GenericSimSharedMemory); ++i) {
            if (bytes[i] != 0)
                return false;
        }
        return true;
    }
};

} // namespace

TEST_F(InitMessageTest, slots_outside_1_to_38_write_nothing)
{
    // 0 and 39 sit just outside the accepted range, and the writing calls are still made on the
    // invalid object.
    for (int slot : {0, 39, -1}) {
        KWP0001_02_InitMessage m(record.get(), slot);
        EXPECT_FALSE(m.IsValid()) << slot;
        m.SetIdentity("NAME", "V1", "DESC");
        m.Report("SRC", "TEXT");
        m.ReportStatus("SRC", "TEXT", 3);
    }
    EXPECT_TRUE(RecordIsZero());
}

TEST_F(InitMessageTest, identity_fields_are_cut_to_their_size)
{
    KWP0001_02_InitMessage m(record.get(), 1);
    // One character more than fits: 27 characters and the terminator remain.
    const std::string name28(28, 'N');
    const std::string version30(30, 'V');
    m.SetIdentity(name28.c_str(), version30.c_str(), "short");

    const IdentitySlot& slot = record->identities.slots[1];
    EXPECT_EQ(std::string(slot.name), std::string(27, 'N'));
    EXPECT_EQ(slot.name[27], '\0');
    EXPECT_EQ(std::string(slot.version), std::string(23, 'V'));
    EXPECT_STREQ(slot.description, "short");
    // The first used identity slot is at +23955.
    EXPECT_EQ(reinterpret_cast<const char*>(&slot) - reinterpret_cast<const char*>(record.get()), 23955);
}

TEST_F(InitMessageTest, reports_count_and_carry_their_status)
{
    KWP0001_02_InitMessage m(record.get(), 38);
    m.Report("A330_Aero::Initialise", "tables built");
    const MessageSlot& slot = record->options.messageSlots[38];
    EXPECT_EQ(slot.count, 1);
    EXPECT_EQ(slot.status, 1);
    EXPECT_STREQ(slot.source, "A330_Aero::Initialise");
    EXPECT_STREQ(slot.text, "tables built");

    const std::string longText(600, 'x');
    // The second report raises the count to 2 but replaces the source, text and status in the same
    // slot.
    m.ReportStatus("src", longText.c_str(), 4);
    EXPECT_EQ(slot.count, 2);
    EXPECT_EQ(slot.status, 4);
    EXPECT_EQ(std::strlen(slot.text), 511u);
    EXPECT_EQ(reinterpret_cast<const char*>(&slot) - reinterpret_cast<const char*>(record.get()),
              69360 + 624 * 38);
}
