/*
 * Declares the conversions between the engine's Value and Qt's QVariant, one for each direction.
 */
#pragma once

#include <QVariant>

#include "engine/scene/value.h"

namespace engine {

QVariant ToVariant(const Value& value);
Value FromVariant(const QVariant& variant);

}  // namespace engine
