/*
 * Keeps a process-wide map from interface name to description, reached through a function-local
 * static instance. registerInterface checks a description before storing it: it needs a name and a
 * namespace, UTF-8 as encoding, and operation names that are XML names and unique within the
 * interface. The first check that fails throws SoapError (Usage) with the reason and leaves the
 * map unchanged. find hands out a copy and throws for an absent name, while contains and
 * unregisterInterface let a caller test or drop an entry without an exception.
 */
#include "invokableregistry.h"

#include <QRegularExpression>
#include <set>

#include "error.h"

namespace soap {

namespace {

void reject(const InterfaceDescription& description, const QString& why) {
    throw SoapError(
        ErrorKind::Usage,
        QStringLiteral("Cannot register interface \"%1\": %2").arg(description.name, why));
}

bool isXmlName(const QString& name) {
    // The name starts with a letter or underscore, then letters, digits, '_', '.' or '-'. There is
    // no colon, so a prefixed name such as "ns:op" fails, and an empty name fails because the
    // pattern needs at least one character.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.-]*$"));
    return pattern.match(name).hasMatch();
}

}  // namespace

InvokableRegistry& InvokableRegistry::instance() {
    static InvokableRegistry registry;
    return registry;
}

void InvokableRegistry::registerInterface(const InterfaceDescription& description) {
    if (description.name.isEmpty()) {
        reject(description, QStringLiteral("it has no name"));
    }
    if (description.namespaceUri.isEmpty()) {
        reject(description, QStringLiteral("it has no namespace"));
    }
    // The request is written by QXmlStreamWriter, which writes UTF-8 only.
    if (description.encoding.compare(QLatin1String("utf-8"), Qt::CaseInsensitive) != 0) {
        reject(description, QStringLiteral("encoding \"%1\" is not supported, only utf-8")
                                .arg(description.encoding));
    }
    std::set<QString> names;
    for (const Operation& operation : description.operations) {
        if (!isXmlName(operation.name)) {
            reject(description,
                   QStringLiteral("\"%1\" is not a valid operation name").arg(operation.name));
        }
        // insert reports false as its second member when the name is already in the set; names
        // that differ only in case count as different.
        if (!names.insert(operation.name).second) {
            reject(description,
                   QStringLiteral("operation \"%1\" is declared twice").arg(operation.name));
        }
    }
    interfaces_.insert_or_assign(description.name, description);
}

bool InvokableRegistry::contains(const QString& interfaceName) const {
    return interfaces_.count(interfaceName) != 0;
}

InterfaceDescription InvokableRegistry::find(const QString& interfaceName) const {
    const auto it = interfaces_.find(interfaceName);
    if (it == interfaces_.end()) {
        throw SoapError(ErrorKind::Usage,
                        QStringLiteral("Interface \"%1\" is not registered").arg(interfaceName));
    }
    return it->second;
}

void InvokableRegistry::unregisterInterface(const QString& interfaceName) {
    interfaces_.erase(interfaceName);
}

}  // namespace soap
