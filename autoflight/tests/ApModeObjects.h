/*
 * Holds one instance of each mode object of a channel and connects them to a data block in three
 * passes. First the block's member table gets their addresses, then SetUp hands each object the
 * block and the record, and last come the initialisers. A test fixture can inherit the struct and
 * call WireModeObjects once its block and record exist.
 */
#pragma once
// The mode logic of one channel with the mode objects it consults, entered in the block's member table,
// set up and initialised as the channel does it.
#include "autoflight/APDataBlock.h"
#include "autoflight/CAltAcquire.h"
#include "autoflight/CAltHold.h"
#include "autoflight/CApMode.h"
#include "autoflight/CFpa.h"
#include "autoflight/CGlideSlope.h"
#include "autoflight/CHeadingHold.h"
#include "autoflight/CHeadingSelect.h"
#include "autoflight/CLnav.h"
#include "autoflight/CLoc.h"
#include "autoflight/CLvlChange.h"
#include "autoflight/CSrs.h"
#include "autoflight/CVerticalSpeed.h"
#include "core/record/GenericSimSharedMemory.h"

namespace aptest {

struct ApModeObjects
{
    CApMode mode;
    CAltHold altHold;
    CHeadingSelect headingSelect;
    CHeadingHold headingHold;
    CVerticalSpeed verticalSpeed;
    CAltAcquire altAcquire;
    CLvlChange levelChange;
    CLnav nav;
    CSrs srs;
    CLoc loc;
    CGlideSlope glideSlope;
    CFpa fpa;

    // The table keeps plain pointers to the members, so this struct must live as long as the block
    // uses them and must not be copied or moved after wiring.
    void WireModeObjects(APDataBlock& block, GenericSimSharedMemory* record)
    {
        APMemberTable& o = block.objects;
        o.modeLogic = &mode;
        o.altHold = &altHold;
        o.headingSelect = &headingSelect;
        o.headingHold = &headingHold;
        o.verticalSpeed = &verticalSpeed;
        o.altAcquire = &altAcquire;
        o.levelChange = &levelChange;
        o.nav = &nav;
        o.srs = &srs;
        o.loc = &loc;
        o.glideSlope = &glideSlope;
        o.fpa = &fpa;
        // A new mode object needs an entry here as well as in the table and the initialisers.
        CApBase* objects[] = {&mode, &altHold, &verticalSpeed, &headingSelect, &altAcquire,  &levelChange,
                              &nav,  &srs,     &loc,           &glideSlope,    &headingHold, &fpa};
        for (CApBase* object : objects) {
            object->SetUp(&block, record, 0);
        }
        // The initialisers start only after the last SetUp, so each runs with the whole table
        // filled.
        mode.Reset();
        altHold.Initialise();
        altAcquire.Initialise();
        headingSelect.Initialise();
        levelChange.Initialise();
        verticalSpeed.Initialise();
        srs.Initialise();
        glideSlope.Initialise();
        loc.InitialiseLaw();
        headingHold.Initialise();
        nav.Initialise();
        fpa.Initialise();
    }
};

} // namespace aptest
