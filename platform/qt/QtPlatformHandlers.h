#pragma once
// Installs the Qt back ends of the platform layer (message boxes and file
// dialogs) and closes the program's windows on a termination signal. A
// program calls it once, after creating its QApplication.
void InstallQtPlatformHandlers();
