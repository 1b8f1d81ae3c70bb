#pragma once

#include <QDir>
#include <QString>
#include <functional>

class QWidget;

/// On the open detail screen of a payment method: a save while another session holds the
/// payment-method table (the error dialog), then a save with the bank history booked online
/// without an account (the inconsistency list, and its printed list written to `pdf`). Saves
/// erro.png and inconsistencias.png in `out`, closes the detail screen and calls `done` with the
/// number of pictures saved.
void takeErrorPictures(QWidget* detail, const QString& suite, const QString& password,
                       const QDir& out, const QString& pdf, std::function<void(int)> done);
