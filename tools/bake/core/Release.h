#pragma once

#include "bake/core/Options.h"
#include "bake/core/Product.h"

namespace Bake {

/// Gathers every product into the two published folders: assets/, which ships, and cloud/, which is uploaded.
class Release {
public:
    explicit Release(const Options& options) : options(options) {}

    void Add(Product product);

    /// Checks what recipes ask of each other, then brings both folders up to date, leaving alone the files that are
    /// right already and removing those that nothing makes any more. Returns how many files it wrote.
    int Publish();

private:
    void AddCatalogue();
    void CheckReferences() const;
    void AddBundles();
    void AddPlainData();
    void AddConfig(const std::string& name, const std::string& text);
    void AddDownloadList();
    std::string CloudPath(const std::string& name) const;
    int Write() const;

    const Options& options;
    Product all;
    std::vector<Json> listings;
    Json downloads = Json::array();
    /// By path below the output folder.
    std::map<std::string, std::string> files;
};

}  // namespace Bake
