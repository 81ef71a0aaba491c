// Operations of the base page whose subjects are not built yet; each does nothing.
#include "mcdu/CMcduBasePage.h"

// ---- Base page ----
bool CMcduBasePage::Initialise(GenericSimSharedMemory*, int, FmcSharedData*) { return false; }
bool CMcduBasePage::Initialise(GenericSimSharedMemory*, int, FmcSharedData*, CNavAidManager*) { return false; }
bool CMcduBasePage::Initialise(GenericSimSharedMemory*, const PageBinding&) { return false; }
void CMcduBasePage::RegisterVersion() {}
void CMcduBasePage::ResetPage() {}
void CMcduBasePage::InitialisePage() {}
void CMcduBasePage::UpdatePage() {}
void CMcduBasePage::ComputePageData() {}
int CMcduBasePage::ProcessLskEntryTable(int, const LskEntry (&)[kEntryKeys], const int (&)[kLinkKeys], int pageId)
{
    return pageId;
}
int CMcduBasePage::ProcessLskEntry(int, LskEntry) { return 0; }
int CMcduBasePage::ParseFieldEntry(int fieldType, LskEntry) { return fieldType; }
bool CMcduBasePage::IsKey6LEntryEnabled(int) const { return false; }
bool CMcduBasePage::IsKey6REntryEnabled(int) const { return false; }
void CMcduBasePage::SetSide(int) {}
void CMcduBasePage::SetSecondary() {}
void CMcduBasePage::SetScratchpad(const char*) {}
void CMcduBasePage::ClearScratchpad() {}
bool CMcduBasePage::IsScratchpadClr() const { return false; }
bool CMcduBasePage::IsClr(const char*) { return false; }
bool CMcduBasePage::UpdateFmcSharedText(FmcTextEntry*) { return false; }
bool CMcduBasePage::UpdateFmcSharedText(FmcFlightNumberEntry*) { return false; }
bool CMcduBasePage::UpdateFmcSharedInt(FmcIntEntry*) { return false; }
bool CMcduBasePage::UpdateFmcSharedInterface(FmcDoubleEntry*) { return false; }
bool CMcduBasePage::UpdateFmcSharedInterface(FmcValueEntry*) { return false; }
void CMcduBasePage::ShowFormatError() {}
void CMcduBasePage::ShowNotAllowed() {}
void CMcduBasePage::SetScratchpadMessage(const char*) {}
void CMcduBasePage::ShowMessage(const char*, int) {}
void CMcduBasePage::ResetMessage() {}
void CMcduBasePage::ShowNotInDataBase(const char*) {}
void CMcduBasePage::SetAnnunciator(int, int) {}
void CMcduBasePage::ClearAnnunciator(int) {}
void CMcduBasePage::SetMcduDisplayFlag(int, int) {}
void CMcduBasePage::SetPreviousPageId(int) {}
int CMcduBasePage::GetPreviousPageId() { return 0; }
void CMcduBasePage::LogMessage(const char*) {}
void CMcduBasePage::LogMessagef(const char*, ...) {}
void CMcduBasePage::SendHelpMessage(const char*) {}
void CMcduBasePage::SendHelpMessagef(const char*, ...) {}
bool CMcduBasePage::CheckBindingSide(int) { return false; }
void CMcduBasePage::BindCommon(GenericSimSharedMemory*, int, FmcSharedData*) {}
bool CMcduBasePage::BindMessages() { return false; }
// ---- end of Base page ----

// ---- Screen writer ----
bool CMcduBasePage::SendText(const McduTextRecord&) { return false; }
bool CMcduBasePage::SendTitle(const McduTextRecord&) { return false; }
bool CMcduBasePage::SendTitleAt(int, const McduTextRecord&) { return false; }
bool CMcduBasePage::SendTitleText(const McduTextRecord&) { return false; }
bool CMcduBasePage::SendArrow(int, int) { return false; }
bool CMcduBasePage::SendLine(int, bool, const char*, int) { return false; }
bool CMcduBasePage::SendLines(const char (&)[12][kLineSize], int) { return false; }
bool CMcduBasePage::SendLinesColoured(const char (&)[12][kLineSize], int, int) { return false; }
bool CMcduBasePage::ShowEntryOrDefault(FmcTextEntry&, McduTextRecord&, const char*) { return false; }
bool CMcduBasePage::ShowTextEntry(FmcTextEntry&, McduTextRecord&, int) { return false; }
bool CMcduBasePage::ShowIntEntry(const FmcIntEntry&, McduTextRecord&, int) { return false; }
bool CMcduBasePage::CheckShared() { return false; }
bool CMcduBasePage::WriteTitle(int, const McduTextRecord&, std::uint8_t, bool, bool) { return false; }
void CMcduBasePage::FillEmptyEntry(McduTextRecord&, int) const {}
// ---- end of Screen writer ----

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
int CMcduBasePage::GetEntryType(const char*) { return 5; }
bool CMcduBasePage::GetLatLongEntry(double&, double&, const char*) { return false; }
bool CMcduBasePage::GetLatitude(double&, const char*) { return false; }
bool CMcduBasePage::GetLongitude(double&, const char*) { return false; }
bool CMcduBasePage::GetPbd(PlaceEntry&, const char*) { return false; }
bool CMcduBasePage::GetPd(PlaceEntry&, const char*) { return false; }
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
