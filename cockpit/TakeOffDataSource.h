#pragma once
// Where the data screen reads the take-off runway: the flight management's
// departure runway, given by the program.
class TakeOffDataSource
{
public:
    virtual ~TakeOffDataSource() = default;
    // The runway ident, "----" without a departure runway.
    virtual const char* GetDepartureRunwayIdent() const = 0;
    // Its length in metres, 0 without one.
    virtual double GetDepartureRunwayLength() const = 0;
};
