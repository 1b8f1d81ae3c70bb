#pragma once

#include <QWidget>

namespace ui {

/// A gap between toolbar buttons: an empty separator or a divider with an etched line.
class ToolButton : public QWidget {
    Q_OBJECT
public:
    enum class Style { Separator, Divider };

    ToolButton(const QString& name, Style style, QWidget* parent);
    Style style() const { return style_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Style style_;
};

}  // namespace ui
