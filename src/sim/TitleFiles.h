// The files the title cannot show without: its layout and its pictures. A
// program that lost its resources would open a black window; a handful of
// lookups at start-up lets it say so instead.
#pragma once

namespace sim {

// Whether every one of them is in a resource folder (needs the search paths set).
bool titleFilesPresent();

}  // namespace sim
