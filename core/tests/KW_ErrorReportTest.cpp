/*
 * Exercises the error text holder: how it joins parts with line feeds, where it cuts them, and how
 * the once-only setters use a list of integer keys. Every setter replaces the previous text, so
 * each check reads only the result of the latest call that was accepted. The key list belongs to
 * the object, and HasBeenReported both asks about a key and stores it.
 */
#include "core/KW_ErrorReport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(KW_ErrorReport, builds_messages_from_their_parts)
{
    KW_ErrorReport e;
    EXPECT_STREQ(e.GetErrorText(), "");
    e.SetError3("SimManager::ChangeState", "Unknown state", "7");
    EXPECT_STREQ(e.GetErrorText(), "SimManager::ChangeState\nUnknown state\n7");
    e.SetError("A::B", "failed");
    EXPECT_STREQ(e.GetErrorText(), "A::B\nfailed"); // replaced, not appended
    e.SetErrorValue("A::B", "bad index", 7);
    EXPECT_STREQ(e.GetErrorText(), "A::B\nbad index\n>7<");
    e.SetErrorText("plain");
    EXPECT_STREQ(e.GetErrorText(), "plain");
    e.CopyErrorText("copied");
    EXPECT_STREQ(e.GetErrorText(), "copied");
    // Null parts count as empty ones, so only the two separators remain.
    e.SetError3(nullptr, nullptr, nullptr);
    EXPECT_STREQ(e.GetErrorText(), "\n\n");
}

TEST(KW_ErrorReport, bounds_the_text_and_the_parts)
{
    KW_ErrorReport e;
    e.SetErrorText(std::string(300, 'a').c_str());
    EXPECT_EQ(std::string(e.GetErrorText()), std::string(255, 'a'));
    // Only GetErrorText stops at 255 characters; GetMessage still returns all 300.
    EXPECT_EQ(e.GetMessage().size(), 300u);

    std::string longPart(1025, 'w');
    e.SetError(longPart.c_str(), "x");
    // A part of 1025 characters drops to 1023, yet one of exactly 1024 is kept whole below.
    EXPECT_EQ(e.GetMessage(), std::string(1023, 'w') + "\nx");
    std::string exact(1024, 'w');
    e.SetError(exact.c_str(), "x");
    EXPECT_EQ(e.GetMessage(), exact + "\nx");
}

TEST(KW_ErrorReport, reports_a_key_once)
{
    KW_ErrorReport e;
    e.SetErrorOnce("A::B", "first", 1);
    e.SetErrorOnce("A::B", "second", 1);
    EXPECT_STREQ(e.GetErrorText(), "A::B\nfirst");
    e.SetError3Once("A::B", "other", "d", 2);
    EXPECT_STREQ(e.GetErrorText(), "A::B\nother\nd");
    // The key alone decides: key 2 was used by SetError3Once, so another setter with other text is
    // refused too.
    e.SetErrorValueOnce("A::B", "again", 3, 2);
    EXPECT_STREQ(e.GetErrorText(), "A::B\nother\nd");
    e.SetErrorTextOnce("text", 3);
    EXPECT_STREQ(e.GetErrorText(), "text");
    e.SetErrorTextOnce("text again", 3);
    EXPECT_STREQ(e.GetErrorText(), "text");
}

// A full list keeps suppressing the keys it holds; keys past the limit are
// stored every time.
TEST(KW_ErrorReport, a_full_key_list_still_suppresses_held_keys)
{
    KW_ErrorReport e;
    // Keys 100 to 149 fill all 50 places.
    for (int key = 100; key < 150; ++key)
        EXPECT_FALSE(e.HasBeenReported(key));
    EXPECT_TRUE(e.HasBeenReported(100));
    EXPECT_TRUE(e.HasBeenReported(149));
    EXPECT_FALSE(e.HasBeenReported(151));
    EXPECT_FALSE(e.HasBeenReported(151));

    e.SetErrorOnce("A::B", "late key", 151);
    EXPECT_STREQ(e.GetErrorText(), "A::B\nlate key");
    e.SetErrorOnce("A::B", "late key again", 151);
    EXPECT_STREQ(e.GetErrorText(), "A::B\nlate key again");
    e.SetErrorOnce("A::B", "held key", 120);
    EXPECT_STREQ(e.GetErrorText(), "A::B\nlate key again");
}

} // namespace
