#pragma once

// Counts every heap allocation of a benchmark program, for the "allocations per frame" figures.
// The counting replacements of the global operator new live in allocationcount.cpp, which the
// benchmark programs link.
namespace allocationcount {

// Allocations made since the program started.
long Count();

}  // namespace allocationcount
