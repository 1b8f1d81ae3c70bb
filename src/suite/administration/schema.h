#pragma once

struct sqlite3;

namespace suite {

/// Creates every table, view, trigger and sequence of the four schemas (attached under their
/// names) and the unique indexes that are constraints. Throws oracle::Error.
void createSchema(sqlite3* db);

/// Creates the indexes that only speed up reading; run after bulk loads.
void createIndexes(sqlite3* db);

/// The NF-e payment-means codes and the error-message patterns every suite holds.
void insertReferenceData(sqlite3* db);

}  // namespace suite
