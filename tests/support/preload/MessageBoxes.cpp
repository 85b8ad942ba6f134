// Preloaded into the app by tests that start it: stands in for SDL's message box, and notes each box that would have
// been shown, as "TITLE|MESSAGE" on a line of the file named by VELMORA_MESSAGE_BOXES.
#include <stdio.h>
#include <stdlib.h>

extern "C" int SDL_ShowSimpleMessageBox(unsigned /*flags*/, const char* title, const char* message, void* /*window*/) {
    const char* path = getenv("VELMORA_MESSAGE_BOXES");
    FILE* file = path ? fopen(path, "a") : nullptr;
    if (!file) return -1;
    fprintf(file, "%s|%s\n", title, message);
    fclose(file);
    return 0;
}
