#pragma once
// The progress holder's own single-instance base: the same rules as Singleton, with an
// Instance of its own.
#include "core/Singleton.h"

template <class T>
class SingletonItemPlayer_SC : public Singleton<T> {};
