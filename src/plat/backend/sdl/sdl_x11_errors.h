#pragma once

namespace plat {

// Xlib ends the program on any X protocol error. Requests SDL makes on behalf of a window the
// server has just destroyed can fail that way at no fault of ours: such errors are reported and
// survived. Install it before SDL starts: SDL calls the handler it found from its own and puts it
// back before closing its display connections, which is when errors of late requests arrive.
// Does nothing when X11 support is not built.
void SurviveStaleWindowErrors();

}  // namespace plat
