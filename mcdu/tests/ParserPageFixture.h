#pragma once
// A base page bound to side 0 of a zeroed shared record and FMC data block,
// with a help-text buffer, for the tests of the entry parsers: what a parser
// returns, the scratchpad message and help text it raised, and whether the
// FMC data block stayed as it was.
#include "core/FmcSharedData.h"
#include "core/record/GenericSimSharedMemory.h"
#include "mcdu/CMcduBasePage.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

class ParserPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedPageData = CMcduBasePage::PageData();
        m_data->HelpText = &m_help;
        ASSERT_TRUE(m_page.Initialise(m_record.get(), 0, m_data.get())) << m_page.GetErrorText();
        m_record->options.weightsInKilograms = 1;
        SetA330Limits();
        Forget();
    }
    void TearDown() override { CMcduBasePage::PageData() = m_savedPageData; }

    static void SetA330Limits()
    {
        WeightLimits& limits = CMcduBasePage::PageData().weightLimits;
        limits = WeightLimits{};
        limits.zfwMax = 182.0;
        limits.zfwMin = 112.0;
        limits.fuelMax = 111.0;
        limits.fuelMin = 5.0;
        limits.cgMax = 35.0;
        limits.cgMin = 8.0;
        limits.grossWeightMax = 251.0;
        limits.grossWeightMin = 112.0;
        limits.taxiFuelMax = 4.0;
        limits.taxiFuelMin = 0.0;
        limits.routeReserveMax = 20.0;
        limits.routeReserveMin = 0.0;
    }

    void UsePounds() { m_record->options.weightsInKilograms = 0; }

    // Clears the message request and the help text and keeps a copy of the
    // block, so that the next parser call is judged on its own.
    void Forget()
    {
        std::memset(&m_data->MessageRequest, 0, sizeof m_data->MessageRequest);
        std::memset(&m_help, 0, sizeof m_help);
        std::memcpy(m_before.get(), m_data.get(), sizeof(FmcSharedData));
    }

    std::string Help() const { return m_help.text; }

    // The scratchpad message the last call raised: "FORMAT ERROR", "OUT OF RANGE"
    // (the queue's entry-out-of-range condition) or "" for none.
    std::string Message() const
    {
        const FmcMessageRequest& request = m_data->MessageRequest[0];
        if (request.formatError)
            return "FORMAT ERROR";
        if (request.entryOutOfRange)
            return "OUT OF RANGE";
        if (request.notAllowed)
            return "NOT ALLOWED";
        return request.text;
    }

    // The block is byte for byte what Forget saw, apart from the message request.
    bool BlockUnchanged() const
    {
        auto after = std::make_unique<unsigned char[]>(sizeof(FmcSharedData));
        std::memcpy(after.get(), m_data.get(), sizeof(FmcSharedData));
        const std::size_t at = offsetof(FmcSharedData, MessageRequest);
        std::memcpy(after.get() + at, m_before.get() + at, sizeof m_data->MessageRequest);
        return std::memcmp(after.get(), m_before.get(), sizeof(FmcSharedData)) == 0;
    }

    std::unique_ptr<GenericSimSharedMemory> m_record = std::make_unique<GenericSimSharedMemory>();
    std::unique_ptr<FmcSharedData> m_data = std::make_unique<FmcSharedData>();
    FmcHelpText m_help{};
    CMcduBasePage m_page;

private:
    std::unique_ptr<unsigned char[]> m_before = std::make_unique<unsigned char[]>(sizeof(FmcSharedData));
    McduPageData m_savedPageData{};
};
