#include "core/KWP0001_02_InitMessage.h"

KWP0001_02_InitMessage::KWP0001_02_InitMessage(GenericSimSharedMemory* record, int slot)
    : rec_(record), slot_(slot), valid_(record != nullptr && slot >= 1 && slot <= 38)
{
}

void KWP0001_02_InitMessage::SetIdentity(const char*, const char*, const char*) {}

void KWP0001_02_InitMessage::Report(const char*, const char*) {}
