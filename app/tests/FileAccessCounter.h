#pragma once
// Counts the files the test program opens and the links it reads while
// counting is on, so that a test can show that a frame touches no file.
namespace FileAccessCounter {

void Start();
// The number of opens and link reads since Start; counting stops.
long Stop();

} // namespace FileAccessCounter
