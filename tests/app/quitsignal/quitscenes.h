#pragma once

// The states of the running application in which it is told to quit by a
// signal, shared by the program that reaches them (pimrose-quit-scenes) and
// the test that signals it.

namespace quit_scenes {

// The program's argument names the scene.
inline constexpr const char* idle = "idle";                     // the home page, nothing focused
inline constexpr const char* name_typed = "name-typed";         // a protocol's name typed, not yet finished
inline constexpr const char* readout = "readout";               // a readout, the next sample's name typed
inline constexpr const char* quit_question = "quit-question";   // the question about unstored documents
inline constexpr const char* database_window = "database-window"; // "The database cannot be opened"

// The line the program writes on standard output once the scene is reached.
inline constexpr const char* ready_line = "Quit scene ready";

inline constexpr const char* typed_protocol_name = "Typed before the signal";
inline constexpr const char* typed_sample_name = "Sample typed before the signal";
// The protocol of the readout, whose assay holds the sample measured before.
inline constexpr const char* readout_protocol_name = "Quit during a readout";
// The name whose store the database refused while the question was asked.
inline constexpr const char* refused_protocol_name = "Refused until quitting";

// The simulated network reader of the readout scene.
inline constexpr const char* reader_serial = "ORV-QUIT-1";

} // namespace quit_scenes
