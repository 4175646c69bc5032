// A high folder reaching the low one by the wrong roads: the order check
// must refuse both, though the low folder itself may be included.
#pragma once

#include <low/low.h>
#include "../low/low.h"
