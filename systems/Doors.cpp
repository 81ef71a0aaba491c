#include "systems/Doors.h"

Doors::Doors(GenericSimSharedMemory* record) : PlaceholderModel(record) {}

Doors::~Doors() = default;
