#pragma once
// Every behaviour of the game, registered under its class name for the scene files.
void RegisterGameTypes();
