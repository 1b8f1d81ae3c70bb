#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace data {

class DataSet;

/// The class of a field, from the declared type of its column.
enum class FieldClass { String, Float, Integer, DateTime, Blob, Memo };
/// Data fields come from the statement; calculated and lookup fields are the screen's own and
/// have no value as read.
enum class FieldKind { Data, Calculated, Lookup };

/// One column of a dataset's current record. Reads and writes go to the dataset's current row
/// (or its edit buffer while the dataset is in insert or edit state).
class Field final {
public:
    Field(DataSet& dataSet, int index, QString name, FieldClass fieldClass,
          FieldKind kind = FieldKind::Data, int size = 0);

    const QString& fieldName() const { return name_; }
    int index() const { return index_; }
    FieldClass fieldClass() const { return class_; }
    FieldKind kind() const { return kind_; }
    bool isBlob() const { return class_ == FieldClass::Blob || class_ == FieldClass::Memo; }
    /// Most characters a string field takes, 0 when unknown.
    int size() const { return size_; }

    /// Null, or a QString, double, qint64, QDateTime or QByteArray by the field's class.
    QVariant value() const;
    /// The value the row had when it was read (null for a new row and for calculated fields).
    QVariant oldValue() const;
    bool isNull() const { return value().isNull(); }

    /// Null reads as empty text; a date as "dd/mm/yyyy"; a number as the shortest text.
    QString asString() const { return textOf(value()); }
    /// Any value of this field (the current one, the one as read) as asString shows it.
    QString textOf(const QVariant& value) const;
    /// Null reads as 0. Throws DataError when a text is no number.
    double asFloat() const;
    qint64 asInteger() const;
    QDateTime asDateTime() const;
    QVariant asVariant() const { return value(); }

    /// Converts to the field's class; an empty text or null clears. Throws DataError when the
    /// dataset is not in insert or edit state or the value does not convert.
    void setValue(const QVariant& value);
    void setAsString(const QString& text);
    void setAsFloat(double value) { setValue(value); }
    void setAsInteger(qint64 value) { setValue(value); }
    void setAsDateTime(const QDateTime& value) { setValue(value); }
    void clear() { setValue(QVariant()); }

    /// A blob or memo written since the record entered insert or edit state.
    bool modified() const { return modified_; }

    /// Converts a value read from the database (or given by a caller) to this field's class.
    QVariant convert(const QVariant& value) const;

private:
    friend class DataSet;
    DataSet& dataSet_;
    int index_;
    QString name_;
    FieldClass class_;
    FieldKind kind_;
    int size_;
    bool modified_ = false;
};

/// The field class a declared column type stands for (NUMBER, DATE, VARCHAR2(30) ...); empty
/// when the column is an expression.
FieldClass fieldClassOf(const QString& declaredType, const QVariant& sample);
/// Characters of a declared VARCHAR2(n) / CHAR(n), else 0.
int fieldSizeOf(const QString& declaredType);

}  // namespace data
