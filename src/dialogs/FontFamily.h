#pragma once
#include <QStringList>

namespace zandrel {

// The family list to give a font: only the first of `preferred` that the
// system has, or all of them when it has none (the system's own fallbacks
// then choose). A missing family named first would have every font made
// from the list search the system's fallbacks before the list's own, and a
// longer list has each font load the fallbacks at once.
QStringList FamilyToUse(const QStringList& preferred);

}  // namespace zandrel
