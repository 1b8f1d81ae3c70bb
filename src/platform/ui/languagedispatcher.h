#pragma once

#include <QLocale>
#include <QObject>
#include <QStringList>
#include <memory>

class QTranslator;

namespace ui {

/// The application's one user-interface language on Qt's translation system: 1 Portuguese (the
/// texts in the code), 2 Spanish, 3 English. Changing it sends every window a LanguageChange
/// event, on which the window applies its texts again; a window created later starts in the
/// active language because its tr() calls already see the installed translator.
class LanguageDispatcher final : public QObject {
    Q_OBJECT
public:
    /// `resourceBase` names the compiled translations: base + "_es.qm" and base + "_en.qm".
    explicit LanguageDispatcher(QString resourceBase, QObject* parent = nullptr);
    ~LanguageDispatcher() override;

    int activeLanguage() const { return active_; }
    QStringList languageNames() const;
    QString languageName() const { return languageNames().at(active_ - 1); }

    /// Makes `number` the active language, Qt's own texts included. A number outside 1 to 3 is
    /// ignored and the windows keep their language; setting the active one changes none of our
    /// texts. Returns whether it changed.
    bool setActiveLanguage(int number);

signals:
    void languageChanged(int number);

private:
    void installQtTexts(int number);

    QString resourceBase_;
    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<QTranslator> qtTranslator_;
    int active_ = 1;
    int qtLanguage_ = 0;  // none installed yet
};

/// The conventions of the active language (Portuguese of Brazil until one is chosen): numbers
/// shown to users take its thousands separator.
QLocale languageLocale();

}  // namespace ui
