#include "core/StringKeys.h"
