#pragma once

#include <QtGlobal>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "error.h"

struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

// SQL functions written in C++: the layer's Oracle-compatible ones and the suite's packages.
namespace oracle::functions {

using Implementation = void (*)(sqlite3_context*, int, sqlite3_value**);

void reportError(sqlite3_context* context, const char* message);
void reportNoMemory(sqlite3_context* context);

/// Runs a function body and turns whatever it throws into the statement's error: nothing may
/// unwind through SQLite's C frames.
template <Implementation body>
void guarded(sqlite3_context* context, int argc, sqlite3_value** argv) {
    try {
        body(context, argc, argv);
    } catch (const std::bad_alloc&) {
        reportNoMemory(context);
    } catch (const std::exception& error) {
        reportError(context, error.what());
    } catch (...) {
        reportError(context, "ORA-00600: internal error code");
    }
}

enum class Purity {
    Deterministic,  // same arguments, same result; allowed anywhere
    Volatile,       // reads or changes state
    // Reads or changes state, and the schema's triggers call it: allowed also where the
    // connection does not trust the schema.
    Trigger,
};

/// What a function finds in sqlite3_user_data, and how it goes with the function.
struct UserData {
    void* data = nullptr;
    void (*destroy)(void*) = nullptr;
};

/// Registers `function` under `name` (-1 arguments: any number); throws Error. `userData` is
/// destroyed with the function, also when registering fails.
void registerFunction(sqlite3* db, const char* name, int argumentCount, Purity purity,
                      Implementation function, UserData userData = {});

/// Registers `body` under `name`, guarded.
template <Implementation body>
void define(sqlite3* db, const char* name, int argumentCount, Purity purity) {
    registerFunction(db, name, argumentCount, purity, &guarded<body>);
}

/// NULL, or the empty text that Oracle cannot tell from NULL.
bool isOracleNull(sqlite3_value* value);

/// How Oracle prints a number: integers plainly, other values without trailing zeros and
/// without the zero before the point (0.5 is ".5").
std::string numberText(double value);

/// The argument as the text Oracle would see: nullopt for NULL, numbers as Oracle prints them.
std::optional<std::string> textOf(sqlite3_value* value);

/// The argument as a whole number, a fraction cut off as Oracle does; nullopt for NULL or
/// empty text. Throws ORA-01722 for text that is no number.
std::optional<qint64> integerOf(sqlite3_value* value);

/// The server's limit for a text value in SQL, in bytes.
inline constexpr std::size_t kMaxTextBytes = 4000;

/// The text cut to kMaxTextBytes, never inside a character, as the server cuts what RPAD builds.
std::string_view cutToTextLimit(std::string_view utf8);

/// Text as Unicode code points, so lengths and positions count characters, not bytes.
std::u32string codePoints(std::string_view utf8);
std::string utf8(std::u32string_view text);

void resultText(sqlite3_context* context, std::string_view text);
/// Oracle has no empty text: an empty result is NULL.
void resultOracleText(sqlite3_context* context, std::string_view text);

void registerTextFunctions(sqlite3* db);
void registerDateFunctions(sqlite3* db);
void registerTruncFunction(sqlite3* db);
void registerSequenceFunction(sqlite3* db);

}  // namespace oracle::functions
