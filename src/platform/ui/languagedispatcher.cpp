/*
 * Switches languages by swapping two translators in QCoreApplication: one for the application's
 * texts, loaded from resourceBase, and one for Qt's own texts, loaded from Qt's translations path.
 * activeLocale holds the locale that languageLocale reports. It moves with each switch and goes
 * back to Portuguese of Brazil when the dispatcher is destroyed.
 */
#include "languagedispatcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>
#include <stdexcept>

namespace ui {
namespace {

QLocale& activeLocale() {
    static QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    return locale;
}

QLocale localeOf(int language) {
    switch (language) {
        // Language 1, and any number not listed here, maps to Portuguese of Brazil.
        case 2:
            return QLocale(QLocale::Spanish, QLocale::Spain);
        case 3:
            return QLocale(QLocale::English, QLocale::UnitedStates);
        default:
            return QLocale(QLocale::Portuguese, QLocale::Brazil);
    }
}

}  // namespace

QLocale languageLocale() {
    return activeLocale();
}

LanguageDispatcher::LanguageDispatcher(QString resourceBase, QObject* parent)
    : QObject(parent), resourceBase_(std::move(resourceBase)) {}

LanguageDispatcher::~LanguageDispatcher() {
    activeLocale() = localeOf(1);
    // The translators are removed before the unique_ptrs free them, so the application never keeps
    // a pointer to a deleted translator.
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
    }
    if (qtTranslator_) {
        QCoreApplication::removeTranslator(qtTranslator_.get());
    }
}

QStringList LanguageDispatcher::languageNames() const {
    return {QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")};
}

bool LanguageDispatcher::setActiveLanguage(int number) {
    if (number < 1 || number > 3) {
        return false;
    }
    // This runs before the equality check, so the first call with the already active language
    // still loads Qt's texts.
    installQtTexts(number);
    if (number == active_) {
        return false;
    }
    std::unique_ptr<QTranslator> next;
    // Language 1 needs no translator because the source texts are already Portuguese: `next` stays
    // null and the old translator is only removed.
    if (number != 1) {
        next = std::make_unique<QTranslator>();
        const QString file =
            resourceBase_ + (number == 2 ? QStringLiteral("_es.qm") : QStringLiteral("_en.qm"));
        // The throw comes before the installed translator is touched, so a missing file leaves the
        // previous language fully in force.
        if (!next->load(file)) {
            throw std::runtime_error("translation " + file.toStdString() + " not found");
        }
    }
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
    }
    translator_ = std::move(next);
    if (translator_) {
        QCoreApplication::installTranslator(translator_.get());
    }
    active_ = number;
    activeLocale() = localeOf(number);
    // Windows get their LanguageChange as posted events: deliver them now, so the texts have
    // changed when the call that switched the language returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    emit languageChanged(number);
    return true;
}

// Qt's own texts (its dialogs' buttons) come from Qt's translations; without them installed
// they stay in English, which is no reason to refuse the language.
void LanguageDispatcher::installQtTexts(int number) {
    if (number == qtLanguage_) {
        return;
    }
    // Indexed by number - 1, with number already limited to 1 to 3 by setActiveLanguage.
    const char* names[] = {"qtbase_pt_BR", "qtbase_es", "qtbase_en"};
    auto next = std::make_unique<QTranslator>();
    if (!next->load(QString::fromLatin1(names[number - 1]),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qWarning("Qt's translation %s not found", names[number - 1]);
        // After a failed load Qt's texts stay in English, yet qtLanguage_ is still recorded, so
        // the same number is not retried.
        next.reset();
    }
    if (qtTranslator_) {
        QCoreApplication::removeTranslator(qtTranslator_.get());
    }
    qtTranslator_ = std::move(next);
    if (qtTranslator_) {
        QCoreApplication::installTranslator(qtTranslator_.get());
    }
    qtLanguage_ = number;
}

}  // namespace ui
