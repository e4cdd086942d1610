#pragma once
// The tap that asks a wait to move on (the end of an attempt, a story picture, the start of
// a level): the pointer went down in this frame anywhere but on a button, since a button
// (home, mute) does its own thing and must not also cut the wait short.
bool TappedToMoveOn();
