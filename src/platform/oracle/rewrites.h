#pragma once

#include <set>
#include <string>

#include "tokens.h"

// The rewrite passes of the translator, each over the tokens of one statement.
namespace oracle::rewrites {

/// Old-style outer joins "A.X = B.Y(+)" become LEFT JOINs, block by block.
void outerJoins(tokens::Tokens& t);
/// "ROWNUM <= n" in a WHERE becomes a LIMIT on its query block.
void rownum(tokens::Tokens& t);
/// "x = DECODE(:p, 0, x, :p)", a filter that :p = 0 switches off, becomes a condition of the
/// same meaning that the query planner can answer through an index on x.
void optionalFilters(tokens::Tokens& t);
/// "a || b || c" becomes ORA_CONCAT(a, b, c): Oracle skips NULLs where SQLite gives NULL.
void concatenation(tokens::Tokens& t);
/// Upper-case names and parameters, decimal division, '' as NULL, SYSDATE, DUAL, MINUS, DELETE
/// without FROM, sequences and package calls.
void simple(tokens::Tokens& t, const std::set<std::string>& packages);

}  // namespace oracle::rewrites
