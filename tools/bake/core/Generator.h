#pragma once

#include <map>
#include <source_location>
#include <string>
#include <vector>

#include "bake/core/Recipe.h"

namespace Bake {

/// Every generator's source file, by the generator's name. The cache reads it to tell which recipes an edit affects.
std::multimap<std::string, std::string>& GeneratorSources();

/// A function that recipes call by name. Defining one at namespace scope registers it:
///
///     const Painter FUR{"fur", PaintFur};
template <class Function>
class Generator {
public:
    Generator(const std::string& name, Function* function,
              std::source_location place = std::source_location::current()) {
        Table()[name] = function;
        GeneratorSources().emplace(name, place.file_name());
    }

    static const std::map<std::string, Function*>& All() { return Table(); }

    /// The generator that a recipe's value names.
    static Function& Named(const Recipe& name) {
        std::vector<std::string> names;
        for (const auto& entry : Table()) names.push_back(entry.first);
        return *Table().at(names[name.Choice(names)]);
    }

private:
    static std::map<std::string, Function*>& Table() {
        static std::map<std::string, Function*> table;
        return table;
    }
};

}  // namespace Bake
