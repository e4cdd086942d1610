#pragma once
// The second loading indicator of the menu scenes; it behaves exactly as LoadingCircle.
#include "ui/LoadingCircle.h"

class LoadingCircle_SC : public LoadingCircle {
public:
    static void Describe(engine::Fields<LoadingCircle_SC>&) {}
};
