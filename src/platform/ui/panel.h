#pragma once

#include <QColor>
#include <QFrame>

namespace ui {

/// A plain container filled with its colour, without bevel.
class Panel : public QFrame {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent = nullptr);
    Panel(const QString& name, QWidget* parent);

    void setColor(const QColor& color);
    QColor color() const;
};

}  // namespace ui
