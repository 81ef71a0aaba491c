#pragma once
// FIX INFO background tasks of the route manager: the abeam point of a
// reference fix and the crossing of one of its radials with the plan.

#include "navdata/BkgTask.h"

class CBkgAbeam : public BkgTask
{
public:
    CBkgAbeam()
        : BkgTask("%Z% KW-P-00001-02 KW-P-0001-02-7100 BkgAbeam.cpp $Revision: 1.1 $",
                  "%Z% KW-P-00001-02 KW-P-0001-02-7100 BkgAbeam.h $Revision: 1.1 $")
    {
    }
};

class CBkgRadial : public BkgTask
{
public:
    CBkgRadial()
        : BkgTask("%Z% KW-P-00001-02 KW-P-0001-02-7100 BkgAbeam.cpp $Revision: 1.1 $",
                  "%Z% KW-P-00001-02 KW-P-0001-02-7100 BkgRadial.h $Revision: 1.1 $")
    {
    }
};
