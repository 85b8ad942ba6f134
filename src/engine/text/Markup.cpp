/*
 * Cuts link tags out of a text by plain searching, and notes where the words of each link lie in
 * the decoded result.
 */
#include "engine/text/Markup.h"

#include "engine/text/Utf8.h"

namespace Engine {

MarkedText ParseMarkup(std::string_view source) {
    constexpr std::string_view OPEN = "<link=\"";
    constexpr std::string_view OPEN_END = "\">";
    constexpr std::string_view CLOSE = "</link>";

    MarkedText marked;
    while (true) {
        const size_t open = source.find(OPEN);
        if (open == source.npos) break;
        const size_t id = open + OPEN.size();
        const size_t idEnd = source.find(OPEN_END, id);
        // If `idEnd` is `npos`, this finds nothing either, so the one test below covers both
        // missing parts.
        const size_t close = source.find(CLOSE, idEnd);
        if (close == source.npos) break;
        const size_t words = idEnd + OPEN_END.size();

        marked.text += Utf8::Decode(source.substr(0, open));
        // Links count decoded characters, not bytes, so the text before the tag must be added
        // first.
        const size_t begin = marked.text.size();
        marked.text += Utf8::Decode(source.substr(words, close - words));
        marked.links.push_back({std::string(source.substr(id, idEnd - id)), begin, marked.text.size()});
        source.remove_prefix(close + CLOSE.size());
    }
    marked.text += Utf8::Decode(source);
    return marked;
}

}  // namespace Engine
