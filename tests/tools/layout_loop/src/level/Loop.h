#pragma once
#include "platform/Up.h"
