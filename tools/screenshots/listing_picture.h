#pragma once

#include <QString>

/// The listing report of a sample list screen over the payment methods, whose columns are too
/// wide for a portrait page, printed as the list's print command builds it, to `pdf`. Returns
/// whether it was written.
bool writeListing(const QString& suite, const QString& password, const QString& pdf);
