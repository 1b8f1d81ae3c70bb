#pragma once

#include <QtGlobal>

namespace formapagamento {

/// The system's own records (codes up to 6): never deleted, their description locked.
constexpr bool registroDoSistema(qint64 codigo) {
    return codigo <= 6;
}

}  // namespace formapagamento
