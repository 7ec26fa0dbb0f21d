#pragma once

// Everything that the builder of a screen needs. docs/interface.md shows how it is used.
#include "ui/kit/Containers.h"
#include "ui/kit/Frames.h"
#include "ui/kit/Indicators.h"
#include "ui/kit/Inputs.h"
#include "ui/kit/Labels.h"
#include "ui/kit/Metrics.h"
#include "ui/kit/PriceButton.h"
#include "ui/kit/Shapes.h"
#include "ui/kit/SortingOrder.h"
#include "ui/kit/Theme.h"
#include "ui/kit/ThemedButton.h"
#include "ui/panels/UISafeArea.h"
