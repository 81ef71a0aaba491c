#pragma once
// Stand-in for the SD permanent-data strip until the display items are built:
// it is placed like the strip and draws nothing.
#include "cockpit/DisplayItemRegistry.h"
#include "core/record/SdOutputBlock.h"

class StandardSd : public DataStripItem
{
public:
    StandardSd() : DataStripItem("--", "--") {}
    void Draw(const SdPermanentData& data) override
    {
        m_last = data;
        ++m_draws;
    }
    int GetDrawCount() const { return m_draws; }

private:
    SdPermanentData m_last{};
    int m_draws = 0;
};
