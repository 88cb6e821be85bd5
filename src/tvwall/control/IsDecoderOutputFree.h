// The resource callback the TV-wall page installs into the decode-resource manager.
#pragma once

// True when the channel joined to that window may be taken back: for a negative decoder key, or when no
// monitor of the wall is bound to that decoder output with at least that many cells.
bool IsDecoderOutputFree(int decoderID, int outputNo, int cells);
