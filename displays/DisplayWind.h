#pragma once
// The ground speed, true airspeed and wind block in the upper left corner of
// every ND page: "GS" and "TAS" with their values in knots, the direction the
// wind comes from and its speed, and a green arrow along the wind relative to
// the page's reference direction. Invalid speeds show dashes and nothing
// more; an invalid reference or track hides the wind part.
#include "cockpit/DisplayItemRegistry.h"

class DisplayWind : public WindItem
{
public:
    DisplayWind();
    ~DisplayWind() override;

    void OnPlaced() override;
    void Draw(const WindData& data) override;

    gdi::Point GetGsLabelAnchor() const { return m_gsLabel; }
    gdi::Point GetGsValueAnchor() const { return m_gsValue; }
    gdi::Point GetTasLabelAnchor() const { return m_tasLabel; }
    gdi::Point GetTasValueAnchor() const { return m_tasValue; }
    gdi::Point GetWindTextAnchor() const { return m_windText; }
    gdi::Point GetSeparatorAnchor() const { return m_separatorAnchor; }
    gdi::Point GetArrowOrigin() const { return m_arrowOrigin; }
    int GetArrowLength() const { return m_arrowLength; }
    int GetArrowWidth() const { return m_arrowWidth; }
    double GetGroundSpeedKnots() const { return m_groundSpeedKnots; }
    double GetTrueAirspeedKnots() const { return m_trueAirspeedKnots; }

private:
    char m_separator[2] = {'/', '\0'};
    gdi::Point m_gsLabel;
    gdi::Point m_gsValue;
    gdi::Point m_tasLabel;
    gdi::Point m_tasValue;
    gdi::Point m_windText;
    gdi::Point m_separatorAnchor;
    gdi::Point m_arrowOrigin;
    int m_arrowLength = 0;
    int m_arrowWidth = 1;
    double m_groundSpeedKnots = 0.0;
    int m_groundSpeedInvalid = 0;
    double m_trueAirspeedKnots = 0.0;
    int m_trueAirspeedInvalid = 0;
    int m_windSpeed = 0;
    int m_windDirection = 0;
};
