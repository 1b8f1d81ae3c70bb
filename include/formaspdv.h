/*
 * formaspdv: the payment-method plug-in of the Tremonte back-office suite.
 *
 * A host loads libformaspdv.so (dlopen), then calls, on its user-interface thread:
 *   DBSync                 before the first screen, and again whenever its connection or
 *                          language changes;
 *   ex_F_FormaPagamentoPDV any number of times;
 *   LibExit                last, just before dlclose.
 *
 * Plain C; arguments travel as the platform's C calling convention passes them (in registers
 * on x86-64). No C++ exception ever leaves these functions: a call that fails returns normally
 * and FormasPdvLastError() then gives its message.
 */
#ifndef FORMASPDV_H
#define FORMASPDV_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* An open suite connection (SQLite handle opened by the suite's own open routine). */
typedef struct sqlite3 sqlite3;

/*
 * Binds the library to the host: installs the error dialog as exception handler, closes the
 * library's datasets and connection, copies the connection parameters named in the host's list,
 * adopts `databaseHandle` (NULL: the library logs in by itself on first use, with the
 * parameters) and sets the language from "LANGUAGE" (1 Portuguese, 2 Spanish, 3 English;
 * default 1).
 *   reserved        ignored.
 *   databaseHandle  the host's open suite connection, or NULL. The library never closes it.
 *   params          NULL-terminated array of "NAME=VALUE" UTF-8 strings, read by name
 *                   (ignoring letter case); may be NULL.
 * On failure FormasPdvLastError() is set; steps done before the failure stay done.
 */
void DBSync(uint32_t reserved, sqlite3* databaseHandle, const char* const* params);

/*
 * Opens the payment-method screen. `modal` non-zero: checks the server clock against the local
 * one, runs the screen modally and frees it before returning. Zero: shows it and returns at
 * once; the screen lives, hidden after closing, until the library is unloaded.
 */
void ex_F_FormaPagamentoPDV(uint32_t reserved, unsigned char modal);

/* Frees the library's shared windows and data module. A second call does nothing. */
void LibExit(void);

/*
 * The message of the last call that failed (UTF-8), or NULL when the last call succeeded.
 * Valid until the next call into the library.
 */
const char* FormasPdvLastError(void);

#ifdef __cplusplus
}
#endif

#endif /* FORMASPDV_H */
