/*
 * Checks reading text files through InputFileClass: opening by constructor, Open or Attach,
 * reading in pieces bounded by the caller's buffer, counting lines and reporting errors as text.
 * Real files are written into a ScratchFolder, which is declared before the reader so that the
 * reader is destroyed first. Several tests keep more than one object open, since each must own its
 * file and position independently of the others.
 */
#include "core/InputFileClass.h"

#include "testsupport/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Joins pieces until the first failed read, starting from the current position and leaving the
// file at its end. A line longer than the buffer is put together again, because each piece
// continues where the last one stopped.
std::string ReadAll(InputFileClass& file)
{
    std::string all;
    char line[1024];
    while (file.ReadFromInputFile(line)) {
        all += line;
    }
    return all;
}

TEST(InputFileClass, reads_a_file_line_by_line_and_closes_it_with_the_object)
{
    ScratchFolder folder;
    const std::string a = folder.Write("a.dat", "EGLL\nEGCC\n");
    const std::string b = folder.Write("b.dat", "LFPG\n");
    {
        InputFileClass file;
        ASSERT_TRUE(file.Open(a)) << file.GetMessage();
        EXPECT_TRUE(file.IsValid());
        EXPECT_EQ(ReadAll(file), "EGLL\nEGCC\n");
    }
    InputFileClass next;
    ASSERT_TRUE(next.Open(b));
    EXPECT_EQ(ReadAll(next), "LFPG\n");
    EXPECT_STREQ(next.GetFileName(), b.c_str());
}

TEST(InputFileClass, an_object_opened_on_one_file_never_reads_another_objects_file)
{
    ScratchFolder folder;
    const std::string a = folder.Write("a.dat", "A1\nA2\n");
    const std::string b = folder.Write("b.dat", "B1\nB2\n");
    InputFileClass first(a);
    InputFileClass second(b);
    InputFileClass third;
    ASSERT_TRUE(third.Open(b));
    char line[1024];
    ASSERT_TRUE(first.ReadFromInputFile(line));
    EXPECT_STREQ(line, "A1\n");
    ASSERT_TRUE(second.ReadFromInputFile(line));
    EXPECT_STREQ(line, "B1\n");
    // Each object keeps its own position.
    ASSERT_TRUE(third.ReadFromInputFile(line));
    EXPECT_STREQ(line, "B1\n");
    ASSERT_TRUE(first.ReadFromInputFile(line));
    EXPECT_STREQ(line, "A2\n");
}

TEST(InputFileClass, force_close_then_destruction_closes_nothing_twice)
{
    ScratchFolder folder;
    const std::string a = folder.Write("a.dat", "x\n");
    auto first = std::make_unique<InputFileClass>(a);
    // Both objects open the same path. Closing and destroying the first must leave the second's
    // own handle usable.
    InputFileClass second(a);
    first->ForceClose();
    EXPECT_FALSE(first->IsOpen());
    char line[1024];
    EXPECT_FALSE(first->ReadFromInputFile(line));
    first.reset();
    ASSERT_TRUE(second.ReadFromInputFile(line)) << "another object's file stays open";
    EXPECT_STREQ(line, "x\n");
}

TEST(InputFileClass, reading_before_opening_fails_and_reports_once)
{
    InputFileClass file;
    char line[1024];
    EXPECT_FALSE(file.ReadFromInputFile(line));
    EXPECT_EQ(file.GetMessage(), "InputFileClass::ReadFromInputFile\nTrying to read before file is opened\n");
    // Overwriting the stored message makes a second report visible: if the next failed read stored
    // its error again, "cleared" would be gone. That read also has to leave the caller's string as
    // it was.
    file.SetErrorText("cleared");
    std::string text = "former";
    EXPECT_FALSE(file.ReadFromInputFile(text));
    EXPECT_EQ(text, "former");
    EXPECT_EQ(file.GetMessage(), "cleared") << "the error is stored once per object";
}

TEST(InputFileClass, opening_failures_name_the_reason_and_the_file)
{
    InputFileClass noName("");
    EXPECT_FALSE(noName.IsOpen());
    EXPECT_FALSE(noName.OpenInputFile());
    EXPECT_EQ(noName.GetMessage(), "InputFileClass::OpenInputFile\nNo valid File name given :>\n");
    ScratchFolder folder;
    const std::string missing = folder.Path("missing.dat");
    InputFileClass file(missing);
    EXPECT_FALSE(file.IsValid());
    // The message holds the method name, the system's reason and then the path, with no newline
    // after the path.
    EXPECT_EQ(file.GetMessage(), "InputFileClass::OpenInputFile\nNo such file or directory\n" + missing);
}

TEST(InputFileClass, a_long_line_arrives_in_two_reads)
{
    ScratchFolder folder;
    const std::string a = folder.Write("long.dat", std::string(1500, 'q') + "\nnext\n");
    InputFileClass file(a);
    std::string piece;
    ASSERT_TRUE(file.ReadFromInputFile(piece));
    // The line is 1501 characters with its newline. The first read takes 1023, and the second
    // takes the remaining 477 and the newline.
    EXPECT_EQ(piece, std::string(1023, 'q'));
    ASSERT_TRUE(file.ReadFromInputFile(piece));
    EXPECT_EQ(piece, std::string(477, 'q') + "\n");
    // The array's size limits the read: 4 bytes take 3 characters and the terminator.
    char small[4];
    ASSERT_TRUE(file.ReadFromInputFile(small));
    EXPECT_STREQ(small, "nex");
}

TEST(InputFileClass, counts_lines_exactly_and_leaves_the_file_at_its_start)
{
    struct Case
    {
        std::string content;
        int lines;
    };
    // A last line without a newline still counts, and empty lines count too. The line of 3000
    // characters counts once, although ReadAll needs three reads to fetch it.
    const Case cases[] = {
        {"", 0},
        {"one\n", 1},
        {"one\ntwo\nthree\n", 3},
        {"one\ntwo\nthree", 3},
        {"\n\n", 2},
        {std::string(3000, 'w') + "\nshort\n", 2},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        InputFileClass file(folder.Write("count.dat", c.content));
        EXPECT_EQ(file.GetNumberOfLines(), c.lines) << c.content.substr(0, 20);
        EXPECT_EQ(ReadAll(file), c.content) << "the count rewinds";
    }
    // An object that was never opened counts 0 lines and stores an error; its Rewind reports
    // failure.
    InputFileClass closed;
    EXPECT_EQ(closed.GetNumberOfLines(), 0);
    EXPECT_EQ(closed.GetMessage(), "InputFileClass::GetNumberOfLines\nFile not opened yet");
    EXPECT_FALSE(closed.Rewind());
}

TEST(InputFileClass, attaching_again_reads_the_new_file)
{
    ScratchFolder folder;
    const std::string a = folder.Write("a.dat", "A\n");
    const std::string b = folder.Write("b.dat", "B\n");
    InputFileClass file(a);
    // No Open call follows Attach: the next read already comes from the new file. Open then moves
    // the same object back to the first file, from its start.
    file.Attach(b.c_str());
    EXPECT_EQ(ReadAll(file), "B\n");
    ASSERT_TRUE(file.Open(a));
    EXPECT_EQ(ReadAll(file), "A\n");
}

} // namespace
