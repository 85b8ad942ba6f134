/*
 * Turns the recipes of a data folder into a release, or into a folder of preview pictures. `Run`
 * makes a job with a cache key for each wanted recipe, lets worker threads finish the jobs, then
 * collects the products on its own thread in job order. A worker leaves an exception in its job,
 * and `Run` rethrows it while collecting, before it gets to `Publish`.
 */
#include "bake/core/Baker.h"

#include <atomic>
#include <thread>

#include "bake/core/Cache.h"
#include "bake/core/Files.h"
#include "bake/core/Release.h"

namespace Bake {
namespace {

struct Job {
    std::string recipe;
    void (*bake)(const Recipe&, Product&);
    std::string key;
    Product product;
    bool wasBaked = false;
    std::exception_ptr failure;
};

// `file` is relative to the folder of its kind, so "rain.json" can be a recipe while
// "parts/rain.json" is only material for others. `only` matches a whole kind or a file name
// without its extension.
bool IsWanted(const Options& options, const std::string& kind, const std::filesystem::path& file) {
    if (file.extension() != ".json" || file.has_parent_path()) return false;
    return options.only.empty() ||
           std::ranges::any_of(options.only, [&](const auto& name) { return name == kind || name == file.stem(); });
}

std::vector<Job> FindJobs(const Options& options, Cache& cache) {
    std::vector<Job> jobs;
    for (const auto& [kind, bake] : JobKind::All()) {
        for (const auto& file : ListFiles(options.data / kind)) {
            const std::string recipe = kind + "/" + file;
            // Keys are made here, before the workers start, because `KeyOf` changes the cache,
            // including the stale flag that `Keep` reads without a lock.
            if (IsWanted(options, kind, file)) jobs.push_back({recipe, bake, cache.KeyOf(kind, recipe)});
        }
    }
    if (jobs.empty()) throw Error("found no recipe to bake in " + options.data.string());
    return jobs;
}

void Finish(Job& job, const Options& options, const Cache& cache) {
    if (auto cached = cache.Find(job.key)) {
        job.product = std::move(*cached);
        return;
    }
    const Recipe recipe = Recipe::Open(options.data, job.recipe);
    job.bake(recipe, job.product);
    // Comes after the bake, since that is what asks for the keys, and before `Keep`, so that a
    // recipe with an unknown key is not cached and fails again next time.
    recipe.RejectUnknownKeys();
    cache.Keep(job.key, job.product);
    job.wasBaked = true;
}

void FinishAll(std::vector<Job>& jobs, const Options& options, const Cache& cache) {
    // Each `next++` hands out an index once, so no two workers share a job and the vector needs no
    // lock.
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t index = next++; index < jobs.size(); index = next++) {
            try {
                Finish(jobs[index], options, cache);
            } catch (...) {
                jobs[index].failure = std::current_exception();
                // Stops the other workers after their current job. Indices are taken in order, so
                // jobs left untouched come after this one, and `Run` rethrows before it meets
                // their empty products.
                next = jobs.size();
            }
        }
    };
    // Leaving the function joins the threads, so the jobs can be read once it returns. Declared
    // last, so that `next` and `work` outlive them.
    std::vector<std::jthread> workers;
    while (workers.size() < options.jobs) workers.emplace_back(work);
}

int WritePreviews(const Product& product, const std::filesystem::path& folder) {
    auto pictures = product.previews;
    for (const Bundle& bundle : product.bundles) {
        for (const auto& [name, bytes] : bundle.files) {
            if (name.ends_with(".png") || name.ends_with(".jpg")) pictures["parts/" + name] = bytes;
        }
    }
    for (const auto& [name, bytes] : pictures) WriteFile(folder / name, bytes);
    return static_cast<int>(pictures.size());
}

}  // namespace

Summary Run(const Options& options) {
    Cache cache(options);
    std::vector<Job> jobs = FindJobs(options, cache);
    FinishAll(jobs, options, cache);

    Summary summary;
    Release release(options);
    for (Job& job : jobs) {
        if (job.failure) std::rethrow_exception(job.failure);
        ++summary.recipes;
        summary.baked += job.wasBaked;
        if (options.preview.empty()) {
            release.Add(std::move(job.product));
        } else {
            summary.written += WritePreviews(job.product, options.preview);
        }
    }
    if (options.preview.empty()) summary.written = release.Publish();
    return summary;
}

}  // namespace Bake
