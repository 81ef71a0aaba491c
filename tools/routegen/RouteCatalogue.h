#pragma once
// The shipped company routes, written as filed: airports, points, airways and
// DCT, oceanic points as latitude/longitude; and the file each goes into.
#include "tools/routegen/CompanyRouteWriter.h"

#include <span>

struct CatalogueRoute
{
    const char* route;
    CompanyRouteFile file;
};

std::span<const CatalogueRoute> ShippedRoutes();
