/*
 * Finds the soap:address location of a named service and port in a WSDL 1.1 document with a single
 * expat pass, without building a tree. findSoapAddress sets up a namespace-aware parser that
 * reports names as URI, local name and prefix, registers AddressSearch's static callbacks with the
 * search as user data, and feeds it the whole document at once. AddressSearch tracks depth and
 * whether it is inside the wanted service and port. A limit breach, a DTD or a non-WSDL root
 * records a SoapError and stops the parser, and requireParsed and then location turn the record
 * into a thrown error or the trimmed address. Single-byte encodings that expat lacks are decoded
 * through Qt by way of a byte table.
 */
#include "wsdl.h"

#include <expat.h>

#include <QByteArrayView>
#include <QStringDecoder>
#include <exception>
#include <memory>
#include <new>
#include <optional>

#include "calllimits.h"
#include "error.h"

namespace soap::detail {

namespace {

// Expat hands qualified names over as "namespace URI, local name, prefix", each part after a
// separator that neither a URI nor a name holds.
constexpr char kSeparator = '\n';

constexpr QByteArrayView wsdlNamespace() {
    return "http://schemas.xmlsoap.org/wsdl/";
}
constexpr QByteArrayView soapBindingNamespace() {
    return "http://schemas.xmlsoap.org/wsdl/soap/";
}

/// An element's or attribute's name as expat reports it.
struct Name {
    QByteArrayView uri;
    QByteArrayView local;
    QByteArrayView prefix;

    explicit Name(const XML_Char* reported) {
        const QByteArrayView whole(reported);
        const qsizetype first = whole.indexOf(kSeparator);
        if (first < 0) {
            local = whole;
            return;
        }
        uri = whole.first(first);
        const QByteArrayView rest = whole.sliced(first + 1);
        const qsizetype second = rest.indexOf(kSeparator);
        local = second < 0 ? rest : rest.first(second);
        prefix = second < 0 ? QByteArrayView() : rest.sliced(second + 1);
    }

    // Matching is by URI, not prefix, so <w:service> and <wsdl:service> match alike when both
    // prefixes bind the WSDL namespace.
    bool is(QByteArrayView ns, QByteArrayView name) const { return uri == ns && local == name; }
    QString qualified() const {
        const QString name = QString::fromUtf8(local);
        return prefix.isEmpty() ? name : QString::fromUtf8(prefix) + QLatin1Char(':') + name;
    }
};

/// The value of the attribute `name` without namespace; null when the element has none.
const XML_Char* attribute(const XML_Char** attributes, QByteArrayView name) {
    // Expat passes attributes as a null-ended array of name, value pairs, hence the step of two. A
    // namespaced attribute's name carries separators and never equals a bare name.
    for (; attributes[0] != nullptr; attributes += 2) {
        if (QByteArrayView(attributes[0]) == name) {
            return attributes[1];
        }
    }
    return nullptr;
}

/// Follows the document element by element. Only one of its runs at a time holds the parser, so
/// a failure stops the parser and is thrown once the parse returns: no exception crosses expat.
class AddressSearch final {
public:
    AddressSearch(XML_Parser parser, const QString& service, const QString& port,
                  const QString& what, const CallLimits& limits)
        : parser_(parser),
          service_(service.toUtf8()),
          port_(port.toUtf8()),
          what_(what),
          limits_(limits) {}

    // A DOCTYPE stops the parse as soon as expat reports its start.
    static void XMLCALL onDoctype(void* self, const XML_Char*, const XML_Char*, const XML_Char*,
                                  int) {
        auto& search = *static_cast<AddressSearch*>(self);
        search.fail(SoapError(ErrorKind::Wsdl, QStringLiteral("%1 contains a DTD, which is not "
                                                              "accepted")
                                                   .arg(search.what_)));
    }
    static void XMLCALL onNamespace(void* self, const XML_Char*, const XML_Char*) {
        // In namespace mode expat does not pass xmlns declarations as attributes, so they are
        // counted here and added to the next element's attribute count.
        ++static_cast<AddressSearch*>(self)->declarations_;
    }
    static void XMLCALL onStart(void* self, const XML_Char* name, const XML_Char** attributes) {
        static_cast<AddressSearch*>(self)->start(Name(name), attributes);
    }
    static void XMLCALL onEnd(void* self, const XML_Char*) {
        static_cast<AddressSearch*>(self)->end();
    }

    /// Throws what stopped the parse, or the parser's own error.
    void requireParsed(XML_Status status) const {
        // A recorded failure is checked first because after XML_StopParser the status is an error
        // too, and the recorded message says why.
        if (failure_) {
            std::rethrow_exception(failure_);
        }
        if (status != XML_STATUS_OK) {
            throw SoapError(
                ErrorKind::Wsdl,
                QStringLiteral("%1 is not well-formed XML: %2 (line %3)")
                    .arg(what_, QString::fromUtf8(XML_ErrorString(XML_GetErrorCode(parser_))),
                         QString::number(XML_GetCurrentLineNumber(parser_))));
        }
    }

    QString location() const {
        if (!serviceFound_) {
            throw SoapError(
                ErrorKind::Wsdl,
                QStringLiteral("%1 has no service \"%2\"").arg(what_, QString::fromUtf8(service_)));
        }
        if (!portFound_) {
            throw SoapError(ErrorKind::Wsdl,
                            QStringLiteral("%1 has no port \"%2\" in service \"%3\"")
                                .arg(what_, QString::fromUtf8(port_), QString::fromUtf8(service_)));
        }
        // An address holding only whitespace counts as missing.
        if (!location_ || location_->trimmed().isEmpty()) {
            throw SoapError(
                ErrorKind::Wsdl,
                QStringLiteral("port \"%1\" of service \"%2\" in %3 has no soap:address")
                    .arg(QString::fromUtf8(port_), QString::fromUtf8(service_), what_));
        }
        return location_->trimmed();
    }

private:
    void start(const Name& name, const XML_Char** attributes) {
        // declarations_ is reset here so that each element counts only its own declarations. For
        // example, with maxAttributes 2, <a xmlns="u" b="1" c="2"> counts 3 and fails.
        int count = declarations_;
        declarations_ = 0;
        for (const XML_Char** at = attributes; at[0] != nullptr; at += 2) {
            ++count;
        }
        if (count > limits_.maxAttributes) {
            fail(SoapError(ErrorKind::Wsdl, QStringLiteral("%1 has an element with more than %2 "
                                                           "attributes, which is not accepted")
                                                .arg(what_)
                                                .arg(limits_.maxAttributes)));
            return;
        }
        // depth_ is the depth of the element being opened: the root is 1, so the children of
        // definitions are 2.
        if (++depth_ > limits_.maxDepth) {
            fail(SoapError(ErrorKind::Wsdl,
                           QStringLiteral("%1 nests elements more than %2 deep, which is not "
                                          "accepted")
                               .arg(what_)
                               .arg(limits_.maxDepth)));
            return;
        }
        // Only the first service and port of the names asked for, and the port's first address,
        // each a child of the one before.
        if (depth_ == 1 && !name.is(wsdlNamespace(), "definitions")) {
            fail(SoapError(ErrorKind::Wsdl,
                           QStringLiteral("%1 is not a WSDL document (its root element is <%2>)")
                               .arg(what_, name.qualified())));
        } else if (depth_ == 2 && !serviceFound_ && name.is(wsdlNamespace(), "service") &&
                   named(attributes, service_)) {
            serviceFound_ = true;
            inService_ = true;
        } else if (depth_ == 3 && inService_ && !portFound_ && name.is(wsdlNamespace(), "port") &&
                   named(attributes, port_)) {
            portFound_ = true;
            inPort_ = true;
        } else if (depth_ == 4 && inPort_ && !location_ &&
                   name.is(soapBindingNamespace(), "address")) {
            // A soap:address without location leaves location_ unset, so a later address in the
            // same port can still supply one.
            if (const XML_Char* location = attribute(attributes, "location")) {
                location_ = QString::fromUtf8(location);
            }
        }
    }

    void end() {
        // This runs before the decrement, so depth_ is still the closing element's depth: closing
        // the port (3) or the service (2) leaves it. The found flags stay set, so no later service
        // or port of the same name is taken.
        if (depth_ == 3) {
            inPort_ = false;
        } else if (depth_ == 2) {
            inService_ = false;
        }
        --depth_;
    }

    static bool named(const XML_Char** attributes, const QByteArray& wanted) {
        const XML_Char* name = attribute(attributes, "name");
        return name != nullptr && QByteArrayView(name) == wanted;
    }

    void fail(const SoapError& error) {
        // Only the first failure is kept, so the message describes what stopped the parse.
        if (!failure_) {
            failure_ = std::make_exception_ptr(error);
            XML_StopParser(parser_, XML_FALSE);
        }
    }

    XML_Parser parser_;
    QByteArray service_;
    QByteArray port_;
    QString what_;
    const CallLimits& limits_;
    std::exception_ptr failure_;
    int declarations_ = 0;  // of namespaces, on the element that starts next
    int depth_ = 0;
    bool serviceFound_ = false;
    bool portFound_ = false;
    bool inService_ = false;
    bool inPort_ = false;
    std::optional<QString> location_;
};

/// Expat knows UTF-8, UTF-16, ISO-8859-1 and US-ASCII; any other single-byte encoding that
/// Qt knows (windows-1252, ISO-8859-15 ...) it reads through a table of the encoding's bytes.
int XMLCALL singleByteEncoding(void*, const XML_Char* name, XML_Encoding* info) {
    // Each byte is decoded on its own. A byte that does not give exactly one non-surrogate UTF-16
    // unit means the encoding is not single-byte, and expat then rejects the document.
    if (!QStringDecoder(name).isValid()) {
        return XML_STATUS_ERROR;
    }
    for (int byte = 0; byte < 256; ++byte) {
        const char one = static_cast<char>(byte);
        const QString decoded = QStringDecoder(name).decode(QByteArrayView(&one, 1));
        if (decoded.size() != 1 || decoded.front().isSurrogate()) {
            return XML_STATUS_ERROR;  // not a single-byte encoding
        }
        const char16_t unicode = decoded.front().unicode();
        // A byte that Qt decodes to U+FFFD is mapped to -1, which expat treats as an invalid byte.
        info->map[byte] = unicode == QChar::ReplacementCharacter ? -1 : unicode;
    }
    info->data = nullptr;
    // With every byte mapped directly, expat needs no conversion callback, so none is set.
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

struct ParserFree {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

}  // namespace

QString findSoapAddress(const QByteArray& document, const QString& service, const QString& port,
                        const QString& what, const CallLimits& limits) {
    // Expat reads the document in one linear pass; the shape limits are checked as it goes.
    const std::unique_ptr<XML_ParserStruct, ParserFree> parser(
        XML_ParserCreateNS(nullptr, kSeparator));
    if (!parser) {
        throw std::bad_alloc();
    }
    // Without triplets expat would leave out prefixes, and Name::qualified could not show the root
    // element's prefix.
    XML_SetReturnNSTriplet(parser.get(), XML_TRUE);
    AddressSearch search(parser.get(), service, port, what, limits);
    XML_SetUserData(parser.get(), &search);
    XML_SetUnknownEncodingHandler(parser.get(), &singleByteEncoding, nullptr);
    XML_SetStartDoctypeDeclHandler(parser.get(), &AddressSearch::onDoctype);
    XML_SetStartNamespaceDeclHandler(parser.get(), &AddressSearch::onNamespace);
    XML_SetElementHandler(parser.get(), &AddressSearch::onStart, &AddressSearch::onEnd);
    // XML_TRUE marks this buffer as the final piece, so expat also checks that the document ends
    // complete.
    const XML_Status status =
        XML_Parse(parser.get(), document.constData(), static_cast<int>(document.size()), XML_TRUE);
    // requireParsed throws before location is read, so a partial search is never returned as an
    // address.
    search.requireParsed(status);
    return search.location();
}

}  // namespace soap::detail
