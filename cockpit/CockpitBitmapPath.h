#pragma once
// Paths of the cockpit bitmaps: <folder>/<sub-folder>/<file>, built with '/'
// whichever separators the configuration's folder and the sub-folder names
// use, and looked up without regard to case as on the desktop the bitmaps
// were made for.

// Joins folder, sub-folder and file name (either may be empty or null) into
// out (size bytes, always terminated; cut when too long). False when cut.
bool BuildBitmapPath(char* out, int size, const char* folder, const char* subFolder, const char* file);

// The existing file that path names when its letters' case is ignored, in out
// (size bytes); path itself when it exists or no match is found.
void ResolveBitmapPath(char* out, int size, const char* path);
