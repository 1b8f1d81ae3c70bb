#pragma once

#include <cstdio>

/// Checks every terminal the guard walks for company `company` (0: all) and prints a header and
/// one tab-separated line each to `out`. Returns true when any is not free. Throws what the
/// guard's checks throw.
bool listTerminals(double company, std::FILE* out);
