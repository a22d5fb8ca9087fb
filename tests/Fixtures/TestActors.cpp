#include "TestActors.h"
