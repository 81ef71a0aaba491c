/*
 * Keeps the filed routes as a constant table, each paired with the settings of its output file,
 * and hands them out as a read-only span that the generator and its tests both walk in table
 * order.
 */
#include "tools/routegen/RouteCatalogue.h"

namespace {

// Version 2 rows carry a cruise level, flight number and cost index; version 1 rows leave these
// blank. The leading "001" or "002" tells apart rows for one city pair, as with EGCC to LFPG.
const CatalogueRoute kRoutes[] = {
    {"EGCC DCT LISTO N615 HON DCT BNN DCT EGLL", {"001", 1, "", "", 0}},
    {"EGLL DCT BNN DCT HON N615 LISTO DCT EGCC", {"001", 2, "FL190", "KWP21", 25}},
    {"EGCC DCT HON L10 DVR UL9 KONAN DCT LFPG", {"001", 1, "", "", 0}},
    {"EGCC DCT HON L10 DVR DCT LFPG", {"002", 2, "FL330", "KWP31", 40}},
    {"EGLL DCT DVR L9 KONAN DCT LFPG", {"001", 2, "FL250", "KWP41", 35}},
    {"EGLL DCT DVR L9 KONAN UL607 SPI DCT EDDF", {"001", 2, "FL370", "KWP51", 30}},
    {"EGLL DCT CPT UL9 STU UM17 VATRY DCT EIDW", {"001", 1, "", "", 0}},
    {"EGCC DCT POL DCT MONTY DCT DOGAL DCT 55N020W DCT 55N030W DCT 54N040W DCT 52N050W DCT CARPE DCT YQX DCT "
     "TUSKY DCT ACK DCT KJFK",
     {"001", 2, "FL370", "KWP11", 60}},
    {"EGCC DCT POL DCT MONTY DCT DOGAL DCT 55N020W DCT 55N030W DCT 54N040W DCT 52N050W DCT CARPE DCT YQX DCT "
     "TUSKY DCT ACK DCT KJFK",
     {"002", 1, "", "", 0}},
    {"EGLL DCT CPT UL9 STU DCT BURAK DCT 52N020W DCT 51N030W DCT 50N040W DCT 49N050W DCT YQX DCT TUSKY DCT "
     "ACK "
     "DCT KJFK",
     {"001", 2, "FL350", "KWP71", 50}},
    {"EGPH DCT TNT DCT BNN DCT EGLL", {"001", 1, "", "", 0}},
    {"EHAM DCT SPI DCT EDDF", {"001", 2, "FL290", "KWP81", 30}},
};

} // namespace

std::span<const CatalogueRoute> ShippedRoutes()
{
    // The span only points at the table, which has static storage, so it stays valid for the whole
    // run.
    return kRoutes;
}
