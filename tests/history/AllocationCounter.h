#pragma once

#include <cstddef>

// The bytes allocated through operator new and not yet deleted, and the most there were since
// the last ResetPeakAllocation(): this test program replaces the global operator new and delete
// to count them.
std::size_t LiveAllocation();
std::size_t PeakAllocation();
void ResetPeakAllocation();
