/*
 * Finds operations by exact name and builds SOAPAction values from the interface's pattern.
 */
#include "interfacedescription.h"

namespace soap {

const Operation* InterfaceDescription::findOperation(const QString& operationName) const {
    for (const Operation& operation : operations) {
        if (operation.name == operationName) {
            return &operation;
        }
    }
    return nullptr;
}

QString InterfaceDescription::soapAction(const QString& operationName) const {
    QString action = soapActionPattern;
    // Every occurrence is replaced.
    return action.replace(QStringLiteral("%operationName%"), operationName);
}

}  // namespace soap
