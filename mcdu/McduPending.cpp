// Operations of the base page whose subjects are not built yet; each does nothing.
#include "mcdu/CMcduBasePage.h"

// ---- Shared line renderers ----
void CMcduBasePage::ShowReturnPrompt() {}
void CMcduBasePage::ShowEraseInsertPrompt() {}
void CMcduBasePage::ShowReturnInsertPrompt() {}
void CMcduBasePage::ShowReturnAndInsertPrompt() {}
void CMcduBasePage::ShowDestinationLabel(int) {}
void CMcduBasePage::ShowFixInfoPrompt() {}
void CMcduBasePage::ShowEnableAlternatePrompt() {}
void CMcduBasePage::ShowDestinationLine() {}
void CMcduBasePage::ShowWaypointEfob(int, int, bool, const WaypointReference&) {}
void CMcduBasePage::ShowReserveFuelPercent(int) {}
void CMcduBasePage::ShowFinalFuelTime(int) {}
void CMcduBasePage::ShowExtraFuelTime(int) {}
void CMcduBasePage::ShowZfwCg(int, int) {}
void CMcduBasePage::ShowZfw(int, int) {}
void CMcduBasePage::ShowCgNow(int, int) {}
void CMcduBasePage::ShowGrossWeightNow(int, int) {}
void CMcduBasePage::ShowFlightLevel(int, int, double) {}
void CMcduBasePage::ShowFlapRetractSpeed(int) {}
void CMcduBasePage::ShowSlatRetractSpeed(int) {}
void CMcduBasePage::ShowGreenDotSpeed(int) {}
void CMcduBasePage::ShowIlsLine(const RunwayRecord&, int) {}
void CMcduBasePage::ShowLatLongCrossingField(int) {}
// ---- end of Shared line renderers ----

// ---- Page utilities ----
const char* CMcduBasePage::FormatUtcHhmm(int) { return m_timeText; }
const char* CMcduBasePage::FormatUtcHhColonMm(const int*) { return m_timeText; }
const char* CMcduBasePage::FormatUtcHhColonMmValue(int) { return m_timeText; }
const char* CMcduBasePage::FormatUtcHhMmSs(int) { return m_timeText; }
void CMcduBasePage::FormatTimeHhmm(char*, std::size_t, int) {}
void CMcduBasePage::FormatEtaForDistance(char*, std::size_t, double) {}
void CMcduBasePage::ScrollList(int, int, int, int) {}
int CMcduBasePage::UpdateScrollIndex(int, int, int) { return 0; }
void CMcduBasePage::ResetScroll() {}
void CMcduBasePage::SetScrollIndex(int) {}
void CMcduBasePage::FormatRouteLines(const char*) {}
void CMcduBasePage::ShowRouteLines(int, int, int) {}
int CMcduBasePage::NextPilotWaypointNumber(int) { return 0; }
void CMcduBasePage::SetPilotWaypointCounters(const int (&)[4]) {}
bool CMcduBasePage::CreatePdWaypoint(int, const PlaceEntry&, bool) { return false; }
bool CMcduBasePage::CreatePbdWaypoint(int, int, const PlaceEntry&, bool) { return false; }
bool CMcduBasePage::CreatePlaceWaypoint(int, int, const char*, const PlaceEntry&) { return false; }
bool CMcduBasePage::EnterLatLongCrossing(const char*) { return false; }
bool CMcduBasePage::NewDestinationEntry(const char*) { return false; }
void CMcduBasePage::ApplyNewDestination(int) {}
bool CMcduBasePage::EnableAlternate() { return false; }
void CMcduBasePage::ClearAlternate() {}
double CMcduBasePage::DistanceFromPresentPosition(double, double) const { return 0.0; }
void CMcduBasePage::SetOriginDestinationTexts() {}
double CMcduBasePage::GetMagneticCourse(const char*, double, double, double) { return 0.0; }
bool CMcduBasePage::IsTemporaryWaypoint(const waypoint&) { return false; }
bool CMcduBasePage::IsPseudoWaypoint(const waypoint&) { return false; }
void CMcduBasePage::CopyIdent(char*, const char*) {}
int CMcduBasePage::RoundToFifty(double) { return 0; }
int CMcduBasePage::RoundToMultiple(double, double) { return 0; }
void CMcduBasePage::RequestPerformanceUpdate() {}
// ---- end of Page utilities ----

// ---- Speed and altitude entry ----
bool CMcduBasePage::GetSpeedOrMachEntry(const ScratchpadRecord&, double&) { return false; }
bool CMcduBasePage::GetAltitudeConstraint(AltitudeConstraintEntry&) { return false; }
bool CMcduBasePage::ParseSpeedAltEntry(const ScratchpadRecord&, double&, AltitudeConstraintEntry&) { return false; }
bool CMcduBasePage::EnterSpeedAltConstraint(const ScratchpadRecord&, int) { return false; }
const char* CMcduBasePage::FormatSpeedOrMach(double, double) { return m_timeText; }
void CMcduBasePage::FormatFeet(char*, std::size_t, int) {}
void CMcduBasePage::FormatAltitudeAbove(char*, std::size_t, double, double) {}
void CMcduBasePage::FormatAltitudeOrFl(char*, std::size_t, double) {}
const char* CMcduBasePage::FormatWaypointAltitude(const WaypointReference&) { return m_altitudeText; }
const char* CMcduBasePage::FormatWaypointAltitudeWith(const WaypointReference&, double) { return m_altitudeText; }
bool CMcduBasePage::IsAtSameAltitude(const WaypointReference&, double) { return false; }
void CMcduBasePage::ShowWaypointAltitude(const FplnLineContext&, const waypoint&) {}
// ---- end of Speed and altitude entry ----

// ---- Place parsers ----
// ---- end of Place parsers ----

// ---- Weight, fuel and CG parsers ----
// ---- end of Weight, fuel and CG parsers ----
