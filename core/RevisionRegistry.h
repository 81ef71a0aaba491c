#pragma once
#include <initializer_list>
// The revision registry: every class registers the revision strings of its
// files once, at its first construction, and each registered string becomes
// one line of the configuration-control listing while the listing is open.
//
// A revision string reads "%Z% <project> <component> <file> $Revision: <n> $".
// Component numbers of our own read ZZ-<LIBRARY>-<nnn>: the library's name and
// a running number within it, one per class (or per source that registers its
// own group), so that no two components share one.

// Opens (creates or empties) the listing and writes its header; a listing that
// cannot be opened is skipped silently. Both separators are accepted in path.
void OpenConfigurationReport(const char* path);

// Closes the listing; later registrations write nothing.
void CloseConfigurationReport();

// Registers one revision string: one line of the listing.
void AddRevision(const char* revision);

// Splits a revision string into the listing's columns and writes its line.
void WriteRevisionLine(const char* revision);

// Brackets a class's group of lines; they write nothing.
void BeginRevisionGroup(const char* title);
void EndRevisionGroup();

// A class's registration: the first call with the class's flag registers its
// strings (inside a group when a title is given), later calls do nothing.
void RegisterRevisionsOnce(bool& registered, const char* groupTitle,
                           std::initializer_list<const char*> revisions);

// True while a listing is open.
bool IsConfigurationReportOpen();

// The registry's own revision strings; no constructor calls it, so the
// listing does not list itself.
void RegisterRevisionRegistryVersion();
