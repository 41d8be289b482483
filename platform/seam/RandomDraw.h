#pragma once

namespace wm {

// Every random draw of the program goes through these two, on the seam's uniform numbers.

// A draw 1 to n: the integer part of n x r, plus 1, with n x r taken in single precision.
// Never below 1 nor above n, even where single precision rounds n x r up to n.
int drawOneTo(int n);
// A random place among count entries, counted from 0: the integer part of count x r.
// Never beyond count - 1; 0 when there are no entries.
int drawEntryIndex(int count);

// The same draws on a given r, for tests that script r and for the two above.
int drawOneToFromUniform(int n, float r);
int drawEntryIndexFromUniform(int count, float r);

} // namespace wm
