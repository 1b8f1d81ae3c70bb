#pragma once

#include <QObject>

namespace ui {

/// True when `object`'s class is exactly T, not a subclass of it (the bases lock "components whose
/// class is exactly a speed button"). Every class of ours declares Q_OBJECT, so each has a meta
/// object of its own.
template <class T>
bool isExactly(const QObject* object) {
    return object != nullptr && object->metaObject() == &T::staticMetaObject;
}

}  // namespace ui
