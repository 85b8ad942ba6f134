#pragma once

#include <GLES3/gl3.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct ShaderProgram {
    struct Uniform {
        std::string name;
        GLenum type;
        GLint location;
    };

    std::vector<std::string> keywords;
    GLuint name = 0;  ///< 0 when it did not compile.
    std::vector<Uniform> uniforms;
};

/// The state of the one GL context that the rest of the renderer does not show.
namespace Gl {

/// `windowKeepsPicture` when the window is shown in parts copied from its back buffer, which no swap then replaces:
/// that buffer itself keeps the last picture.
void Start(bool windowKeepsPicture = false);
void Stop();

/// Deletes a GL object of any kind, from any thread; after the context has gone, does nothing.
void Release(GLuint name, void (*remove)(GLsizei, const GLuint*));

/// Makes the screen the target. With no `damage`, that is the window itself, painted whole in the colour of the bars.
/// With it, in window pixels, it is a buffer that keeps the last picture, and all drawing into it stays inside that
/// part; `EndScreen` then copies the buffer to the window. Where the window keeps the picture, that buffer is the
/// window's own, and nothing is copied. Unless `paintsBars`, the first camera clears all that is drawn, and the paint
/// would only be painted over.
void BeginScreen(std::optional<Rect> damage = {}, bool paintsBars = true);
/// When `showsPart` and the window already shows the rest of the kept picture, copies only the damage, and returns it
/// for the window to show just that part. Otherwise copies the whole, and the whole frame is to be shown: by a swap,
/// or where the window keeps the picture, as a part that is all of it, since a swap would lose the picture.
std::optional<Rect> EndScreen(bool showsPart = false);
/// The window no longer shows the kept picture, so the next frame is drawn and shown whole.
void ForgetScreen();
void SetFillsScreen(bool fills);
/// Binds the current target again, after a framebuffer was bound behind its back.
void RebindTarget();
/// Software GL holds on to a deleted texture that a finished batch of drawing read, until it takes that batch up for
/// new drawing, and it always takes the first finished one: a batch made while the others were busy keeps its
/// textures for as long as the drawing stays light. It holds a texture that a batch drew into as that batch's target
/// too, and then ends the batch of every frame that reads that texture where the frame first reads it, which wakes
/// its threads once more. This flushes a run of empty batches, each while those before it are still queued behind
/// the frame just shown, so that every batch is taken up in turn and lets go. Right after a frame has been presented,
/// which keeps the first batch busy.
void ReturnDeletedStorage();
/// Of the texture bound: software GL draws each level from the one above, in batches that then hold it as their target.
void GenerateMipmap();
/// Whether mipmaps were drawn since the last call.
bool TakeDrawnMipmaps();
void SetCameraPosition(Vec3 position);
/// False when the material last applied has no program.
bool CountDrawCall();

}  // namespace Gl
}  // namespace Engine
