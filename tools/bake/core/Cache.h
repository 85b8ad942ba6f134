#pragma once

#include <optional>

#include "bake/core/Options.h"
#include "bake/core/Product.h"

namespace Bake {

/// Finished products, filed under a digest of all that went into them. Several bakers may share one folder.
class Cache {
public:
    explicit Cache(const Options& options);

    /// Covers the recipe, the files that it names, and the sources of just the generators that those use. Not for
    /// several threads at once, unlike the rest.
    std::string KeyOf(const std::string& kind, const std::string& recipe);

    /// None for an entry that is missing or damaged.
    std::optional<Product> Find(const std::string& key) const;
    void Keep(const std::string& key, const Product& product) const;

private:
    struct Source {
        std::string digest;
        std::vector<std::string> uses;
    };
    /// Digests by file name.
    using Inputs = std::map<std::string, std::string>;

    void AddDataFile(const std::string& name, Inputs& inputs);
    void AddMentioned(const Json& value, Inputs& inputs);
    void AddGenerator(const std::string& name, Inputs& inputs);
    void AddSource(const std::string& name, Inputs& inputs);
    Source ReadSource(const std::string& name);

    Options options;
    std::map<std::string, Source> sources;
    /// A program older than its sources would file old work under new keys.
    bool isProgramStale = false;
};

}  // namespace Bake
