#pragma once

#include <QString>
#include <vector>

namespace soap {

/// Types of parameters and results, as the service declares them.
enum class ValueType { None, Boolean, Integer, Double, Text, Variant };

enum class ParameterMode { In, InOut, Out };

struct Parameter {
    QString name;
    ValueType type = ValueType::Text;
    ParameterMode mode = ParameterMode::In;
};

/// One remote operation; `result` is ValueType::None for a procedure.
struct Operation {
    QString name;
    std::vector<Parameter> parameters;
    ValueType result = ValueType::None;
};

/// A SOAP-invokable interface: its operations in declaration order and how they go on the wire
/// (rpc/encoded, the operation element in `namespaceUri`).
struct InterfaceDescription {
    QString name;  // the key in the registry, e.g. "IsDM"
    QString guid;
    QString namespaceUri;
    QString encoding = QStringLiteral("utf-8");
    /// "%operationName%" in it stands for the operation's name.
    QString soapActionPattern;
    std::vector<Operation> operations;

    /// nullptr when the interface has no operation of that name (names match exactly).
    const Operation* findOperation(const QString& operationName) const;
    /// The SOAPAction of an operation, unquoted.
    QString soapAction(const QString& operationName) const;
};

}  // namespace soap
