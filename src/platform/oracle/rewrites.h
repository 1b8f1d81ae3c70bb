#pragma once

#include <set>
#include <string>

#include "tokens.h"
#include "translator.h"

// The rewrite passes of the translator, each over the tokens of one statement.
namespace oracle::rewrites {

/// Old-style outer joins "A.X = B.Y(+)" become LEFT JOINs, block by block.
void outerJoins(tokens::Tokens& t);
/// "ROWNUM <= n" in a WHERE becomes a LIMIT on its query block.
void rownum(tokens::Tokens& t);
/// "x = DECODE(:p, 0, x, :p)", a filter that :p = 0 switches off, becomes a condition of the
/// same meaning that the query planner can answer through an index on x.
void optionalFilters(tokens::Tokens& t, Target target);
/// "a || b || c" becomes ORA_CONCAT(a, b, c) on SQLite, NULLIF(CONCAT(a, b, c), '') on the
/// server: Oracle skips NULLs, and all of them NULL give NULL.
void concatenation(tokens::Tokens& t, Target target);
/// Upper-case names and parameters, decimal division, '' as NULL, SYSDATE, DUAL, MINUS, DELETE
/// without FROM, sequences and package calls.
void simple(tokens::Tokens& t, const std::set<std::string>& packages, Target target);

/// The server's side of Oracle's functions and operators: NVL, DECODE, SUBSTR, RPAD, TO_DATE,
/// TRUNC, LIKE without an escape character, numbers beside parameters, inline views without a name,
/// quoted upper-case names.
void postgresql(tokens::Tokens& t);
/// On the server an expression's column is named "?column?" or after its function; the
/// statement's own select list names each expression without an alias after its text, as
/// Oracle and the embedded suite do.
void expressionNames(tokens::Tokens& t);
/// Parameters become $1, $2 ... in order of first appearance; returns their names, ":NAME".
std::vector<std::string> numberedParameters(tokens::Tokens& t);

}  // namespace oracle::rewrites
