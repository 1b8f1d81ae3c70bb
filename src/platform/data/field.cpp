/*
 * Reads, writes and converts one column of a dataset's current record, and maps declared column
 * types to field classes and sizes. Each read goes to the dataset by the field's index; each write
 * first passes convert, which turns text, numbers, dates and bytes into the field's class or
 * throws DataError, then hands the result to the dataset. Text forms use numberText for numbers
 * and the datetime helpers for dates. fieldClassOf and fieldSizeOf give a column's class and size
 * from its declared type, falling back to a sample value for expressions.
 */
#include "field.h"

#include <QRegularExpression>
#include <cmath>

#include "dataset.h"
#include "datetime.h"
#include "error.h"

namespace data {
namespace {

QString numberText(double value) {
    // Whole finite values below 1e15 print without a fraction (3.0 gives "3"); the rest print with
    // up to 15 significant digits (0.1 gives "0.1").
    if (std::isfinite(value) && value == std::trunc(value) && std::abs(value) < 1e15) {
        return QString::number(static_cast<qint64>(value));
    }
    return QString::number(value, 'g', 15);
}

double parseNumber(const QString& text, const QString& fieldName) {
    QString t = text.trimmed();
    // A comma counts as the decimal point only when there is no dot: "1,5" reads as 1.5, while
    // "1,000.5" keeps its comma and fails to convert.
    if (!t.contains(QLatin1Char('.'))) {
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok) {
        throw DataError("'" + text.toStdString() +
                        "' is not a valid floating point value for field '" +
                        fieldName.toStdString() + "'");
    }
    return value;
}

}  // namespace

Field::Field(DataSet& dataSet, int index, QString name, FieldClass fieldClass, FieldKind kind,
             int size)
    : dataSet_(dataSet),
      index_(index),
      name_(std::move(name)),
      class_(fieldClass),
      kind_(kind),
      size_(size) {}

QVariant Field::value() const {
    return dataSet_.currentValue(index_);
}

QVariant Field::oldValue() const {
    // Calculated and lookup fields have no value as read, so they answer null without asking the
    // dataset.
    if (kind_ != FieldKind::Data) {
        return {};
    }
    return dataSet_.originalValue(index_);
}

QString Field::textOf(const QVariant& v) const {
    if (v.isNull()) {
        return {};
    }
    // Integers are also shown through double, so both number classes print the same way.
    switch (class_) {
        case FieldClass::Float:
        case FieldClass::Integer:
            return numberText(v.toDouble());
        case FieldClass::DateTime:
            return datetime::display(v.toDateTime());
        case FieldClass::Blob:
            return QString::fromUtf8(v.toByteArray());
        default:
            return v.toString();
    }
}

double Field::asFloat() const {
    const QVariant v = value();
    if (v.isNull()) {
        return 0.0;
    }
    // A date field answers its day number; any other class is parsed as text and throws DataError
    // when it is no number.
    switch (class_) {
        case FieldClass::Float:
        case FieldClass::Integer:
            return v.toDouble();
        case FieldClass::DateTime:
            return datetime::toNumber(v.toDateTime());
        default:
            return parseNumber(v.toString(), name_);
    }
}

qint64 Field::asInteger() const {
    // Rounds the float reading to the nearest whole number: 2.4 gives 2, 2.5 gives 3.
    return qRound64(asFloat());
}

QDateTime Field::asDateTime() const {
    const QVariant v = value();
    if (v.isNull()) {
        return {};
    }
    // A date held as text in a field of another class is tried as ISO text first, then as display
    // text; an invalid date-time comes back when neither reads.
    if (class_ != FieldClass::DateTime && v.typeId() == QMetaType::QString) {
        const QDateTime iso = datetime::fromIso(v.toString());
        return iso.isValid() ? iso : datetime::fromDisplay(v.toString());
    }
    return convert(v).toDateTime();
}

void Field::setValue(const QVariant& value) {
    // Converting before storing means a value that does not convert throws before the dataset is
    // touched.
    dataSet_.setCurrentValue(index_, convert(value));
    if (isBlob()) {
        // Only blob and memo fields record that they were written.
        modified_ = true;
    }
}

void Field::setAsString(const QString& text) {
    setValue(text);
}

QVariant Field::convert(const QVariant& value) const {
    if (value.isNull() || !value.isValid()) {
        return {};
    }
    const bool isText = value.typeId() == QMetaType::QString;
    // Empty text is stored as null, so a field cleared from an edit box reads back as null, not as
    // an empty string.
    if (isText && value.toString().isEmpty()) {
        return {};  // '' is NULL in this database
    }
    switch (class_) {
        case FieldClass::String:
        case FieldClass::Memo:
            // A number written to a text field gets the same text asString would give; a date-time
            // gets ISO text.
            if (value.typeId() == QMetaType::Double) {
                return numberText(value.toDouble());
            }
            if (value.typeId() == QMetaType::QDateTime) {
                return datetime::toIso(value.toDateTime());
            }
            return value.toString();
        case FieldClass::Float:
            return isText ? parseNumber(value.toString(), name_) : value.toDouble();
        case FieldClass::Integer:
            // Whole-number fields round: text "2.5" and the double 2.5 both store 3.
            return isText ? qRound64(parseNumber(value.toString(), name_))
                          : static_cast<qint64>(qRound64(value.toDouble()));
        case FieldClass::DateTime: {
            QDateTime dt;
            if (value.typeId() == QMetaType::QDateTime) {
                dt = value.toDateTime();
            } else if (value.typeId() == QMetaType::QDate) {
                dt = value.toDate().startOfDay();
            } else if (isText) {
                dt = datetime::fromIso(value.toString());
                if (!dt.isValid()) {
                    dt = datetime::fromDisplay(value.toString());
                }
            } else {
                dt = datetime::fromNumber(value.toDouble());
            }
            // Covers text that matched no format and day numbers that gave no valid date-time.
            if (!dt.isValid()) {
                throw DataError("'" + value.toString().toStdString() +
                                "' is not a valid date for field '" + name_.toStdString() + "'");
            }
            return dt;
        }
        case FieldClass::Blob:
            return value.toByteArray();
    }
    return value;
}

FieldClass fieldClassOf(const QString& declaredType, const QVariant& sample) {
    const QString type = declaredType.trimmed().toUpper();
    // An expression column has no declared type, so its first value decides: whole and fractional
    // numbers both become Float, and text becomes DateTime only when it has the exact yyyy-MM-dd
    // HH:mm:ss shape.
    if (type.isEmpty()) {
        switch (sample.typeId()) {
            case QMetaType::LongLong:
            case QMetaType::Double:
                return FieldClass::Float;  // the server's numbers, as its driver delivers them
            case QMetaType::QByteArray:
                return FieldClass::Blob;
            case QMetaType::QString: {
                // SYSDATE, TO_DATE and TRUNC of a date give the stored date text.
                static const QRegularExpression iso(
                    QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$"));
                return iso.match(sample.toString()).hasMatch() ? FieldClass::DateTime
                                                               : FieldClass::String;
            }
            default:
                return FieldClass::String;
        }
    }
    // Prefix checks on the upper-cased type: "NUMBER(10,2)" is Float, "INTEGER" is Integer,
    // "TIMESTAMP(6)" is DateTime and "VARCHAR2(30)" falls through to String.
    if (type.startsWith(QLatin1String("NUMBER")) || type.startsWith(QLatin1String("NUMERIC")) ||
        type.startsWith(QLatin1String("FLOAT")) || type.startsWith(QLatin1String("REAL")) ||
        type.startsWith(QLatin1String("DOUBLE")) || type.startsWith(QLatin1String("DECIMAL"))) {
        return FieldClass::Float;
    }
    if (type.startsWith(QLatin1String("INT"))) {
        return FieldClass::Integer;
    }
    if (type.startsWith(QLatin1String("DATE")) || type.startsWith(QLatin1String("TIMESTAMP"))) {
        return FieldClass::DateTime;
    }
    if (type.startsWith(QLatin1String("BLOB")) || type.startsWith(QLatin1String("LONG RAW"))) {
        return FieldClass::Blob;
    }
    // LONG must match whole, so "LONG RAW", caught above as Blob, never reaches this test.
    if (type.startsWith(QLatin1String("CLOB")) || type == QLatin1String("LONG")) {
        return FieldClass::Memo;
    }
    return FieldClass::String;
}

int fieldSizeOf(const QString& declaredType) {
    const qsizetype open = declaredType.indexOf(QLatin1Char('('));
    const qsizetype close = declaredType.indexOf(QLatin1Char(')'));
    // No parentheses, or a ")" before the "(", gives 0.
    if (open < 0 || close <= open) {
        return 0;
    }
    // Only the first number inside the parentheses counts: "VARCHAR2(30)" gives 30 and
    // "NUMBER(10,2)" gives 10.
    return declaredType.mid(open + 1, close - open - 1)
        .split(QLatin1Char(','))
        .first()
        .trimmed()
        .toInt();
}

}  // namespace data
