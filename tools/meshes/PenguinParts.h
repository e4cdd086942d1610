#pragma once
// The penguin in parts, each around its own pivot (see assets/meshes/README.md), so that
// animation clips can turn the head, flap the flippers and lift the feet.
#include "MeshBuilder.h"

MeshBuilder PenguinBody();
MeshBuilder PenguinBelly();
MeshBuilder PenguinHead();
MeshBuilder PenguinFace();
MeshBuilder PenguinBeak();
MeshBuilder PenguinEye();
MeshBuilder PenguinFlipper();
MeshBuilder PenguinFoot();
MeshBuilder PenguinScarf();
