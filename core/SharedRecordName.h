#pragma once
// The name under which the programs of the family attach the shared simulator
// record. Tests give each run its own name through the environment, so that
// parallel runs never meet in one record.

inline constexpr char kDefaultSharedRecordName[] = "/GenericSimSharedMemory";

// ZZ_SHM_NAME when it is set and not empty (a leading "/" is added when it has
// none; at most 62 characters are kept), else "/GenericSimSharedMemory".
const char* SharedRecordName();
