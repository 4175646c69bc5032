// A high folder that may include the low one.
#pragma once

#include "low/low.h"
