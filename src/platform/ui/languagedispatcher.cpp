#include "languagedispatcher.h"

#include <QCoreApplication>
#include <QEvent>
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
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
    }
}

QStringList LanguageDispatcher::languageNames() const {
    return {QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")};
}

bool LanguageDispatcher::setActiveLanguage(int number) {
    if (number < 1 || number > 3 || number == active_) {
        return false;
    }
    std::unique_ptr<QTranslator> next;
    if (number != 1) {
        next = std::make_unique<QTranslator>();
        const QString file =
            resourceBase_ + (number == 2 ? QStringLiteral("_es.qm") : QStringLiteral("_en.qm"));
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

}  // namespace ui
