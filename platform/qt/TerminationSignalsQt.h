#pragma once
// A termination request (SIGTERM, SIGINT, SIGHUP) closes the program's
// windows and ends its event loop, as closing the main window would, so
// that the program exits cleanly. Call after creating the QApplication.
void CloseOnTerminationSignals();
