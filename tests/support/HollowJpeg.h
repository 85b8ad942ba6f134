#pragma once

#include <string>

/// A JPEG of a few hundred bytes whose frame claims this size, which a decoder fills with one grey from its few
/// blocks on. A progressive one is written as several scans. Its colour is at half resolution, as a camera's is,
/// unless `fullColour`.
std::string HollowJpeg(int width, int height, bool progressive, bool fullColour = false);
