/*
 * Checks the addresses the SOAP client may fetch, and formats them for error messages. httpAddress
 * trims and strictly parses raw text, then hands the result to checkHttpAddress. That check, which
 * also serves addresses already parsed, accepts only valid http or https URLs with a host, and
 * every message it raises shows the address through displayAddress.
 */
#include "address.h"

#include "error.h"

namespace soap::detail {

QUrl httpAddress(const QString& text, const QString& what) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        throw SoapError(ErrorKind::Address, QStringLiteral("no %1 given").arg(what));
    }
    return checkHttpAddress(QUrl(trimmed, QUrl::StrictMode), what);
}

QUrl checkHttpAddress(const QUrl& url, const QString& what) {
    // A relative reference, or one like "http:/x", parses but has no host, and is refused here.
    if (!url.isValid() || url.host().isEmpty()) {
        throw SoapError(
            ErrorKind::Address,
            QStringLiteral("the %1 \"%2\" is not a valid address").arg(what, displayAddress(url)));
    }
    const QString scheme = url.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        throw SoapError(ErrorKind::Address,
                        QStringLiteral("the %1 \"%2\" is not an http or https address")
                            .arg(what, displayAddress(url)));
    }
    return url;
}

QString displayAddress(const QUrl& url) {
    // Credentials, query and fragment are dropped, so a message never repeats a password or
    // request data.
    return url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

}  // namespace soap::detail
