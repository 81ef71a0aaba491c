#include "systems/CNavRadioSystem.h"

CNavRadioSystem::CNavRadioSystem(GenericSimSharedMemory* record) : PlaceholderModel(record) {}

CNavRadioSystem::~CNavRadioSystem() = default;

void CNavRadioSystem::Update(double dt)
{
    Trace("CNavRadioSystem::Update", dt);
}
