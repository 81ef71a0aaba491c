// Operations of the base page whose subjects are not built yet; each does nothing.
#include "mcdu/CMcduBasePage.h"

// ---- Shared line renderers ----
// ---- end of Shared line renderers ----

// ---- Page utilities ----
// ---- end of Page utilities ----

// ---- Speed and altitude entry ----
// ---- end of Speed and altitude entry ----

// ---- Place parsers ----
// ---- end of Place parsers ----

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
