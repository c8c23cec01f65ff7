#pragma once

#include "art/modelling/Shape.h"

namespace wyldra::art {

// Declares the food models, each a function without parameters that returns a finished Shape by
// value.
Shape Apple();
Shape LemonMarmalade();
Shape BerryMarmalade();
Shape Loaf();
Shape Bun();
Shape TinLoaf();
Shape StarBread();
Shape SeededCob();
Shape WingedCroissant();
Shape MilkCarton();
Shape HoneyMilk();

}  // namespace wyldra::art
