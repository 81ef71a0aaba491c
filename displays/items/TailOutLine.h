#pragma once
// The tail outline of the F/CTL page around the rudder indication: fin sides
// rising to a cut top, two inner lines from the base and the label "RUD".
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/DisplayLine.h"
#include "cockpit/TextRecord.h"

class TailOutLine : public BaseDisplayItem
{
public:
    static constexpr int kLineCount = 6;

    TailOutLine();
    ~TailOutLine();

    void OnPlaced() override;
    void Draw() override;
    // Lines 1 to 4 thin, 5 and 6 at width 1, in the colour; then the label.
    void DrawInColour(gdi::ColorRef colour);

    const DisplayLine& GetLine(int i) const { return m_lines[i]; }
    const TextRecord& GetLabel() const { return m_label; }

private:
    DisplayLine m_lines[kLineCount];
    TextRecord m_label;
    char m_labelText[4] = {};
};
