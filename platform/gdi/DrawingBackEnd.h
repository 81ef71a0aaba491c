#pragma once
// Fonts need the GUI library's application object. The programs create it in
// their main; tests, benchmarks and tools that draw without a program call this
// first: it creates one when the process has none (offscreen in tests).
namespace gdi {

bool StartDrawingBackEnd();

} // namespace gdi
