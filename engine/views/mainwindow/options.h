// The main window's options are the feast families of the year list.
#pragma once

#include "feasts/feast_families.h"
