#pragma once
// A performance manager bound to a route manager and a data block of its own,
// without navigation data: plans are laid slot by slot by the test.

#include "core/FmcSharedData.h"
#include "flightplan/CRouteManager.h"
#include "fmc/CPerformanceManager.h"

#include <gtest/gtest.h>

#include <memory>

class BarePerformanceFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        block = std::make_unique<FmcSharedData>();
        route = std::make_unique<CRouteManager>();
        ASSERT_TRUE(route->InitialiseRouteManagement(block.get(), &block->Perf));
        manager = std::make_unique<CPerformanceManager>();
        const PerformanceInitRecord init{route.get(), &block->Perf, block.get()};
        ASSERT_TRUE(manager->Initialise(init));
    }

    std::unique_ptr<FmcSharedData> block;
    std::unique_ptr<CRouteManager> route;
    std::unique_ptr<CPerformanceManager> manager;
};
