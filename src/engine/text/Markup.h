#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct TextLink {
    std::string id;
    size_t begin = 0;  ///< Indices into the text that is shown.
    size_t end = 0;

    bool Contains(size_t character) const { return character >= begin && character < end; }
};

struct MarkedText {
    std::u32string text;
    std::vector<TextLink> links;
};

/// Takes the `<link="id">words</link>` tags out of a text. Anything else, a broken tag included, stays as written.
MarkedText ParseMarkup(std::string_view source);

}  // namespace Engine
