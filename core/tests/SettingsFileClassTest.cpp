/*
 * Checks a line-based text file class against real files: opening by mode, reading whole or in
 * pieces, writing, rewinding and closing. Failures are reported by a false result plus a message
 * built from the operation, the reason and the file name, each on its own line. Most tests prepare
 * a file in a scratch folder, run the class on it and compare the text. Full-disk cases separate a
 * write refused at once from buffered text that is lost at the close.
 */
#include "core/SettingsFileClass.h"

#include "FullDiskStreams.h"
#include "testsupport/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The iterator holds a descriptor of its own while it runs and so counts itself. Compare two
// results of this function with each other rather than with a fixed number.
int OpenDescriptorCount()
{
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        ++n;
    }
    return n;
}

// Reads until the first failure, which at the end of the file is the normal way out. A long line
// gives several entries, and a NUL in the text ends its entry early.
std::vector<std::string> ReadAllPieces(SettingsFileClass& file)
{
    std::vector<std::string> pieces;
    char line[1024];
    while (file.ReadFromSettingsFile(line, sizeof line)) {
        pieces.emplace_back(line);
    }
    return pieces;
}

// Neither case reaches the operating system's open, so there is no reason to report. The file name
// is stored all the same, even when the mode is refused.
TEST(SettingsFileClass, an_empty_name_or_an_unknown_mode_leaves_it_closed_without_error_text)
{
    ScratchFolder folder;
    const std::string path = folder.Write("a.txt", "x\n");
    SettingsFileClass noName("", SettingsFileClass::kRead);
    EXPECT_FALSE(noName.IsOpen());
    EXPECT_STREQ(noName.GetErrorText(), "");
    SettingsFileClass mode4(path, 4);
    EXPECT_FALSE(mode4.IsOpen());
    EXPECT_STREQ(mode4.GetErrorText(), "");
    EXPECT_STREQ(mode4.GetFileName(), path.c_str());
}

TEST(SettingsFileClass, a_missing_file_names_the_open_operation_the_reason_and_the_file)
{
    ScratchFolder folder;
    const std::string path = folder.Path("missing.txt");
    SettingsFileClass file(path, SettingsFileClass::kRead);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.GetMessage(), "SettingsFileClass::OpenFileForReading\nNo such file or directory\n" + path);
    // Read-write mode does not create a missing file either; its message differs just in the
    // operation named.
    SettingsFileClass readWrite(path, SettingsFileClass::kReadWrite);
    EXPECT_EQ(readWrite.GetMessage(),
              "SettingsFileClass::OpenFileForReadWrite\nNo such file or directory\n" + path);
}

TEST(SettingsFileClass, reading_an_empty_file_fails_at_once_and_empties_the_destination)
{
    ScratchFolder folder;
    const std::string path = folder.Write("empty.txt", "");
    SettingsFileClass file(path, SettingsFileClass::kRead);
    ASSERT_TRUE(file.IsOpen());
    // The buffer starts with old text to show that a failed read at the end of the file overwrites
    // it, so a caller that ignores the result does not process the previous line again.
    char line[32] = "previous";
    EXPECT_FALSE(file.ReadFromSettingsFile(line, sizeof line));
    EXPECT_STREQ(line, "");
    EXPECT_EQ(file.GetMessage(), "SettingsFileClass::ReadFromSettingsFile\nNULL read from file\n" + path);
}

// A read takes at most 1023 characters and the line feed counts as one of them. With 1023 letters
// the line feed no longer fits and arrives alone as a second piece; 2100 letters plus line feed
// split as 1023 + 1023 + 55.
TEST(SettingsFileClass, long_lines_arrive_in_pieces_of_1023_characters)
{
    struct Case
    {
        std::size_t length;
        std::vector<std::size_t> pieces; // lengths including the line feed of the last piece
    };
    const Case cases[] = {
        {1022, {1023}},
        {1023, {1023, 1}},
        {2000, {1023, 978}},
        {2100, {1023, 1023, 55}},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        const std::string path = folder.Write("long.txt", std::string(c.length, 'x') + "\n");
        SettingsFileClass file(path, SettingsFileClass::kRead);
        const auto pieces = ReadAllPieces(file);
        ASSERT_EQ(pieces.size(), c.pieces.size()) << c.length;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i].size(), c.pieces[i]) << c.length << " piece " << i;
        }
        EXPECT_EQ(pieces.back().back(), '\n');
    }
}

// The flag tells whether the line feed was reached, not how long the text looks. In the case with
// a NUL the text appears to be 5 characters long, yet 1023 were read and the line goes on, so the
// first read counts as cut. A full read at the end of a file without a line feed counts as cut
// too.
TEST(SettingsFileClass, a_read_that_stops_before_the_line_end_says_so)
{
    struct Case
    {
        std::string text;
        std::vector<bool> cut; // one per read
    };
    const Case cases[] = {
        {std::string(1022, 'x') + "\n", {false}},
        {std::string(1021, 'x') + "\r\n", {false}},
        {std::string(1023, 'x') + "\n", {true, false}},
        {std::string(2100, 'x') + "\nshort\n", {true, true, false, false}},
        {std::string(5, 'x') + std::string(1, '\0') + std::string(1500, 'y') + "\n", {true, false}},
        {std::string(1023, 'x'), {true}},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        const std::string path = folder.Write("long.txt", c.text);
        SettingsFileClass file(path, SettingsFileClass::kRead);
        std::vector<bool> cut;
        char line[1024];
        while (file.ReadFromSettingsFile(line)) {
            cut.push_back(file.WasLineCut());
        }
        EXPECT_EQ(cut, c.cut) << c.text.size();
        // The read that ended the loop failed, and a failed read clears the flag left by the read
        // before it.
        EXPECT_FALSE(file.WasLineCut());
    }
}

// For readers whose lines must not be split: a line of any length is one
// read, its first characters kept, its line feed kept when it fits.
TEST(SettingsFileClass, the_cutting_read_gives_one_line_whatever_its_length)
{
    ScratchFolder folder;
    const std::string nul("ab\0cd", 5);
    const std::string path = folder.Write("long.txt", std::string(2100, 'x') + "\n" + std::string(1023, 'y') +
                                                          "\nshort\r\n" + nul + "\nlast");
    SettingsFileClass file(path, SettingsFileClass::kRead);
    char line[1024];
    bool cut = false;
    ASSERT_TRUE(file.ReadLineCut(line, sizeof line, &cut));
    EXPECT_EQ(std::string(line), std::string(1023, 'x'));
    // The remaining 1077 letters are discarded, so the next read starts at the next line instead
    // of in the middle of this one.
    EXPECT_TRUE(cut);
    ASSERT_TRUE(file.ReadLineCut(line, sizeof line, &cut));
    EXPECT_EQ(std::string(line), std::string(1023, 'y')); // only its line feed did not fit
    // Here the two kinds of read differ: ReadFromSettingsFile calls this same line cut, because
    // its line feed is still to come, while this one reports a cut just when text was lost.
    EXPECT_FALSE(cut);
    ASSERT_TRUE(file.ReadLineCut(line, sizeof line, &cut));
    EXPECT_STREQ(line, "short\n");
    ASSERT_TRUE(file.ReadLineCut(line, sizeof line, &cut));
    EXPECT_STREQ(line, "ab"); // a NUL ends the text, not the line
    char small[4];
    ASSERT_TRUE(file.ReadLineCut(small, sizeof small, &cut));
    // Three characters and the terminator fill the buffer, so the last letter is lost and the line
    // counts as cut even though no line feed follows it.
    EXPECT_STREQ(small, "las");
    EXPECT_TRUE(cut);
    EXPECT_FALSE(file.ReadLineCut(line, sizeof line, &cut));
    EXPECT_STREQ(line, "");
    EXPECT_EQ(file.GetMessage(), "SettingsFileClass::ReadFromSettingsFile\nNULL read from file\n" + path);
}

// A full disk shows when the buffered text is written out, at the close.
TEST(SettingsFileClass, close_reports_what_the_disk_did_not_take)
{
    // On Linux this device accepts being opened but refuses written data with "no space left". The
    // short line still succeeds because it stays in the stream's buffer until the close.
    SettingsFileClass full("/dev/full", SettingsFileClass::kWrite);
    ASSERT_TRUE(full.IsOpen());
    EXPECT_TRUE(full.WriteLine("one short line"));
    EXPECT_FALSE(full.Close());
    EXPECT_EQ(full.GetMessage(), "SettingsFileClass::Close\nNo space left on device\n/dev/full");
    EXPECT_FALSE(full.IsOpen());
    EXPECT_TRUE(full.Close()); // nothing left to close

    ScratchFolder folder;
    SettingsFileClass file(folder.Write("a.txt", ""), SettingsFileClass::kWrite);
    EXPECT_TRUE(file.WriteLine("text"));
    EXPECT_TRUE(file.Close());
}

// A destination smaller than the line loses the remainder: after "ABCD" the next read gives the
// second line, not "EFGHIJ". This is unlike a line over 1023 characters, which continues in the
// next read.
TEST(SettingsFileClass, the_copying_read_cuts_to_the_destination_size)
{
    ScratchFolder folder;
    const std::string path = folder.Write("a.txt", "ABCDEFGHIJ\nsecond\n");
    SettingsFileClass file(path, SettingsFileClass::kRead);
    char small[5];
    EXPECT_TRUE(file.ReadFromSettingsFile(small, sizeof small));
    EXPECT_STREQ(small, "ABCD");
    char line[1024];
    EXPECT_TRUE(file.ReadFromSettingsFile(line));
    EXPECT_STREQ(line, "second\n");
}

// The string overload assigns on success alone, unlike the character buffer, which is emptied at
// the end of the file. A caller of this one must look at the result, or it will see the previous
// line again.
TEST(SettingsFileClass, a_string_keeps_its_text_when_the_read_fails)
{
    ScratchFolder folder;
    const std::string path = folder.Write("a.txt", "only\n");
    SettingsFileClass file(path, SettingsFileClass::kRead);
    std::string text = "before";
    EXPECT_TRUE(file.ReadFromSettingsFile(text));
    EXPECT_EQ(text, "only\n");
    EXPECT_FALSE(file.ReadFromSettingsFile(text));
    EXPECT_EQ(text, "only\n");
}

// The carriage return is removed while reading, so callers can compare line ends with "\n"
// whichever way the file was written.
TEST(SettingsFileClass, lines_written_on_the_desktop_platform_read_with_a_plain_line_feed)
{
    ScratchFolder folder;
    const std::string path = folder.Write("crlf.txt", "[FILES]\r\nHelpFile = a.chm\r\n");
    SettingsFileClass file(path, SettingsFileClass::kRead);
    const auto pieces = ReadAllPieces(file);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0], "[FILES]\n");
    EXPECT_EQ(pieces[1], "HelpFile = a.chm\n");
}

TEST(SettingsFileClass, rewind_goes_back_to_the_start_and_fails_when_closed)
{
    ScratchFolder folder;
    const std::string path = folder.Write("a.txt", "one\ntwo\n");
    SettingsFileClass file(path, SettingsFileClass::kRead);
    // Reading to the end first makes sure that the rewind also recovers from the end-of-file
    // state, not merely from a position inside the file.
    ReadAllPieces(file);
    EXPECT_TRUE(file.Rewind());
    char line[1024];
    ASSERT_TRUE(file.ReadFromSettingsFile(line));
    EXPECT_STREQ(line, "one\n");
    file.Close();
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.Rewind());
}

TEST(SettingsFileClass, writes_texts_lines_formatted_lines_and_bool_keys)
{
    ScratchFolder folder;
    const std::string path = folder.Path("out.txt");
    {
        // The inner block makes the destructor close the file, so that the buffered text is on
        // disk before it is read back.
        SettingsFileClass file(path, SettingsFileClass::kWrite);
        ASSERT_TRUE(file.IsOpen());
        EXPECT_TRUE(file.WriteToSettingsFile("[MAIN_OPTIONS]"));
        // WriteToSettingsFile adds no line end, so this empty line supplies the one that closes
        // the heading.
        EXPECT_TRUE(file.WriteLine(std::string("")));
        EXPECT_TRUE(file.WriteBoolKey("FULL_UPDATE", true));
        EXPECT_TRUE(file.WriteBoolKey("STNDBY_SMOOTH", false));
        EXPECT_TRUE(file.WriteFormattedLine("%s = %d", "PIC", 1));
    }
    EXPECT_EQ(folder.Read("out.txt"), "[MAIN_OPTIONS]\nFULL_UPDATE = TRUE\nSTNDBY_SMOOTH = FALSE\nPIC = 1\n");
}

// The limit applies to the formatted text before its line end is added, so 1500 letters become
// 1023 plus a line feed, 1024 characters in the file.
TEST(SettingsFileClass, a_long_formatted_line_is_cut_to_1023_characters_and_its_line_end)
{
    ScratchFolder folder;
    const std::string path = folder.Path("out.txt");
    {
        SettingsFileClass file(path, SettingsFileClass::kWrite);
        EXPECT_TRUE(file.WriteFormattedLine("%s", std::string(1500, 'y').c_str()));
    }
    EXPECT_EQ(folder.Read("out.txt"), std::string(1023, 'y') + "\n");
}

// The first block starts without a file and the second finds one, so the two show creation and
// appending in turn.
TEST(SettingsFileClass, append_mode_adds_to_the_end_and_creates_a_missing_file)
{
    ScratchFolder folder;
    const std::string path = folder.Path("log.txt");
    {
        SettingsFileClass file(path, SettingsFileClass::kAppend);
        EXPECT_TRUE(file.WriteLine("first"));
    }
    {
        SettingsFileClass file(path, SettingsFileClass::kAppend);
        EXPECT_TRUE(file.WriteLine("second"));
    }
    EXPECT_EQ(folder.Read("log.txt"), "first\nsecond\n");
}

// An object that was never given a file still builds its message in three parts; the file name is
// empty, which is why the text ends with a line feed.
TEST(SettingsFileClass, writing_or_reading_a_closed_file_fails_with_file_is_not_opened)
{
    SettingsFileClass file;
    EXPECT_FALSE(file.WriteLine("x"));
    EXPECT_EQ(file.GetMessage(), "SettingsFileClass::WriteToSettingsFile\nFile is not opened\n");
    char line[16] = "kept";
    EXPECT_FALSE(file.ReadFromSettingsFile(line, sizeof line));
    EXPECT_EQ(file.GetMessage(), "SettingsFileClass::ReadFromSettingsFile\nFile is not opened\n");
}

// The object counts as open, so the failure comes from the stream itself and carries a different
// reason than for a closed file. The content on disk stays as it was.
TEST(SettingsFileClass, writing_into_a_file_opened_for_reading_reports_the_write_error)
{
    ScratchFolder folder;
    const std::string path = folder.Write("a.txt", "x\n");
    SettingsFileClass file(path, SettingsFileClass::kRead);
    EXPECT_FALSE(file.WriteLine("y"));
    EXPECT_EQ(file.GetMessage(), "SettingsFileClass::WriteToSettingsFile\nEOF Error On writing\n" + path);
    EXPECT_EQ(folder.Read("a.txt"), "x\n");
}

TEST(SettingsFileClass, opening_again_releases_the_first_file)
{
    ScratchFolder folder;
    const std::string first = folder.Path("first.txt");
    const std::string second = folder.Path("second.txt");
    const int before = OpenDescriptorCount();
    {
        SettingsFileClass file(first, SettingsFileClass::kWrite);
        EXPECT_TRUE(file.WriteToSettingsFile("kept"));
        for (int i = 0; i < 20; ++i) {
            // Open is called without a Close in between. Without a release inside it, twenty calls
            // would leave about twenty extra descriptors instead of the one expected below.
            ASSERT_TRUE(file.Open(second, SettingsFileClass::kAppend));
        }
        EXPECT_EQ(OpenDescriptorCount(), before + 1);
        // The first file was closed, so what was written to it is on disk.
        EXPECT_EQ(folder.Read("first.txt"), "kept");
        EXPECT_STREQ(file.GetFileName(), second.c_str());
    }
    // Leaving the block destroys the object, which must give back the last descriptor as well.
    EXPECT_EQ(OpenDescriptorCount(), before);
}

} // namespace

namespace {

// Adds the error number to the check of the text: the number has to survive the close, since
// callers ask for it afterwards. A close that succeeds leaves it at 0.
TEST(SettingsFileClass, a_close_that_cannot_write_the_buffered_text_out_fails_with_the_reason)
{
    SettingsFileClass full("/dev/full", SettingsFileClass::kWrite);
    ASSERT_TRUE(full.IsOpen());
    EXPECT_TRUE(full.WriteLine("buffered, not yet written"));
    EXPECT_FALSE(full.Close());
    EXPECT_EQ(full.GetErrorNumber(), ENOSPC);
    EXPECT_EQ(full.GetMessage(), "SettingsFileClass::Close\nNo space left on device\n/dev/full");
    EXPECT_FALSE(full.IsOpen());
    EXPECT_TRUE(full.Close()) << "nothing left to close";

    ScratchFolder folder;
    SettingsFileClass good(folder.Path("good.txt"), SettingsFileClass::kWrite);
    EXPECT_TRUE(good.WriteLine("text"));
    EXPECT_TRUE(good.Close());
    EXPECT_EQ(good.GetErrorNumber(), 0);
    SettingsFileClass reading(folder.Path("good.txt"), SettingsFileClass::kRead);
    // A file opened for reading has no buffered output, so its close has nothing to lose and
    // succeeds.
    EXPECT_TRUE(reading.Close());
}

TEST(SettingsFileClass, a_write_the_disk_refuses_fails_with_its_error_number)
{
    ScratchFolder folder;
    const std::string path = folder.Write("in.txt", "line\n");
    // The redirection has to be in place before the output file is opened. Here the write itself
    // is refused, in contrast to the device used above, where the failure waits for the close.
    const FullDiskStreams full(FullDiskStreams::FailAt::Write);
    SettingsFileClass out(folder.Path("out.txt"), SettingsFileClass::kWrite);
    ASSERT_TRUE(out.IsOpen());
    EXPECT_FALSE(out.WriteLine("refused"));
    EXPECT_EQ(out.GetErrorNumber(), ENOSPC);
    EXPECT_EQ(out.GetMessage(),
              "SettingsFileClass::WriteToSettingsFile\nEOF Error On writing\n" + folder.Path("out.txt"));
    // The earlier failure is reported again at the close, so a caller that checks just the close
    // still learns that text was lost.
    EXPECT_FALSE(out.Close()) << "a stream that failed a write does not close cleanly";
    // The output went to the redirected stream, so no file of that name appears in the folder.
    EXPECT_FALSE(std::filesystem::exists(folder.Path("out.txt")));

    SettingsFileClass in(path, SettingsFileClass::kRead);
    char line[1024];
    EXPECT_TRUE(in.ReadFromSettingsFile(line)) << "files opened for reading are not redirected";
    EXPECT_STREQ(line, "line\n");
}

} // namespace
