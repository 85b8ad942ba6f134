#pragma once

/// Tunes the allocator for an app that swaps one set of large pictures for the next. Fresh pages cost more than
/// decoding into them, so freed ones are kept while the swapping goes on, and go back to the system once it has
/// stopped.
namespace Engine::Heap {

/// Before any other thread starts.
void KeepFreedPages();
/// Any thread. Says that a large block has just been taken or freed.
void NoteChurn();
/// For the frame loop. True in the one frame in which the swapping has been over for long enough: the caller lets go of
/// what others keep for it, and then calls `Trim`.
bool Advance(float seconds);
/// Hands the freed pages back to the system.
void Trim();

}  // namespace Engine::Heap
