#include "languagedispatcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTranslator>
#include <stdexcept>

namespace ui {

LanguageDispatcher::LanguageDispatcher(QString resourceBase, QObject* parent)
    : QObject(parent), resourceBase_(std::move(resourceBase)) {}

LanguageDispatcher::~LanguageDispatcher() {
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
    // Windows get their LanguageChange as posted events: deliver them now, so the texts have
    // changed when the call that switched the language returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    emit languageChanged(number);
    return true;
}

}  // namespace ui
