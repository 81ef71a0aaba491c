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
// ---- end of Weight, fuel and CG parsers ----
