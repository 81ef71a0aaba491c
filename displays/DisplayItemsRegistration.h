#pragma once
// Registers the display library's pages and items with the cockpit's item
// registry. The program calls it once at start-up, before it builds the
// display units.
void RegisterDisplayItems();
