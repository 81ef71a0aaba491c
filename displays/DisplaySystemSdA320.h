#pragma once
// The A320 SD page codes and each page file's revision string.

constexpr int kSdPageElecA320 = 21;
constexpr int kSdPageFuelA320 = 22;
constexpr int kSdPageHydA320 = 23;
constexpr int kSdPageCondA320 = 24;
constexpr int kSdPageDoorA320 = 25;
constexpr int kSdPageWheelA320 = 26;
constexpr int kSdPageFctlA320 = 27;
constexpr int kSdPageCruiseA320 = 28;
constexpr int kSdPageBleedA320 = 29;
constexpr int kSdPageEngineA320 = 30;

const char* SdA320ElecRevision();
const char* SdA320FuelRevision();
const char* SdA320HydRevision();
const char* SdA320CondRevision();
const char* SdA320DoorRevision();
const char* SdA320WheelRevision();
const char* SdA320FctlRevision();
const char* SdA320CruiseRevision();
const char* SdA320BleedRevision();
const char* SdA320EngineRevision();
