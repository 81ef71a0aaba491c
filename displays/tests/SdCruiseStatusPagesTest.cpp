// The CRUISE and STATUS pages of the SD: the engines' values from their computers with the
// status of a missing source, the cabin statuses without latches, and the inoperative-systems
// list packed into the page with its level words.
#include "core/BusSignals.h"
#include "core/InopSystem.h"
#include "displays/tests/SdPageFixture.h"

#include <cstring>

namespace {

using namespace sdpages;

class CruiseStatusPages : public SdPage
{
protected:
    // Returns a reference into the shared record. A test that keeps it sees the new values after
    // each further call of SdCruisePage.
    const SdCruisePageData& cruise() { return sd().cruisePage; }
};

TEST_F(CruiseStatusPages, cruise_cabin_statuses_alternate_with_the_blink_beyond_their_limits)
{
    struct Case
    {
        double altitude, vs, deltaP;
        int altitudeStatus, vsStatus, deltaPStatus; // with the blink off; 4 in its place with it on
    };
    // The first two rows enclose the limits from both sides: 2910.84 is normal and 2911.0 amber,
    // 61017 normal and 61100 amber. Vertical speed counts by magnitude, as -9.2 is amber and
    // -9.1441 is not, while a differential pressure of -5000 stays normal.
    const Case cases[] = {
        {2910.84, 9.1441, 61017.0, 0, 0, 0},
        {2911.0, 9.2, 61100.0, 2, 2, 2},
        {2700.0, -9.2, 12000.0, 0, 2, 0},
        {3000.0, -9.1441, -5000.0, 2, 0, 0},
    };
    for (const Case& c : cases) {
        state().cabinAltitude = c.altitude;
        state().cabinVerticalSpeed = c.vs;
        state().cabinDeltaP = c.deltaP;
        // The closing pass with the blink off again shows that nothing is latched: an amber value
        // goes 2, 4, 2.
        for (bool blink : {false, true, false}) {
            SetBlink(blink);
            displays->SdCruisePage();
            // Status 2 turns into 4 while the blink is on; a normal 0 stays 0 in both phases.
            const auto shown = [blink](int status) { return blink && status == 2 ? 4 : status; };
            EXPECT_EQ(cruise().cabinAltitude.status, shown(c.altitudeStatus)) << c.altitude << " " << blink;
            EXPECT_EQ(cruise().cabinVerticalSpeed.status, shown(c.vsStatus)) << c.vs << " " << blink;
            EXPECT_EQ(cruise().cabinDeltaP.status, shown(c.deltaPStatus)) << c.deltaP << " " << blink;
            EXPECT_FLOAT_EQ(cruise().cabinDeltaP.value, static_cast<float>(c.deltaP));
        }
    }
    // No advisory band and no family difference: the A320 limits of the CAB PRESS page do not
    // apply here.
    displays->SetAircraftType(10);
    // 60000 lies under the limit found above and stays 0 for this type too, while 10.0 is beyond
    // the vertical speed limit and shows 4 because the blink is on.
    state().cabinDeltaP = 60000.0;
    state().cabinVerticalSpeed = 10.0;
    SetBlink(true);
    displays->SdCruisePage();
    EXPECT_EQ(cruise().cabinDeltaP.status, 0);
    EXPECT_EQ(cruise().cabinVerticalSpeed.status, 4);
}

TEST_F(CruiseStatusPages, cruise_zones_and_pressurisation_fields)
{
    // The six zones get 21.5 to 26.5, all different, so a swapped index would show up.
    EcsOutput& ecs = rec().autoflight.ecsOutput;
    for (int z = 0; z < 6; ++z)
        ecs.zoneTemperature[z] = 21.5 + z;
    ecs.zoneTemperaturesWritten = 1;
    state().landingElevation = 45.0;
    state().cabinAltitude = 1500.0;
    state().cabinVerticalSpeed = -2.5;
    state().cabinPressStatus = 1;
    // The page carries the opposite sense: automatic 1 here is expected as landingElevationManual
    // 0, and 0 further down as 1.
    state().landingElevationAuto = 1;
    displays->SdCruisePage();
    EXPECT_EQ(sd().pageCode, 20);
    const SdCruisePageData& p = cruise();
    for (int z = 0; z < 6; ++z)
        EXPECT_FLOAT_EQ(p.zoneTemperature[z], 21.5f + z) << z;
    EXPECT_EQ(p.zoneTemperaturesValid, 1);
    EXPECT_FLOAT_EQ(p.landingElevation, 45.0f);
    EXPECT_FLOAT_EQ(p.cabinAltitude.value, 1500.0f);
    EXPECT_FLOAT_EQ(p.cabinVerticalSpeed.value, -2.5f);
    EXPECT_EQ(p.cabinShown, 1);
    EXPECT_EQ(p.landingElevationManual, 0);
    EXPECT_EQ(p.cabinRateArrowMode, 1);

    // The zone temperatures themselves stay in the record. With the written flag clear the page
    // still has to put -1 in every zone instead of copying them.
    ecs.zoneTemperaturesWritten = 0;
    state().landingElevationAuto = 0;
    displays->SdCruisePage();
    for (float t : p.zoneTemperature)
        EXPECT_FLOAT_EQ(t, -1.0f);
    EXPECT_EQ(p.zoneTemperaturesValid, 0);
    EXPECT_EQ(p.landingElevationManual, 1);
}

TEST_F(CruiseStatusPages, cruise_engine_values_from_each_engines_computer)
{
    // Fuel used is shown in whole tens, cut and not rounded up: 1234.5 gives 1230, and 9.9 for the
    // other engine gives 0 with status 1.
    PutEngine(bussignal::kFuelUsed, 0, 1234.5);
    PutEngine(bussignal::kVibN1, 0, 0.7);
    // The two vibrations sit in different bands: 0.75 is expected amber (2) and 0.95 red (3),
    // beside the normal 0.7 of N1.
    PutEngine(bussignal::kVibN2, 0, 0.75);
    PutEngine(bussignal::kVibN3, 0, 0.95);
    // Oil quantity works downwards: 3.05 is amber for the first engine, and 2.9 is red for the
    // second.
    PutEngine(bussignal::kOilQuantity, 0, 3.05);
    PutEngine(bussignal::kFuelUsed, 1, 9.9);
    PutEngine(bussignal::kVibN1, 1, 0.2);
    PutEngine(bussignal::kOilQuantity, 1, 2.9);
    rec().options.engineType = 0;
    displays->SdCruisePage();
    const SdCruisePageData& p = cruise();
    EXPECT_FLOAT_EQ(p.fuelUsed[0].value, 1230.0f);
    EXPECT_EQ(p.fuelUsed[0].status, 0);
    EXPECT_FLOAT_EQ(p.fuelUsed[1].value, 0.0f);
    EXPECT_EQ(p.fuelUsed[1].status, 1);
    EXPECT_FLOAT_EQ(p.vibration[0].n1.value, 0.7f);
    EXPECT_EQ(p.vibration[0].n1.status, 0);
    EXPECT_EQ(p.vibration[0].n2.status, 2);
    EXPECT_EQ(p.vibration[0].n3.status, 3);
    EXPECT_FLOAT_EQ(p.oil[0].quantity.value, 3.05f);
    EXPECT_EQ(p.oil[0].quantity.status, 2);
    EXPECT_EQ(p.oil[1].quantity.status, 3);
    EXPECT_EQ(p.vibration[1].n1.status, 0);
    // Engine 2 has no N2 or third vibration on the bus.
    EXPECT_EQ(p.vibration[1].n2.status, 1);
    EXPECT_EQ(p.vibration[1].n3.status, 1);
    EXPECT_EQ(p.showN3Vibration, 1);

    // A slot that turns invalid keeps the last value and shows it as not available; a value in
    // the other engine's slot is not this engine's.
    PutEngine(bussignal::kFuelUsed, 0, 2000.0, false);
    // The invalid slots carry new numbers, 2000 and 10, so a page that ignored validity would show
    // them in place of 1230 and 3.05.
    PutEngine(bussignal::kOilQuantity, 0, 10.0, false);
    s.bus3.SetLriStatus(1, kFirstEngineLri);
    s.bus3.SetSource(bussignal::kVibN1, 1, kFirstEngineLri);
    // Sent for the second engine's signal but from the first engine's computer. 1.5 differs from
    // both valid N1 vibrations, 0.7 and 0.2, so taking it by mistake would be visible; the page
    // has to stay at 0.2 with status 1.
    const double foreign = 1.5;
    s.bus3.PutSignal(bussignal::kVibN1, &foreign, KWP0001_02_ArincBus::kTypeDouble, kFirstEngineLri, 1, 1);
    rec().options.engineType = 1;
    displays->SdCruisePage();
    EXPECT_FLOAT_EQ(p.fuelUsed[0].value, 1230.0f);
    EXPECT_EQ(p.fuelUsed[0].status, 1);
    EXPECT_FLOAT_EQ(p.oil[0].quantity.value, 3.05f);
    EXPECT_EQ(p.oil[0].quantity.status, 1);
    EXPECT_FLOAT_EQ(p.vibration[1].n1.value, 0.2f);
    EXPECT_EQ(p.vibration[1].n1.status, 1);
    EXPECT_EQ(p.showN3Vibration, 0);
}

TEST_F(CruiseStatusPages, status_page_packs_the_used_entries_of_the_list_in_order)
{
    // Slots 2, 5 and 9 of the list have to come out as records 0, 1 and 2, with no gaps and in
    // slot order.
    InoperativeSystemsList& list = rec().systemStatus.inoperativeSystems;
    const struct
    {
        int slot;
        std::int32_t id;
        const char* name;
    } used[] = {{2, 101, "GEN 1"}, {5, 7456034, "DMC 1+3"}, {9, 3, "HYD G SYS"}};
    for (const auto& u : used) {
        list.entries[u.slot].slotIndex = static_cast<std::int16_t>(u.slot);
        list.entries[u.slot].systemId = u.id;
        // These names are shorter than the field, and strncpy fills the rest with zeros, so they
        // are terminated.
        std::strncpy(list.entries[u.slot].name, u.name, sizeof(list.entries[u.slot].name));
    }
    // An entry with id 0 or below is not used.
    list.entries[3].systemId = 0;
    std::strncpy(list.entries[3].name, "UNUSED", 16);
    list.entries[12].systemId = -4;
    list.levelWord1 = 2;
    list.levelWord2 = 1;
    list.levelWord3 = 3;
    // Dirties the page area first, so the zeros expected in the unused records must have been
    // written by the page itself.
    std::memset(sd().pageData, 0x5A, sizeof(sd().pageData));

    displays->SdStatusPage();
    EXPECT_EQ(sd().pageCode, 19);
    const SdStatusPageData& page = sd().statusPage;
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(page.entries[r].zero, 0) << r;
        EXPECT_EQ(page.entries[r].id, used[r].id) << r;
        EXPECT_STREQ(page.entries[r].name, used[r].name) << r;
    }
    // The comparison covers all the bytes of a record, so even a name left over behind a zero id
    // would fail.
    for (int r = 3; r < 17; ++r) {
        const SdStatusEntry zero{};
        EXPECT_EQ(std::memcmp(&page.entries[r], &zero, sizeof zero), 0) << "record " << r;
    }
    EXPECT_EQ(sd().statusLevel[0], 2);
    EXPECT_EQ(sd().statusLevel[1], 1);
    EXPECT_EQ(sd().statusLevel[2], 3);

    // A name that fills its 16 bytes is cut to 15 characters.
    std::memset(list.entries[5].name, 'N', sizeof(list.entries[5].name));
    displays->SdStatusPage();
    // Record 1 comes from slot 5, whose name has no terminator now. The sixteenth byte has to be
    // the terminator, and the next record must stay untouched.
    EXPECT_EQ(std::strlen(page.entries[1].name), 15u);
    EXPECT_STREQ(page.entries[2].name, "HYD G SYS");
}

TEST_F(CruiseStatusPages, status_levels_reset_to_1_on_the_ground_with_engines_stopped)
{
    // Works on the same record as the displays, so the levels set here are what the page reads.
    InopSystem inop(s.record.get());
    inop.SetLevels(3, 2, 3);
    displays->SdStatusPage();
    EXPECT_EQ(sd().statusLevel[0], 3);
    // The ground flag and both gear flags are set together, while the test starts no engine. After
    // one update step the levels 3, 2, 3 have to read 1, 1, 1.
    state().onGround = state().weightOnWheels1 = state().weightOnWheels2 = 1;
    displays->Update(kStep);
    displays->SdStatusPage();
    EXPECT_EQ(sd().statusLevel[0], 1);
    EXPECT_EQ(sd().statusLevel[1], 1);
    EXPECT_EQ(sd().statusLevel[2], 1);
}

} // namespace
