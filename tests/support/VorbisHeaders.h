#pragma once

#include <string>
#include <vector>

/// One codebook of a made-up setup header. Its lengths cost a few bytes however many entries it has.
struct Codebook {
    long dimensions = 1;
    long entries = 1;
    bool ordered = true;  ///< Lengths given by runs, else one per entry.
    int lookup = 0;       ///< 0, or 2 for a value per entry and dimension, each of one bit.
};

/// A Vorbis setup header that declares these codebooks and ends after them.
std::string SetupHeader(const std::vector<Codebook>& codebooks);
/// An Ogg file of a mono 48 kHz Vorbis stream's identification, comment and this setup header, and no sound.
std::string VorbisHeaders(const std::string& setupHeader, int serial = 1);
