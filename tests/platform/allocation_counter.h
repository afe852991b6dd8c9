// Counts the bytes the platform test program holds through operator new (the
// counting operator new and delete are in allocation_counter.cpp and serve
// every test of the program).
#pragma once

namespace allocation_counter {

// Bytes held now.
long long Live();
// The most held at once since the last ResetPeak, which starts it at Live().
long long Peak();
void ResetPeak();

}  // namespace allocation_counter
