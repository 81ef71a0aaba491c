#pragma once
// Automatic pitch-trim law of the A320 computer: it integrates a sustained elevator demand
// and, past a trip, commands a fixed trim rate until the demand falls back or 10 s pass.
class StabCLaw
{
public:
    enum State
    {
        TrimmingDown = 0,
        Monitoring = 1,
        TrimmingUp = 2
    };

    // flag selects the tighter thresholds; inhibitInput above the inhibit limit holds the output at 0.
    double Step(bool flag, double elevatorDemand, double dt, double inhibitInput);
    void Initialise();
    void Reset();

    int GetState() const { return state_; }
    double GetIntegrator() const { return integrator_; }
    double GetOutput() const { return output_; }

private:
    int state_ = Monitoring;
    double threshold_ = 0.0;
    double rate_ = 0.0;
    double integrator_ = 0.0;
    bool stop_ = true;
    double output_ = 0.0;
    double upperTrip_ = 1.0;
    double lowerTrip_ = -1.0;
    double outputDown_ = -0.1;
    double outputUp_ = 0.1;
    double engageThreshold_ = 0.0;
    double releaseThreshold_ = 0.0;
    double timer_ = 0.0;
};
