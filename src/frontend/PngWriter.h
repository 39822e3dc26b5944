#pragma once
// The screen as a 640 × 350 palette PNG: bit depth 4, the 16 EGA colours as its palette, each
// pixel's colour number as its index.

#include <string>

#include "surface/Screen.h"

namespace skyhop {

// Replaces the named file atomically (a failure leaves the previous file or none, never part of
// a picture); FatalError naming the file when it cannot be written.
void writeScreenPng(const Screen& screen, const std::string& path);
// The same PNG file's bytes, in memory.
std::string encodeScreenPng(const Screen& screen);

}  // namespace skyhop
