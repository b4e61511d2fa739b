#pragma once

// What nearly every component needs. Input, audio, data files and the device have their own
// headers.

#include "engine/base/event.h"
#include "engine/base/fresh_start.h"
#include "engine/base/handle.h"
#include "engine/base/log.h"
#include "engine/math/numbers.h"
#include "engine/math/random.h"
#include "engine/scene/component.h"
#include "engine/tasks/waits.h"
#include "engine/time/time.h"
#include "engine/widgets/widgets.h"
