#pragma once
// The controls of a pad and the profile buttons they play live with the
// mapping engine, where Zandrel's Pad Setup reads them too.
#include "mapper/PadControls.h"
