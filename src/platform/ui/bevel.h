#pragma once

#include <QWidget>

namespace ui {

/// A bevel drawn as a line along its bottom edge: a shadow line over a highlight line.
class Bevel : public QWidget {
    Q_OBJECT
public:
    explicit Bevel(QWidget* parent = nullptr);
    Bevel(const QString& name, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace ui
