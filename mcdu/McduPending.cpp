// Operations of the base page whose subjects are not built yet; each does nothing.
#include "mcdu/CMcduBasePage.h"

// ---- Shared line renderers ----
// ---- end of Shared line renderers ----

// ---- Page utilities ----
// ---- end of Page utilities ----

// ---- Speed and altitude entry ----
// ---- end of Speed and altitude entry ----

// ---- Numeric parsers ----
bool CMcduBasePage::CheckRange(double, double, double) { return false; }
bool CMcduBasePage::GetAltitude(const char*, double&) { return false; }
bool CMcduBasePage::GetDecisionHeight(const char*, double&) { return false; }
bool CMcduBasePage::GetFlightLevel(const char*, double&) { return false; }
bool CMcduBasePage::ReadFlightLevelField(ScratchpadRecord&) { return false; }
void CMcduBasePage::EnterCruiseFlightLevel(const char*) {}
void CMcduBasePage::FormatFlightLevel(char*, std::size_t, double) {}
void CMcduBasePage::SetCruiseIsaTemperature() {}
bool CMcduBasePage::GetPerfSpeedOrMach(const char*, int&) { return false; }
bool CMcduBasePage::GetQnh(const char*, int&) { return false; }
bool CMcduBasePage::GetTemp(const char*, int&) { return false; }
bool CMcduBasePage::GetRadial(const char*, int&) { return false; }
bool CMcduBasePage::GetWind(const char*, double&, double&) { return false; }
bool CMcduBasePage::GetTripWind(const char*, double&) { return false; }
bool CMcduBasePage::GetVapp(const char*, int&) { return false; }
bool CMcduBasePage::GetTime(const char*, TimeEntry&) { return false; }
bool CMcduBasePage::GetOffset(const char*, double&) { return false; }
bool CMcduBasePage::GetDerate(const char*, bool&, bool&) { return false; }
// ---- end of Numeric parsers ----

// ---- Place parsers ----
// ---- end of Place parsers ----

// ---- Scratchpad readers ----
bool CMcduBasePage::IsEmpty(const char*) { return false; }
bool CMcduBasePage::StartsWithSlash(const char*) { return false; }
bool CMcduBasePage::HasSlash(const char*) { return false; }
bool CMcduBasePage::HasMinus(const char*) { return false; }
bool CMcduBasePage::HasSingleSlash(const char*) { return false; }
bool CMcduBasePage::IsAllDigits(const char*) { return false; }
bool CMcduBasePage::IsDecimalText(const char*) { return false; }
bool CMcduBasePage::IsOriginDestinationText(const char*) { return false; }
bool CMcduBasePage::GetSlashPart(char*, const char*, std::size_t, bool) { return false; }
int CMcduBasePage::SplitAtSlash(const char*, char*, std::size_t, char*, std::size_t) { return 0; }
bool CMcduBasePage::GetSlashFieldText(const char*, char*, std::size_t, int) { return false; }
bool CMcduBasePage::GetSlashFieldDouble(const char*, double&, int) { return false; }
bool CMcduBasePage::GetUnsignedInteger(const char*, int&) { return false; }
bool CMcduBasePage::GetIntegerOrZero(const char*, int&) { return false; }
bool CMcduBasePage::GetSignedInteger(const char*, int&) { return false; }
bool CMcduBasePage::GetDecimal(const char*, double&) { return false; }
int CMcduBasePage::GetAirport(const char*) { return 0; }
bool CMcduBasePage::ReadScratchpadInteger(ScratchpadRecord&) { return false; }
bool CMcduBasePage::ReadSpeedField(ScratchpadRecord&) { return false; }
bool CMcduBasePage::ReadDecimalField(ScratchpadRecord&) { return false; }
bool CMcduBasePage::ReadOriginDestinationField(ScratchpadRecord&) { return false; }
bool CMcduBasePage::IsIdentInDataBase(ScratchpadRecord&) { return false; }
// ---- end of Scratchpad readers ----

// ---- Weight, fuel and CG parsers ----
double CMcduBasePage::ToDisplayWeight(double) const { return 0.0; }
double CMcduBasePage::FromDisplayWeight(double) const { return 0.0; }
bool CMcduBasePage::CheckWeightRange(double, double, double) { return false; }
bool CMcduBasePage::GetZfwCgAndZfw(const char*, double&, double&) { return false; }
bool CMcduBasePage::GetZfwCg(const char*, double&) { return false; }
bool CMcduBasePage::GetZfw(const char*, double&) { return false; }
bool CMcduBasePage::GetBlockFuel(const char*, double&) { return false; }
bool CMcduBasePage::GetTaxiFuel(const char*, double&) { return false; }
bool CMcduBasePage::GetRouteReserve(const char*, double&) { return false; }
bool CMcduBasePage::GetFinalFuel(const char*, double&) { return false; }
bool CMcduBasePage::GetFuelOnBoard(const char*, int&, double&) { return false; }
bool CMcduBasePage::GetGrossWeight(const char*, double&) { return false; }
bool CMcduBasePage::GetSlashCg(const char*, double&) { return false; }
bool CMcduBasePage::GetGrossWeightAndCg(const char*, double&, double&) { return false; }
bool CMcduBasePage::ReadZfwField(ScratchpadRecord&) { return false; }
bool CMcduBasePage::ReadBlockFuelField(ScratchpadRecord&) { return false; }
// ---- end of Weight, fuel and CG parsers ----
