#pragma once
// The goal item of each world, low-poly with faceted shading and painted in vertex
// colours; each fits in about 0.7 units around its pivot at the cell centre.
#include "MeshBuilder.h"

MeshBuilder GoalFish();
MeshBuilder GoalPinecone();
MeshBuilder GoalShell();
MeshBuilder GoalCactusFlower();
MeshBuilder GoalStar();
