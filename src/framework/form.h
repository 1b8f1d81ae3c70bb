#pragma once

#include <QDialog>

class QVBoxLayout;

namespace framework {

/// The toolkit's form on Qt: a top-level window shown modally or modelessly. Every close, by
/// command, close box or Escape, goes through `formClose`, which may refuse it; show, close and
/// activation handlers and language changes run inside the guard.
class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    /// Shows the window modally and returns when it closed (the window may die meanwhile).
    int showModal();

    /// Closing goes through the close rules too.
    void reject() override;

protected:
    /// The window's vertical layout: the toolbar band first, then the work area.
    QVBoxLayout* formLayout() const { return layout_; }

    /// Close handler; false refuses the close. May throw: the close is then refused and the
    /// failure reported.
    virtual bool formClose() { return true; }
    virtual void formShow() {}
    virtual void formActivate() {}
    /// Applies the window's texts in the current language.
    virtual void applyTexts() {}

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    /// Keys no control took: no dialog defaults (Escape does not close, Enter presses nothing).
    void keyPressEvent(QKeyEvent* event) override;

private:
    QVBoxLayout* layout_;
};

}  // namespace framework
