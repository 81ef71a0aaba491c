#include "flightcontrols/KWP0001_02_FlightControlComputer.h"

KWP0001_02_FlightControlComputer::KWP0001_02_FlightControlComputer() = default;

KWP0001_02_FlightControlComputer::~KWP0001_02_FlightControlComputer() = default;
