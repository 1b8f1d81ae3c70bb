// The Oracle-SQL lexer and translator (both targets), anonymous blocks (the block splitter)
// included. A TranslationError is an answer; a crash, a hang or a sanitizer report is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/oracle/error.h"
#include "platform/oracle/lexer.h"
#include "platform/oracle/translator.h"
#include "suite/suite.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const oracle::Translator sqlite(suite::packageNames());
    static const oracle::Translator server(suite::packageNames(), oracle::Target::Postgresql);
    const std::string_view sql(reinterpret_cast<const char*>(data), size);
    try {
        (void)oracle::tokenize(sql);
        (void)sqlite.translateUncached(sql);
    } catch (const oracle::TranslationError&) {
    }
    try {
        (void)server.translateUncached(sql);
    } catch (const oracle::TranslationError&) {
    }
    return 0;
}
