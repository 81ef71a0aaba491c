#pragma once
// Points a record at the shipped navigation data, which the dual FMC loads
// when it is built.
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"

#include <string>

inline void SetShippedNavDataPaths(GenericSimSharedMemory& record)
{
    const std::string navData = std::string(ZZ_DATA_DIR) + "/NavData";
    const std::string fixData = navData + "/pssfix.dat";
    BoundedCopy(record.paths.navDataPath, navData.c_str(), static_cast<int>(sizeof record.paths.navDataPath));
    BoundedCopy(record.paths.fixDataFile, fixData.c_str(), static_cast<int>(sizeof record.paths.fixDataFile));
}
