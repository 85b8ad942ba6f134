/*
 * Holds the table of generator sources, created on first use because generators register during
 * static initialisation, in no fixed order across files.
 */
#include "bake/core/Generator.h"

namespace Bake {

std::multimap<std::string, std::string>& GeneratorSources() {
    static std::multimap<std::string, std::string> sources;
    return sources;
}

}  // namespace Bake
