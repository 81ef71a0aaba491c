#pragma once
// The page ids of one MCDU side, the page of each function key, and the entry
// limits of each aircraft fit. Each id's page, binding and CLR acceptance are
// its row in the page table of CMcduManagement.
#include "mcdu/McduPageRecords.h"

namespace McduPageId {
constexpr int kTop = 0;         // status page of aircraft, engine and database
constexpr int kPrevious = 1;    // a page result: back to the page shown before
constexpr int kInitA = 2;       // INIT A of the active plan
constexpr int kProgress = 4;    // PROG
constexpr int kTestPattern = 5; // the screen test page; also 8 and every id without a page
constexpr int kTestPatternAlt = 8;
constexpr int kAtsu = 9;
constexpr int kCms = 10;
constexpr int kInDevelopment = 11; // also 24
constexpr int kMenu = 12;          // MCDU MENU
constexpr int kComm = 13;
constexpr int kDataIndex = 14;       // DATA INDEX 1/2
constexpr int kClosestAirports = 16; // closest AIRPORTS
constexpr int kInitB = 17;           // INIT B of the active plan
constexpr int kTakeOff = 18;         // PERF TAKE OFF
constexpr int kClimb = 19;           // PERF CLB
constexpr int kCruise = 20;          // PERF CRZ
constexpr int kDes = 21;             // PERF DES
constexpr int kApproach = 22;        // PERF APPR
constexpr int kRadioNav = 23;        // RADIO NAV, one page per side
constexpr int kInDevelopmentAlt = 24;
constexpr int kWind = 25;       // the wind pages' base page
constexpr int kDataIndex2 = 29; // DATA INDEX 2/2
constexpr int kNoFunction = 41; // also 57, 58 and 97
constexpr int kFuelPred = 42;
constexpr int kFixInfo = 45; // FIX INFO of the active plan
constexpr int kReport = 47; // REPORT, from PROG
constexpr int kCmsFlight = 48;
constexpr int kCmsFmgs = 49;
constexpr int kCmsWaypoint = 52;
constexpr int kPerf = 53; // the PERF key: the PERF page of the phase
constexpr int kNoFunction2 = 57;
constexpr int kNoFunction3 = 58;
constexpr int kPrintFunction = 60;
constexpr int kWindClimb = 61;
constexpr int kWindDescent = 62;
constexpr int kWindCruise = 63;
constexpr int kWindHistory = 64;
constexpr int kCmsMass = 71;
constexpr int kAcars = 72;
constexpr int kGoAround = 73; // PERF GO AROUND
constexpr int kRta = 74;
constexpr int kPartNumbers = 75; // P/N XLOAD status
constexpr int kSecInitA = 76;    // INIT A of the secondary plan
constexpr int kSecInitB = 79;    // INIT B of the secondary plan
constexpr int kSecWindClimb = 86;
constexpr int kSecWindDescent = 87;
constexpr int kSecWindCruise = 88;
constexpr int kSecTakeOff = 90;  // PERF TAKE OFF of the secondary plan
constexpr int kSecClimb = 91;    // PERF CLB of the secondary plan
constexpr int kSecCruise = 92;   // PERF CRZ of the secondary plan
constexpr int kSecDes = 93;      // PERF DES of the secondary plan
constexpr int kSecApproach = 94; // PERF APPR of the secondary plan
constexpr int kSecGoAround = 95; // PERF GO AROUND of the secondary plan
constexpr int kNoFunction4 = 97;
constexpr int kSecPerf = 100; // the SEC INDEX's PERF prompt
constexpr int kCount = 104;   // ids 0..103
} // namespace McduPageId

namespace McduPageTable {

// The page of a function key code 1..11, or -1 for any other code.
int FunctionKeyPage(int functionKey);

// Entry limits of the A330 fits, of the A320 family fits, and of the A340 fits
// (which keep the route-reserve limits they find).
WeightLimits A330Limits();
WeightLimits A320Limits(int fit);
void ApplyA340Limits(WeightLimits& limits);

} // namespace McduPageTable
