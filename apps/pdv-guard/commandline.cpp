/*
 * Turns pdv-guard's arguments into a CommandLine and throws UsageError for anything it cannot
 * read. Options may come in any order, and a repeated option keeps its last value. usageText is
 * the text printed alongside such an error or for --help.
 */
#include "commandline.h"

const char* const usageText =
    "usage: pdv-guard --suite DIR [--company N] [--all]\n"
    "Runs the PDV change guard on the suite in DIR as its administrator, with the password of\n"
    "the suite tools' settings file, for company N (default 0: every company).\n"
    "Prints the guard's message and exits 1 when a payment-method change would be refused;\n"
    "prints nothing and exits 0 when it would pass.\n"
    "--all checks every PDV the guard walks (active, ONLINE or OFFLINE, with coupons) and\n"
    "prints one line each: company, PDV code, terminal number, mode and state (free,\n"
    "open cash register, service down, pending coupons); exits 1 when any is not free.\n"
    "Exits 2 for a wrong command line and 3 when the guard cannot run.\n";

namespace {

// Every parse failure leaves through here, so main catches a single exception type and prints the
// usage text with its message.
[[noreturn]] void invalid(const QString& message) {
    throw UsageError(message.toStdString());
}

// Returns the argument after the option at i and moves i onto it, so the caller's loop skips the
// value. The value is taken as it stands even when it starts with "--": "--suite --all" sets the
// suite directory to "--all". An option with nothing after it fails.
QString valueOf(const QStringList& arguments, qsizetype& i) {
    if (i + 1 >= arguments.size()) {
        invalid(QStringLiteral("%1 needs a value").arg(arguments[i]));
    }
    return arguments[++i];
}

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    CommandLine line;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            line.help = true;
        } else if (argument == QLatin1String("--suite")) {
            line.suiteDir = valueOf(arguments, i);
        } else if (argument == QLatin1String("--company")) {
            const QString text = valueOf(arguments, i);
            // A company code is a whole number: "nan", "inf" or "1.5" names none.
            bool ok = false;
            const qlonglong company = text.toLongLong(&ok);
            line.company = static_cast<double>(company);
            // Negative codes are refused. 0 stays allowed and means every company, the same as
            // leaving --company out.
            if (!ok || company < 0) {
                invalid(QStringLiteral("--company needs a company code, not \"%1\"").arg(text));
            }
        } else if (argument == QLatin1String("--all")) {
            line.all = true;
        } else {
            invalid(QStringLiteral("unknown argument \"%1\"").arg(argument));
        }
    }
    // --help needs no suite, but every argument is still checked first, so "--help --bogus" fails
    // as a usage error.
    if (!line.help && line.suiteDir.isEmpty()) {
        invalid(QStringLiteral("--suite DIR is missing"));
    }
    return line;
}
