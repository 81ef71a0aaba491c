#pragma once

// Compiled-in aerodynamic data of the A330-200 model: the breakpoints and
// values of every coefficient table that the coefficient build-up looks up.
// Two-dimensional values are stored with the first axis varying fastest: one
// row of first-axis values per breakpoint of the second axis, so the value at
// breakpoints (i, j) is values[i + count1 * j].

struct AeroTableData
{
    const char* name;
    const double* axis1;
    int count1;
    const double* axis2; // nullptr for a one-dimensional table
    int count2;
    const double* values;
    int valueCount;
};

namespace A330AeroTables {

// Elastic and fin factors, by dynamic pressure and Mach; rudder effectiveness.
extern const AeroTableData KDR, CLPER, CYDRER, FV, CYBVER;
// Lift.
extern const AeroTableData CLW0, CLW15, CLW40, CL0, CLDE, CLH, CLAF, CL0F;
// Drag.
extern const AeroTableData CD0, KD, CDDS, CDGEAR, KH, CD0H;
// Side force.
extern const AeroTableData CYR, CYDR, CYBV, CYBTO;
// Pitching moment.
extern const AeroTableData CMDE, CMAH, CM0H, DCMNZE, CMWR0, CMWR15, CMWR40;
// Rolling moment.
extern const AeroTableData CLDS, CLDA, CLPDOT, CLPTO, CLR, CLP, CLDR;
// Yawing moment.
extern const AeroTableData CNR, CNP, CNDR, CNBV, CNBTO;

} // namespace A330AeroTables
