#pragma once
// A page bound to side 0 of a record and an FMC data block of its own, for the
// tests of the entry parsers: each parse runs with the log captured, and the
// outcome tells the scratchpad message raised, the help text sent and whether
// the data block stayed as it was apart from the side's message request.

#include "core/FmcSharedData.h"
#include "core/record/GenericSimSharedMemory.h"
#include "mcdu/CMcduBasePage.h"
#include "navdata/tests/LogCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace mcdu_test {

struct ParseOutcome
{
    bool accepted = false;
    std::string message; // the last scratchpad message raised, "" for none
    std::string help;    // the help text left in the buffer, "" for none
    std::string log;     // the whole log of the parse
    bool blockUnchanged = false;
};

class ParserFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_data->HelpText = m_help.get();
        ASSERT_TRUE(m_page.Initialise(m_record.get(), 0, m_data.get())) << m_page.GetErrorText();
    }

    ParseOutcome Parse(const std::function<bool()>& parse)
    {
        *m_help = FmcHelpText{};
        m_data->MessageRequest[0] = FmcMessageRequest{};
        m_data->MessageSlot[0] = FmcMessageSlot{};
        auto before = std::make_unique<FmcSharedData>(*m_data);
        ParseOutcome outcome;
        {
            LogCapture capture;
            outcome.accepted = parse();
            outcome.log = capture.Take();
        }
        outcome.message = LastMessage(outcome.log);
        outcome.help = m_help->text;
        // The message goes into the side's request; nothing else of the block may change.
        before->MessageRequest[0] = m_data->MessageRequest[0];
        before->MessageSlot[0] = m_data->MessageSlot[0];
        before->HelpTextState = m_data->HelpTextState;
        outcome.blockUnchanged = std::memcmp(before.get(), m_data.get(), sizeof(FmcSharedData)) == 0;
        return outcome;
    }

    static std::string LastMessage(const std::string& log)
    {
        static const std::string kMark = "Set Type1 message ";
        const std::size_t at = log.rfind(kMark);
        if (at == std::string::npos)
            return "";
        const std::size_t start = at + kMark.size();
        return log.substr(start, log.find('\n', start) - start);
    }

    std::unique_ptr<GenericSimSharedMemory> m_record = std::make_unique<GenericSimSharedMemory>();
    std::unique_ptr<FmcSharedData> m_data = std::make_unique<FmcSharedData>();
    std::unique_ptr<FmcHelpText> m_help = std::make_unique<FmcHelpText>();
    CMcduBasePage m_page;
};

// A refused entry: its message and help text, and the block left as it was.
inline void ExpectRefused(const ParseOutcome& outcome, const char* message, const char* help)
{
    EXPECT_FALSE(outcome.accepted);
    EXPECT_EQ(outcome.message, message);
    EXPECT_EQ(outcome.help, help);
    EXPECT_TRUE(outcome.blockUnchanged);
}

inline void ExpectAccepted(const ParseOutcome& outcome)
{
    EXPECT_TRUE(outcome.accepted);
    EXPECT_EQ(outcome.message, "");
    EXPECT_EQ(outcome.help, "");
}

} // namespace mcdu_test
